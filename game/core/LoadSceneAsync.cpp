#include "game/core/LoadSceneAsync.hpp"

#include "platform/anim/Animator.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/ui/Image.hpp"

namespace {
// A load held back before activation stops here.
constexpr float kHeldProgress = 0.9f;
}  // namespace

void LoadSceneAsync::Awake() {
    // Turning through landscape first leaves a phone in portrait whatever it was held in.
    SetOrientation(ScreenOrientation::LandscapeLeft);
    SetOrientation(ScreenOrientation::Portrait);
}

void LoadSceneAsync::SetOrientation(ScreenOrientation orientation) {
    requestedOrientations.push_back(orientation);
}

void LoadSceneAsync::Start() {
    if (auto* animator = GetComponent<platform::Animator>()) {
        animator->Play("StartLoad");
    }
}

void LoadSceneAsync::animStartLoad() {
    StartCoroutine("Loading");
}

void LoadSceneAsync::animEnd() {
    animationEnded_ = true;
    if (loadOp) {
        loadOp->allowSceneActivation = true;
    }
}

platform::Routine LoadSceneAsync::Loading() {
    loadOp = platform::SceneManager::LoadSceneAsync(sceneToLoad);
    loadOp->allowSceneActivation = animationEnded_;
    while (!loadOp->isDone() && loadOp->progress() < kHeldProgress) {
        // The bar stops at one half: the other half is the scene's own start.
        if (loadingBar) {
            loadingBar->fillAmount = BarFill(loadOp->progress());
        }
        co_await platform::NextFrame();
    }
    loadOp->allowSceneActivation = true;
    co_await platform::NextFrame();
}

float LoadSceneAsync::BarFill(float progress) {
    return progress / kHeldProgress * 0.5f;
}

const platform::MethodTable& LoadSceneAsync::Methods() const {
    static const auto table =
        platform::MethodTable::Of<LoadSceneAsync>({{"animStartLoad", &LoadSceneAsync::animStartLoad},
                                                   {"animEnd", &LoadSceneAsync::animEnd},
                                                   {"Loading", &LoadSceneAsync::Loading}});
    return table;
}
