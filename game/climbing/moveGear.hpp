#pragma once

#include "platform/engine/Component.hpp"

/// Sits on a gear's movement object; the movement clips call it when a gear has finished leaving.
class moveGear : public platform::Component {
  public:
    const platform::MethodTable& Methods() const override;

    /// FadeOut on the gear at child 0 of child 0 of this object.
    void CallFadeOut();
};
