#pragma once

#include "platform/engine/Component.hpp"

/// The look of a running power (the slow-motion and multi-gear overlays, the magnet's glow). The power's
/// end plays the look's end animation, whose last event removes it.
class powerEffect : public platform::Component {
  public:
    const platform::MethodTable& Methods() const override;

    void evDestroy();
};
