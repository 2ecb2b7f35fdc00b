#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

class lavaEnemie;

/// Carries the glow animation's value into its geyser every frame.
class lavaAnimValueUpdater : public platform::Component {
  public:
    /// Animated by the glow's clips.
    float lavaAnimValue = 0.0f;
    /// Its parent's geyser.
    platform::Ref<lavaEnemie> lavaEnemy;

    void Start() override;
    void LateUpdate() override;
    const platform::MethodTable& Methods() const override;

    /// Event of the tutorial glow: holds the geyser until it is triggered.
    void tutStop();
};
