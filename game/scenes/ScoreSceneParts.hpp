#pragma once

#include <memory>

#include "platform/engine/Template.hpp"

namespace platform {
class AnimatorController;
class Scene;
}  // namespace platform

class EnvironmentController;
class ScoreController;

/// The score's part of the game scene: the tally beside the run controller with its labels (the height
/// at the top centre, the in-run best below it, the acorns top left, the home screen's best), the height
/// meter, the clean-up trigger below the screen and the best-score line's template.
class ScoreSceneParts {
  public:
    ScoreSceneParts() = delete;

    /// Where the clean-up trigger sits and how big it is (world units): a band under the play view.
    static constexpr float kDeadZoneY = -9.5f;
    static constexpr float kDeadZoneWidth = 14.0f;
    static constexpr float kDeadZoneHeight = 2.0f;

    /// Adds the parts and wires the controller's scoreCtrl and bestLinePrefab, the gear field (both ways)
    /// when it is already built, and the home screen's best label when the menu has one. Returns the tally.
    static ScoreController& Build(platform::Scene& scene, EnvironmentController& controller);

    /// The best-score line: the dashed line; child 0 the holder (a disabled animator that plays the new
    /// best's pulse once enabled) with child 0 the tag (child 0 its height label, child 1 the caption) and
    /// child 1 the celebration sparks.
    static platform::Template BestLineTemplate();
    static std::shared_ptr<const platform::AnimatorController> NewBestController();
};
