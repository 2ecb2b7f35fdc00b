#pragma once

#include "platform/engine/Component.hpp"

/// Lava sparks that outlive their geyser: once released into the world they stop looping and remove
/// their object when the last particle is gone.
class lavaParticles : public platform::Component {
  public:
    void FixedUpdate() override;
};
