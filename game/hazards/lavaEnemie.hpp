#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class Animator;
}  // namespace platform

class RacoonAnim;

/// A lava geyser in one of three lanes: it scrolls down with the climb, bubbles a warning, then erupts a
/// jet that burns the character. Its glow strength feeds the character's fire glow.
///
/// Children: 0 the glow (its first child, the lava particles, is released when the geyser ends), 1 the
/// bubbling lava, 2 the jet (inactive until the eruption).
class lavaEnemie : public platform::Component {
  public:
    /// The scheduler's object.
    platform::Ref<platform::GameObject> enemyGen;
    platform::Ref<platform::Animator> lava2Anim;
    platform::Ref<platform::Animator> lava1Anim;
    platform::Ref<platform::Animator> glowAnim;
    /// Glow strength, copied from the glow's animated value; 0 once the geyser ends.
    float lavaAnimValue = 0.0f;
    /// The character whose glow follows this geyser.
    platform::Ref<RacoonAnim> raccoonCtrl;
    /// A tutorial geyser (scene data): it erupts when triggered, for exactly 1 s.
    bool tutFire = false;
    /// Its position, moved down with the climb.
    platform::Vector3 basePos;

    void Start() override;
    void Update() override;
    const platform::MethodTable& Methods() const override;

    void SetRaccoon(RacoonAnim* character);
    void PlayWarningSound();
    void spawnLava();
    void endLava();
    void evDestroy();
    void stopTut();
    void InvokeSpawnLava();
};
