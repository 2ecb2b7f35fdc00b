/*
 * Builds a working wardrobe for tests that derive from it and offers helpers to pick clothes, own
 * them and read what the tiles show. SetUp resets the process-wide state, starts the economy and
 * then creates the objects in the order they need each other: data before the dresser that points
 * to it, menu and home panel before the wardrobe parts built on them. Tests then work through the
 * kept pointers, which stay valid only as long as the scene. TearDown destroys the scene before
 * shutting the economy down.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/menus/ContentAnim.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "game/models/CustomClothInfo.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/scenes/SceneKit.hpp"
#include "game/scenes/WardrobeSceneParts.hpp"
#include "game/store/ColorPick.hpp"
#include "game/store/CustomClothMainTabScript.hpp"
#include "game/store/CustomClothesManager.hpp"
#include "game/store/MainCustomClothesManager.hpp"
#include "game/store/StoreAssets.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/audio/AudioRecording.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/services/Economy.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "tests/game/savedata/TempPrefs.hpp"

// The wardrobe as the game scene builds it, in a small scene of its own: a canvas, the menu object with its
// animator and home content, the saved-data owner's colour map (fresh, so every colour reads -1), the
// dresser, and the economy with the store's catalogue and no clothes owned.
class WardrobeFixture : public TempPrefs {
  protected:
    // The base comes first because it provides the folder in which the economy's database is
    // placed.
    void SetUp() override {
        TempPrefs::SetUp();
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        platform::Graphics::InitHeadless(540, 960);
        SceneKit::RegisterShared();
        platform::AudioSystem::Reset();
        platform::Economy::Initialize(StoreAssets(), folder / "economy.sqlite");
        scene = std::make_unique<platform::Scene>("Game");

        platform::GameObject* controllerObject = scene->CreateGameObject("Main Camera");
        // The object stays inactive, so the fixture does by hand what it needs from the component,
        // here setting the shared instance.
        controllerObject->SetActive(false);
        env = controllerObject->AddComponent<EnvironmentController>();
        EnvironmentController::instance = env;

        platform::GameObject* dataObject = scene->CreateGameObject("PersistentData");
        dataObject->SetActive(false);
        data = dataObject->AddComponent<PersistentDataManager>();
        // Called directly because the data object is inactive too. It fills the colour map before
        // the wardrobe is built from this data.
        data->InitCustomClothsColors();

        dresser = scene->CreateGameObject("Store")->AddComponent<CustomClothesManager>();
        dresser->persistDataManager = data;

        platform::GameObject* canvasObject = scene->CreateGameObject("Canvas");
        canvasObject->AddComponent<platform::RectTransform>();
        canvas = canvasObject->AddComponent<platform::Canvas>();
        platform::GameObject* menuObject = scene->CreateGameObject("MainMenu", canvasObject->transform());
        menuObject->AddComponent<platform::RectTransform>();
        auto controller = std::make_shared<platform::AnimatorController>();
        // Added first, which makes it the state the animator starts in; it has no clip and so
        // moves nothing. The menu's own states follow.
        controller->AddState("Idle", nullptr);
        WardrobeSceneParts::AddMenuStates(*controller);
        menuObject->AddComponent<platform::Animator>()->controller = controller;
        menu = menuObject->AddComponent<MainMenuManager>();
        // Set before Build, which receives the menu with its home panel already in place.
        menu->MainModal = SceneKit::AddStretch(*scene, "HomePanel", menuObject->transform())->gameObject();
        built = WardrobeSceneParts::Build(*scene, *menu, *data);
        // As the wardrobe button leaves it: the frame switched on.
        built.frame->SetActive(true);
        // Shortcuts into the built parts, for the two components used most directly.
        wardrobe = built.manager;
        picker = built.picker;
    }

    void TearDown() override {
        scene.reset();
        // The instance pointed into the scene just destroyed, so it must not stay behind for the
        // next test.
        EnvironmentController::instance = nullptr;
        platform::Economy::Shutdown();
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        TempPrefs::TearDown();
    }

    static std::vector<std::string> Ids(const platform::VirtualCategory& category) {
        return category.itemIds;
    }

    // The record is stored as JSON in the description of the store item, so the id has to name an
    // item of the running catalogue.
    static Models::CustomClothInfo Record(const std::string& id) {
        return Models::CustomClothInfo::FromJson(platform::Economy::GetItemByItemId(id).description);
    }

    // The first cloth of the six categories whose record passes the test.
    static std::string FirstCloth(const std::function<bool(const Models::CustomClothInfo&)>& test) {
        // The order of this list decides which cloth is returned when several pass: chest, eyes,
        // head, mouth, left paw, right paw, and within each the catalogue's order.
        for (const platform::VirtualCategory* category :
             {&StoreAssets::CC_CHEST_CATEGORY, &StoreAssets::CC_EYES_CATEGORY, &StoreAssets::CC_HEAD_CATEGORY,
              &StoreAssets::CC_MOUTH_CATEGORY, &StoreAssets::CC_PAW_L_CATEGORY,
              &StoreAssets::CC_PAW_R_CATEGORY}) {
            for (const std::string& id : category->itemIds) {
                if (test(Record(id))) {
                    return id;
                }
            }
        }
        // Marks the test as failed without stopping it, so the caller still gets a string back,
        // but not the id of a cloth.
        ADD_FAILURE() << "the catalogue has no such cloth";
        return {};
    }

    // Gives one of each id; an id listed twice is given twice. The economy is pumped once, after
    // the last gift.
    static void Own(const std::vector<std::string>& ids) {
        for (const std::string& id : ids) {
            platform::Economy::GiveItem(id, 1);
        }
        platform::Economy::Update();  // its events come with the next pump
    }

    // Looks through the tiles whether they show or not and returns null if none carries the id, so
    // callers check the result before using it.
    CustomClothMainTabScript* TileOf(const std::string& id) const {
        for (CustomClothMainTabScript* tile : wardrobe->Tiles()) {
            if (tile->clothId == id) {
                return tile;
            }
        }
        return nullptr;
    }

    // The tiles that show, as (local x, local y), in child order.
    std::vector<std::pair<float, float>> ShownPlaces() const {
        std::vector<std::pair<float, float>> places;
        for (const CustomClothMainTabScript* tile : wardrobe->Tiles()) {
            // Tiles marked out of view are skipped, so the result can be shorter than the
            // wardrobe's list and its indexes do not match it.
            if (!tile->outOfView) {
                places.emplace_back(tile->transform()->localPosition.x, tile->transform()->localPosition.y);
            }
        }
        return places;
    }

    std::string BadgeText() const {
        // Relies on the badge's layout: its second child holds the text.
        return built.badge->transform()->GetChild(1)->GetComponent<platform::Text>()->text;
    }

    // Number of one-shot sounds recorded for the path; SetUp resets the audio system, so the count
    // starts anew for each test.
    static std::size_t OneShots(std::string_view path) {
        return platform::AudioSystem::Recording().OneShotsOf(path).size();
    }

    // Owns the objects behind the pointers below.
    std::unique_ptr<platform::Scene> scene;
    EnvironmentController* env = nullptr;
    PersistentDataManager* data = nullptr;
    CustomClothesManager* dresser = nullptr;
    platform::Canvas* canvas = nullptr;
    MainMenuManager* menu = nullptr;
    WardrobeSceneParts::Wardrobe built;
    MainCustomClothesManager* wardrobe = nullptr;
    ColorPick* picker = nullptr;
};
