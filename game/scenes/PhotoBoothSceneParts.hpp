#pragma once

namespace platform {
class Scene;
}

class EnvironmentController;
class endGameController;
class raccoonPhotoBooth;

namespace platform {
class Button;
}

/// The photo booth's set in the game scene, far off to the side where no other camera looks: its own
/// camera, a backdrop, the posed character model that the wardrobe dresses, and the best-score caption.
/// It stays inactive (and costs nothing) except while the run controller's share step takes its picture.
class PhotoBoothSceneParts {
  public:
    /// Where the set stands, world units.
    static constexpr float kSetX = -500.0f;
    static constexpr float kSetY = 0.0f;

    PhotoBoothSceneParts() = delete;

    /// Builds the set and hands its camera, object, caption and model to the run controller.
    static raccoonPhotoBooth& Build(platform::Scene& scene, EnvironmentController& controller);
    /// The game-over results card's "SHARE" button (top right, beside the new-best mark), which runs the
    /// run controller's photo-booth share step. Its binding lives with the menu manager's.
    static platform::Button* AddShareButton(platform::Scene& scene, endGameController& overPanel,
                                            EnvironmentController& controller);
};
