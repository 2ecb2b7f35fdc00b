#pragma once

#include <memory>
#include <vector>

#include "game/models/AcornGroup.hpp"
#include "platform/engine/Template.hpp"

namespace platform {
class AnimatorController;
class Scene;
}  // namespace platform

class CoinsGen;
class EnvironmentController;

/// The acorns' part of the game scene: the spawner with its three holders, its pool of acorns and its
/// patterns, and the acorn icon beside the run's acorn counter, where caught acorns fly to.
///
/// Build it after the score's part: the acorns credit the tally it puts on the run controller.
class AcornSceneParts {
  public:
    AcornSceneParts() = delete;

    /// Acorns in the pool: enough for the two or three groups on screen at once.
    static constexpr int kPoolSize = 40;
    /// Where groups are laid: just above the play view (it ends at 6.4).
    static constexpr float kLayHeight = 7.5f;

    /// Adds the spawner and the counter's icon, and points the tally's `coinsGenerator` at the spawner.
    static CoinsGen& Build(platform::Scene& scene, EnvironmentController& controller);
    /// The spawner alone with a pool of poolSize acorns and the given patterns (the game's when empty).
    static CoinsGen& BuildSpawner(platform::Scene& scene, int poolSize = kPoolSize,
                                  std::vector<Models::AcornGroup> patterns = {});

    /// One acorn: AcornCoin on the root with its box trigger, kinematic body, trail and flow particles;
    /// child 0 the body (nut sprite and animator), its child "Cap", that one's child "Glint"; child 1 the
    /// burst, child 2 the gold sparkle.
    static platform::Template AcornTemplate();
    /// The acorn body's states: "acornIdle_anim", "acornIdle_anim 1" (gold), "acornChangeColor" (to gold),
    /// "acornChangeColor 1" (back to plain), "acornCatch_anim" and "acornCatch_anim 1".
    static std::shared_ptr<const platform::AnimatorController> AcornStates();
    /// The game's patterns, laid at kLayHeight.
    static std::vector<Models::AcornGroup> Patterns();
};
