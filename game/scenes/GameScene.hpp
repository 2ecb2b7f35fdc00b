#pragma once

namespace platform {
class Scene;
}

/// The one scene in which the home screen, the store, every panel and the run live together.
class GameScene {
  public:
    static constexpr const char* kName = "Game";

    /// Fills a fresh scene with every object of the game scene, in creation order.
    static void Build(platform::Scene& scene);
};
