#pragma once

#include "platform/engine/Component.hpp"

/// The power banner's own step: the end of its "powertitle" animation hides it.
class powerTitle : public platform::Component {
  public:
    const platform::MethodTable& Methods() const override;

    void evAnim();
};
