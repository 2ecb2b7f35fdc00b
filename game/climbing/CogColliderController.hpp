#pragma once

#include "platform/engine/Component.hpp"

/// Sits on the object right above a gear; its animation events send the gear out at once.
class CogColliderController : public platform::Component {
  public:
    const platform::MethodTable& Methods() const override;

    /// FastExit on the gear at child 0 of this object.
    void CallExiting();
};
