#pragma once

namespace platform {
class Scene;
}

class GamesServiceScreen;
class SandboxAdScreen;

/// The outside services' objects of the game scene: the ad bridge's per-frame object, and an overlay
/// canvas over everything with the games service's own screens and the sandbox ad.
class GamesServiceSceneParts {
  public:
    struct Built {
        GamesServiceScreen* gamesScreen = nullptr;
        SandboxAdScreen* adScreen = nullptr;
    };

    GamesServiceSceneParts() = delete;

    static Built Build(platform::Scene& scene);
};
