#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

namespace platform {
class ParticleSystem;
}  // namespace platform

/// A burst effect that removes its object once the particles of its first child are gone.
class pow : public platform::Component {
  public:
    platform::Ref<platform::ParticleSystem> particles;

    void Start() override;
    void Update() override;
};
