#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

namespace platform {
class ParticleSystem;
}  // namespace platform

/// Dust that removes its object once its particles are gone.
class rockParticles : public platform::Component {
  public:
    platform::Ref<platform::ParticleSystem> partic;

    void Start() override;
    void Update() override;
};
