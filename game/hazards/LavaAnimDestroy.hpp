#pragma once

#include "game/hazards/HazardDeath.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Template.hpp"

/// The eruption jet of a lava geyser: a trigger that burns the character entering it, and the end event of
/// the jet's animation, which ends the whole geyser.
class LavaAnimDestroy : public platform::Component {
  public:
    /// The kill of a jet.
    static const HazardDeath death;

    /// The burning effect put on the character's body.
    platform::Template fire;

    void OnTriggerEnter2D(platform::Collider2D* other) override;
    const platform::MethodTable& Methods() const override;

    void evDestroy();
};
