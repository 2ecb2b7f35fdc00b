#pragma once

#include "platform/engine/Component.hpp"

/// The hooks that effect animations call: a bomb's explosion (the child of the bomb's gear object) and
/// throw-away effects.
class cogSmoke : public platform::Component {
  public:
    const platform::MethodTable& Methods() const override;

    /// Destroys this object.
    void evDestroy();
    /// Deactivates this object.
    void evDisable();
    /// The parent's bomb bursts.
    void evGearBombMidExplosion();
    /// The parent's bomb goes back to its pool 2 s later; this object deactivates.
    void evGearBombExplosionEnd();
};
