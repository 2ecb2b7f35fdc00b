#pragma once

namespace platform {
class Scene;
}  // namespace platform

class EnvironmentController;
class ReviveButton;
class headStartButton;

/// The offers of the climb, as world buttons over the shaft: the revive offer at a death and the
/// head-start offer at the run start, each with its face, count and price, glow, use effects and its
/// show and hide animations. Both start hidden.
class OfferSceneParts {
  public:
    OfferSceneParts() = delete;

    /// Where the offers' buttons sit (world units).
    static constexpr float kReviveY = 1.5f;
    static constexpr float kHeadStartY = -0.6f;
    /// Seconds of the offers' fade in and of their hide.
    static constexpr float kFadeInSeconds = 0.25f;
    static constexpr float kHideSeconds = 0.35f;

    /// Both offers, wired to the run controller and (the head start) to the gear field and kill floor
    /// already in the scene.
    static void Build(platform::Scene& scene, EnvironmentController& controller);
    /// The revive offer alone, hidden.
    static ReviveButton& AddReviveOffer(platform::Scene& scene);
    /// The head-start offer alone, hidden.
    static headStartButton& AddHeadStartOffer(platform::Scene& scene);
};
