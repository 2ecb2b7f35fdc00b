/*
 * Stops game time, renders a camera into a texture at the end of the frame, blurs it and shows it
 * on a quad while the live cameras' layer masks are cut down. There are two such layers, one for
 * the game and one for the whole UI, and the second can lie over the first. Each begins with a
 * request, passes through a coroutine that waits for the frame to end, and is undone by a fade
 * followed by a separate unfreeze call. Both layers share the camera masks, the pending flags and
 * one remembered time scale, so the guards that check them decide who may restore what.
 */
#include "game/core/BlurOptimized1.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/EnvironmentDetail.hpp"
#include "game/menus/ModalsManager.hpp"
#include "game/menus/TutorialHelpBird.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/engine/WaitInstruction.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/ui/CanvasGroup.hpp"

#include <algorithm>
#include <array>
#include <memory>

// The screen freeze behind panels and dialogs: a blurred snapshot of the game, or of the whole screen.

namespace {

using EnvironmentDetail::PlayOn;
using EnvironmentDetail::Required;

void SetTexturesOf(platform::GameObject& quad,
                   const std::array<std::shared_ptr<platform::RenderTexture>, 2>& pictures) {
    const std::shared_ptr<platform::Material>& material =
        Required<platform::MeshRenderer>(quad, "MeshRenderer").material();
    material->SetTexture("_MainTexture", pictures[0]);
    material->SetTexture("_SecTexture", pictures[1]);
}

}  // namespace

// The pending flags cover the wait before a quad is active, so a second request in the same frame
// is still recognised.
bool EnvironmentController::AnyFreezeUp() const {
    return freezeBackgroundHolder->activeSelf() || uiFreezeBackgroundHolder->activeSelf() ||
           gameSnapshotPending_ || uiSnapshotPending_;
}

// Call it before the time scale is set to 0. With slow motion at 0.5, the first freeze stores 0.5;
// a game freeze requested under a dialog then finds 0 but leaves the 0.5 in place.
void EnvironmentController::RememberTimeScale() {
    if (!AnyFreezeUp()) {
        timeScaleBeforeFreeze = platform::Time::timeScale();
    }
}

void EnvironmentController::FreezeGameScene() {
    if (freezeBackgroundHolder->activeSelf() || gameSnapshotPending_) {
        return;
    }
    ResizeFreezeBackground();
    RememberTimeScale();
    StartCoroutine(TakeSnapshot());
}

platform::Routine EnvironmentController::TakeSnapshot() {
    gameSnapshotPending_ = true;
    platform::Time::SetTimeScale(0.0f);
    renderCamObj->SetActive(true);
    BlurOptimized1& blur = Required<BlurOptimized1>(*renderCamObj, "BlurOptimized1");
    blur.PrepareRenderCamera(normalAllowedLayersMask, false);

    // Rendered after the frame's own drawing.
    co_await platform::WaitForEndOfFrame();
    // Nothing suspends between here and the quad's activation, so the freeze never appears to be
    // down in between.
    gameSnapshotPending_ = false;

    platform::Camera& renderCamera = Required<platform::Camera>(*renderCamObj, "Camera");
    renderCamera.targetTexture = blur.textures[0];
    renderCamera.Render();
    const auto& pictures = blur.RenderBlurredImage(false);

    freezeBackgroundHolder->SetActive(true);
    SetTexturesOf(*freezeBackgroundHolder, pictures);
    PlayOn(freezeBackgroundHolder, "fadeIn");

    uiCamera->cullingMask = FreezeLayerMask;
    // The main camera stops drawing the live game; the UI camera, cut to the freeze layers, takes
    // over the view.
    mainCamera->cullingMask = EmptyLayerMask;
    renderCamObj->SetActive(false);
}

// Only starts the fade. Masks, time scale and quad stay frozen until UnfreezeGameScene runs.
void EnvironmentController::iniUnfreezeGameScene() {
    PlayOn(freezeBackgroundHolder, "fadeOut");
}

void EnvironmentController::UnfreezeGameScene() {
    mainCamera->cullingMask = normalAllowedLayersMask;
    uiCamera->cullingMask = uiNormalAllowedLayersMask;
    freezeBackgroundHolder->SetActive(false);

    if (tutorialModal && tutorialModal->activeInHierarchy()) {
        // The tutorial ramps the time scale up itself.
        Required<TutorialHelpBird>(*tutorialModal, "TutorialHelpBird").EnableFadeOut();
        return;
    }
    platform::Time::SetTimeScale(timeScaleBeforeFreeze);
}

