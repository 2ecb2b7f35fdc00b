#pragma once

#include "platform/engine/Template.hpp"

namespace platform {
class GameObject;
class Scene;
class Transform;
}  // namespace platform

/// The end of a run's part of the game scene: the revive effect and the halo of a revived character, and
/// the mission-complete screen with the scene's mission service.
class EndOfRunSceneParts {
  public:
    EndOfRunSceneParts() = delete;

    /// Seconds from the revive effect's start to the new character; the effect ends a little later.
    static constexpr float kReviveAt = 0.55f;
    static constexpr float kEffectLength = 1.1f;

    /// A swelling light at the revive point; its animation builds the new character and then removes it.
    static platform::Template ReviveEffectTemplate();
    /// A golden ring over the revived character's head, fading out with the revive shield.
    static platform::Template ReviveHaloTemplate();
    /// The mission-complete screen under the UI holder (its panel hidden), carrying the scene's mission
    /// service. Returns its object.
    static platform::GameObject* AddMissionComplete(platform::Scene& scene, platform::Transform* holder);
};
