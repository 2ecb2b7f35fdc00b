#pragma once

#include <memory>
#include <vector>

#include "platform/engine/AsyncOperation.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Routine.hpp"

namespace platform {
class Image;
}

/// The loader scene's one behaviour: plays the loading animation, loads the game scene in the
/// background with the bar showing half its progress, and lets it take over once it is ready or the
/// animation has ended.
class LoadSceneAsync : public platform::Component {
  public:
    enum class ScreenOrientation { LandscapeLeft, Portrait };

    /// The bar; its fill amount shows the load.
    platform::Ref<platform::Image> loadingBar;
    /// The load of the game scene, once started.
    std::shared_ptr<platform::AsyncOperation> loadOp;
    /// Build index of the scene loaded.
    int sceneToLoad = 1;
    /// The orientations asked for at creation, in order. A desktop window cannot turn, so asking only
    /// records them.
    std::vector<ScreenOrientation> requestedOrientations;

    void Awake() override;
    void Start() override;

    /// Animation event: starts the loading routine.
    void animStartLoad();
    /// Animation event at the loading animation's end: the game scene may take over once loaded.
    void animEnd();
    platform::Routine Loading();

    /// The bar's fill for a load progress: half the way to the held progress of 0.9.
    static float BarFill(float progress);

    const platform::MethodTable& Methods() const override;

  private:
    void SetOrientation(ScreenOrientation orientation);

    bool animationEnded_ = false;
};
