#pragma once

namespace platform {
class Scene;
}

class EnvironmentController;
class raccoonPhotoBooth;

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
};
