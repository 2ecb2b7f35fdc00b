/*
 * Builds a small stage away from the play area, with its own camera, backdrop, character model and
 * caption, and the button that asks for a picture of it. Build puts the parts under one set
 * object, stores those the run needs in the controller and leaves the set switched off.
 * AddShareButton is a separate step, since it needs the finished game-over panel; its button calls
 * the controller's UploadPhotoboothRaccoon.
 */
#include "game/scenes/PhotoBoothSceneParts.hpp"

#include "game/art/ArtPalette.hpp"
#include "game/art/PhotoBoothArt.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "game/menus/raccoonPhotoBooth.hpp"
#include "game/menus/raccoonPhotoModel.hpp"
#include "game/progression/endGameController.hpp"
#include "game/scenes/MenuSceneParts.hpp"
#include "game/scenes/RaccoonSkeleton.hpp"
#include "game/scenes/SceneKit.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/anim/SkeletonSpriteAttacher.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"

using platform::GameObject;

namespace {

// The picture is the backdrop's size: 3.84 x 2.56 world units at 100 pixels a unit.
constexpr float kHalfHeight = Art::PhotoBoothArt::kHeight / 200.0f;
// The model and the caption share the picture left and right of the middle. Both offsets count
// from the set's centre, and the view reaches 1.92 units across and 1.28 up or down from there.
constexpr platform::Vector3 kModel{-0.8f, 0.2f, 0.0f};
constexpr float kModelScale = 0.85f;
constexpr platform::Vector3 kCaption{0.85f, 0.2f, -0.01f};
constexpr int kOrderBackdrop = 0;
constexpr int kOrderModel = 5;
constexpr int kOrderCaption = 10;

}  // namespace

raccoonPhotoBooth& PhotoBoothSceneParts::Build(platform::Scene& scene, EnvironmentController& controller) {
    GameObject* set = scene.CreateGameObject("PhotoBooth");
    set->transform()->SetPosition({kSetX, kSetY, 0.0f});

    GameObject* cameraObject = scene.CreateGameObject("PhotoBoothCamera", set->transform());
    cameraObject->transform()->localPosition = {0.0f, 0.0f, -10.0f};
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    // An orthographic size is half the view's height: 256 / 200 = 1.28 units. The picture size
    // given to the booth below has the backdrop's proportions, so the view ends at the backdrop's
    // edges.
    camera->orthographicSize = kHalfHeight;
    camera->backgroundColor = Art::Hex(0x3A1C12);
    // Drawn only when the booth takes its picture, never in the frame.
    camera->SetEnabled(false);
    auto* booth = cameraObject->AddComponent<raccoonPhotoBooth>();
    booth->pictureWidth = Art::PhotoBoothArt::kWidth;
    booth->pictureHeight = Art::PhotoBoothArt::kHeight;

    GameObject* backdropObject = scene.CreateGameObject("Backdrop", set->transform());
    auto* backdrop = backdropObject->AddComponent<platform::SpriteRenderer>();
    backdrop->SetSortingLayerName("Game");
    backdrop->sortingOrder = kOrderBackdrop;
    booth->backdrop = backdrop;
    booth->backdropSprite = "photo_booth_backdrop";

    GameObject* modelObject = scene.CreateGameObject("PhotoBoothRaccoon", set->transform());
    modelObject->transform()->localPosition = kModel;
    modelObject->transform()->localScale = {kModelScale, kModelScale, 1.0f};
    auto* model = modelObject->AddComponent<platform::SkeletonAnimation>();
    model->sharedMaterial = platform::Material::Create("Gorvane/Raccoon");
    model->SetSortingLayerName("Game");
    model->sortingOrder = kOrderModel;
    model->SetSkeletonData(RaccoonSkeleton::Data());
    modelObject->AddComponent<platform::SpriteAttacher>();
    auto* pose = modelObject->AddComponent<raccoonPhotoModel>();
    pose->fillAnimationName = std::string(RaccoonSkeleton::kIdle);
    pose->fill = 0.4f;
    pose->skeletonRenderer = model;

    GameObject* captionObject = scene.CreateGameObject("PhotoBoothCaption", set->transform());
    captionObject->transform()->localPosition = kCaption;
    platform::TextLabel* caption =
        SceneKit::AddWorldLabel(*captionObject, "", 34, Art::Hex(0xFFF4DC), kOrderCaption);
    caption->alignment = platform::TextAlignment::Center;

    controller.photoboothCam = camera;
    controller.photobooth = set;
    controller.boothText = caption;
    controller.raccoonModelSkeletonAnim = model;
    // Comes last, once the parts are in place and handed over; the set has to be switched on
    // before a picture can show it.
    set->SetActive(false);
    return *booth;
}

// Returns null and adds nothing when the panel has no child named Results or no menu manager, so
// the panel must be built and linked first.
platform::Button* PhotoBoothSceneParts::AddShareButton(platform::Scene& scene, endGameController& overPanel,
                                                       EnvironmentController& controller) {
    platform::Transform* card = overPanel.transform()->Find("Results");
    MainMenuManager* menu = overPanel.mainMenuScript.Get();
    if (card == nullptr || menu == nullptr) {
        return nullptr;
    }
    platform::Button* button =
        MenuSceneParts::AddButton(scene, "ShareButton", card, {252.0f, 452.0f}, {120.0f, 60.0f},
                                  SceneKit::Localised("over_share", "SHARE"), 24);
    button->GetComponent<platform::Image>()->color = Art::ArtPalette::buttonTeal;
    // The menu manager's list keeps the binding. The listener holds a Ref and tests it, so a tap
    // after the controller is gone does nothing.
    menu->buttonBindings.push_back(
        button->onClick.AddListener([target = platform::Ref<EnvironmentController>(&controller)] {
            if (target) {
                target->UploadPhotoboothRaccoon();
            }
        }));
    return button;
}