void EnvironmentController::ModalFreezeScreen() {
    if (uiFreezeBackgroundHolder->activeSelf() || uiSnapshotPending_) {
        // A dialog that opens while the last one's freeze fades out keeps it: the fade turns back.
        auto* fade = uiFreezeBackgroundHolder->GetComponent<platform::Animator>();
        if (fade != nullptr && fade->GetCurrentAnimatorStateInfo(0).IsName("fadeOut")) {
            // A fade-out 0.25 through gives 0.75, so the fade-in starts three quarters in. The cap
            // keeps a finished fade, say at 1.4, from giving a negative start: it gives 0, a full
            // fade-in.
            const float left = 1.0f - std::min(fade->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
            fade->Play("fadeIn", 0, left);
        }
        return;
    }
    if (freezeBackgroundHolder->activeSelf() || gameSnapshotPending_) {
        // The game is already frozen: only the UI is taken, over the game's snapshot.
        StartCoroutine(TakeSnapshotUI(EverythingLayerMask, true));
        return;
    }
    RememberTimeScale();
    StartCoroutine(TakeSnapshotUI(EverythingLayerMask, false));
    platform::Time::SetTimeScale(0.0f);
}

platform::Routine EnvironmentController::TakeSnapshotUI(std::uint32_t layerMask, bool overBlur) {
    uiSnapshotPending_ = true;
    // Kept for ModalUnfreezeScreen, which must know whether a game freeze lies beneath.
    isOverBlur = overBlur;
    BlurOptimized1& blur = Required<BlurOptimized1>(*uiCamera->gameObject(), "BlurOptimized1");
    blur.PrepareRenderCamera(layerMask, true);

    co_await platform::WaitForEndOfFrame();
    uiSnapshotPending_ = false;

    // The whole screen, menus included.
    uiCamera->targetTexture = blur.textures[0];
    uiCamera->Render();
    const auto& pictures = blur.RenderBlurredImage(true);

    uiFreezeBackgroundHolder->SetActive(true);
    // The UI snapshot already shows the game's frozen picture.
    Required<platform::MeshRenderer>(*freezeBackgroundHolder, "MeshRenderer").SetEnabled(false);
    SetTexturesOf(*uiFreezeBackgroundHolder, pictures);
    PlayOn(uiFreezeBackgroundHolder, "fadeIn");

    uiCamera->cullingMask = FreezeLayerMask;
    mainCamera->cullingMask = EmptyLayerMask;

    // Every panel vanishes behind the snapshot; the dialogs stay.
    const ModalsManager* modals = ModalsManager::GetInstance();
    for (platform::Transform* child : canvas->transform()->children()) {
        platform::CanvasGroup* group = child->gameObject()->GetComponent<platform::CanvasGroup>();
        // Without a ModalsManager there is no dialog object to spare, so every direct child with a
        // CanvasGroup is hidden.
        if (group != nullptr && (modals == nullptr || child->gameObject() != modals->gameObject())) {
            group->alpha = 0.0f;
        }
    }
}

void EnvironmentController::iniModalUnfreezeScreen() {
    PlayOn(uiFreezeBackgroundHolder, "fadeOut");
}

void EnvironmentController::ModalUnfreezeScreen() {
    if (isOverBlur) {
        // The game freeze is still up: its masks stay.
        isOverBlur = false;
    } else {
        uiCamera->cullingMask = uiNormalAllowedLayersMask;
        mainCamera->cullingMask = normalAllowedLayersMask;
    }
    // Time resumes only if no game freeze remains and the scale is still 0; a scale set by other
    // code in the meantime is kept.
    if (!freezeBackgroundHolder->activeSelf() && platform::Time::timeScale() == 0.0f) {
        platform::Time::SetTimeScale(timeScaleBeforeFreeze);
    }
    uiFreezeBackgroundHolder->SetActive(false);
    for (platform::Transform* child : canvas->transform()->children()) {
        if (platform::CanvasGroup* group = child->gameObject()->GetComponent<platform::CanvasGroup>()) {
            // Alpha goes to 1 whatever it was before the freeze.
            group->alpha = 1.0f;
        }
    }
    // Undoes the hiding done in TakeSnapshotUI; otherwise a game freeze beneath, and later ones,
    // would have an invisible quad.
    Required<platform::MeshRenderer>(*freezeBackgroundHolder, "MeshRenderer").SetEnabled(true);
}

// The UI camera's mask, the quads and the time scale are left as they are.
void EnvironmentController::RestoreNormalCullingMask() {
    mainCamera->cullingMask = normalAllowedLayersMask;
}
