#pragma once

namespace platform {
class Scene;
}

/// The first scene (build index 0): the loading animation and bar while the game scene loads.
class LoaderScene {
  public:
    static constexpr const char* kName = "Loader";
    /// Seconds of the loading animation; the game scene may take over at its end at the latest.
    static constexpr float kLoadingSeconds = 1.6f;

    static void Build(platform::Scene& scene);
};
