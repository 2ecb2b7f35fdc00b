#pragma once

#include "platform/engine/Template.hpp"

#include <memory>

namespace platform {
class AnimatorController;
class Scene;
class Transform;
}  // namespace platform

class endGameController;

/// The game-over panel of the game scene: the results card with its stage slider, new-best mark and
/// clothes-bonus bar, the rating question and the video offer over its ray backdrop, with the panel's
/// animations and their events.
class GameOverSceneParts {
  public:
    GameOverSceneParts() = delete;

    /// Seconds of the panel's animations (real time).
    static constexpr float kCardIn = 0.45f;
    static constexpr float kCardOut = 0.3f;

    /// The panel under the holder, active so that its first frame runs (it then hides itself).
    static endGameController* AddOverPanel(platform::Scene& scene, platform::Transform* holder);
    /// The panel's states: "Idle", "GameOverStarting", "GameOverEnding", "RateIn", "RateOut",
    /// "AdIncentiveIn", "AdIncentiveOut".
    static std::shared_ptr<const platform::AnimatorController> PanelController();
    /// The counting coin: spins while its animation drives the count, then removes itself.
    static platform::Template DummyCoinTemplate();
    /// The panel's texts, in every language the game speaks; safe to call more than once.
    static void LoadTexts();
};
