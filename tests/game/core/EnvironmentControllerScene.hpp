/*
 * Builds the scene that the controller tests run in and gives them the means to step it and read
 * it. Load sets the start mode and the settings first, then makes the objects, and creates the
 * controller last on an inactive object, so that its creation step finds the fields filled in.
 * Tests then advance it with Frame or RunRealSeconds. Much of what the controller touches is
 * static and outlives a scene, so SetUp and TearDown both reset the process state.
 */
#pragma once

#include "game/core/BlurOptimized1.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/core/GameState.hpp"
#include "game/core/OptionsManager.hpp"
#include "game/core/screenshotHolder.hpp"
#include "game/core/startLine.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "game/menus/ModalsManager.hpp"
#include "game/menus/TutorialHelpBird.hpp"
#include "game/models/Constants.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Device.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/render/SortingLayers.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/EventSystem.hpp"
#include "tests/game/savedata/TempPrefs.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// What a load of the scene starts from.
struct SceneSetup {
    std::optional<std::string> mode = std::nullopt;  // GameState::State
    bool tutorial = false;
    bool graphics = true;
    bool battery = false;
    bool sound = true;
    bool music = true;
    bool withTutorialObject = true;
    // Empty means no stages: the controller then starts at index -1 and not 0.
    std::vector<float> stageMeters = {};
};

// A small game scene around the run controller: the main camera with the controller, the UI camera and
// the blur render camera (each with a BlurOptimized1), both freeze quads (mesh renderer, animator with
// "fadeIn" and "fadeOut" ending in StartFadeOut, screenshotHolder), the UI canvas with a panel, the dialog
// registry and a plain child, a menu canvas with the menu shell and its home panel, the doors, the start
// line, the tutorial and the tablet framing. Frames are 1/60 s of real time.
class EnvironmentControllerScene : public TempPrefs {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;
    // The three masks share no bit (layers 0 to 2, 5 and 6), so a mask read from a camera tells
    // which state set it.
    static constexpr std::uint32_t kGameMask = 0b0000'0111u;
    static constexpr std::uint32_t kUiMask = 1u << 5;
    // Must name the layer MakeQuad puts the quads on, 6, or the UI camera would not draw them
    // during a freeze.
    static constexpr std::uint32_t kFreezeMask = 1u << 6;
    static constexpr float kFadeSeconds = 0.25f;

  protected:
    void SetUp() override {
        TempPrefs::SetUp();
        // Comes before the graphics and input are set up, so that the reset does not touch what
        // they install.
        ResetProcess();
        platform::Graphics::InitHeadless(90, 160);
        platform::InputSystem::Install();
    }

    void TearDown() override {
        // The scene goes first: destroying the controller writes to static state, such as
        // Game::gameStage and the instance, and the reset must come after those writes.
        scene.reset();
        ResetProcess();
        TempPrefs::TearDown();
    }

    static void ResetProcess() {
        platform::ResetProcessState();
        Game::ResetForNewProcess();
    }

    // Builds a fresh game scene; the controller's creation step runs inside, its first frame does not.
    EnvironmentController& Load(const SceneSetup& setup = {}) {
        // The old controller is gone before the new one is made. A test that needs both alive
        // moves the scene pointer away first.
        scene.reset();
        // The controller picks its framing from this during creation, so it must be set before the
        // scene is built.
        GameState::State = setup.mode;
        scene = std::make_unique<platform::Scene>("Game");

        platform::GameObject* data = scene->CreateGameObject("PersistentData");
        data->AddComponent<PersistentDataManager>();
        OptionsManager* options = data->AddComponent<OptionsManager>();
        options->GetSettingByID(Constants::SETTINGS_IDS_TUTORIAL).active = setup.tutorial;
        options->GetSettingByID(Constants::SETTINGS_IDS_GRAPHICS).active = setup.graphics;
        options->GetSettingByID(Constants::SETTINGS_IDS_BATTERY).active = setup.battery;
        options->GetSettingByID(Constants::SETTINGS_IDS_SOUND).active = setup.sound;
        options->GetSettingByID(Constants::SETTINGS_IDS_MUSIC).active = setup.music;

        scene->CreateGameObject("EventSystem")->AddComponent<platform::EventSystem>();

        platform::GameObject* uiCameraObject = scene->CreateGameObject("UICamera");
        uiCamera = uiCameraObject->AddComponent<platform::Camera>();
        // Noted by the controller at creation as the UI camera's normal mask, which an unfreeze
        // gives back.
        uiCamera->cullingMask = kUiMask;
        uiCameraObject->AddComponent<BlurOptimized1>();

        renderCamera = scene->CreateGameObject("RenderCamera");
        renderCamera->AddComponent<platform::Camera>();
        renderCamera->AddComponent<BlurOptimized1>();

        canvas = scene->CreateGameObject("Canvas");
        canvas->AddComponent<platform::Canvas>();
        panel = scene->CreateGameObject("Panel", canvas->transform())->AddComponent<platform::CanvasGroup>();
        platform::GameObject* modalsObject = scene->CreateGameObject("Modals", canvas->transform());
        modalsGroup = modalsObject->AddComponent<platform::CanvasGroup>();
        modalsObject->AddComponent<ModalsManager>();
        // A child with no CanvasGroup, so hiding the panels has to cope with one.
        scene->CreateGameObject("Plain", canvas->transform());

        platform::GameObject* menuCanvas = scene->CreateGameObject("MenuCanvas");
        menuCanvas->AddComponent<platform::Canvas>();
        platform::GameObject* menuObject = scene->CreateGameObject("Menu", menuCanvas->transform());
        home = scene->CreateGameObject("Home", menuObject->transform());
        menu = menuObject->AddComponent<MainMenuManager>();
        menu->MainModal = home;

        doorScreen2 = MakeDoor("DoorScreen2");
        doorScreen = MakeDoor("DoorScreen");
        if (setup.mode == "Home" || setup.mode == "Restart") {
            // As the canvas preparation does: the long door goes at the end of the creation frame.
            platform::Object::Destroy(doorScreen.Get());
        }

        freezeQuad = MakeQuad("FreezeQuad", false);
        uiFreezeQuad = MakeQuad("UIFreezeQuad", true);

        platform::GameObject* lineObject = scene->CreateGameObject("StartLine");
        auto lineStates = std::make_shared<platform::AnimatorController>();
        lineStates->AddState("Hidden", nullptr).AddState("FadeIn", nullptr).AddTrigger("start");
        lineStates->AddTransition("Hidden", "FadeIn", {{"start"}});
        lineObject->AddComponent<platform::Animator>()->controller = lineStates;
        line = lineObject->AddComponent<startLine>();

        if (setup.withTutorialObject) {
            tutorial = scene->CreateGameObject("Tutorial");
            tutorial->SetActive(false);
            // A stand-in: present for the run controller, but it runs no sequence of its own.
            tutorial->AddComponent<TutorialHelpBird>()->SetEnabled(false);
        }

        tablet = scene->CreateGameObject("ExtraTablet");

        platform::GameObject* cameraObject = scene->CreateGameObject("Main Camera");
        // Adding the controller to an active object would run its creation step at once, with its
        // fields still null. The object stays inactive until they are set, and SetActive(true)
        // below starts it.
        cameraObject->SetActive(false);
        mainCamera = cameraObject->AddComponent<platform::Camera>();
        // Set before activation, since the controller notes it as the normal mask and may then
        // clear it to 0.
        mainCamera->cullingMask = kGameMask;
        env = cameraObject->AddComponent<EnvironmentController>();
        env->canvas = canvas;
        env->freezeBackgroundHolder = freezeQuad;
        env->uiFreezeBackgroundHolder = uiFreezeQuad;
        env->EmptyLayerMask = 0;
        env->FreezeLayerMask = kFreezeMask;
        env->StarLine = line;
        env->tutorialModal = tutorial;
        env->mainMenu = menuObject;
        env->renderCamObj = renderCamera;
        env->DoorScreen = doorScreen;
        env->DoorScreen2 = doorScreen2;
        env->extraTablet = tablet;
        env->uiCamera = uiCamera;
        env->stageMeters = setup.stageMeters;
        cameraObject->SetActive(true);
        return *env;
    }

    // The saved data of an earlier start, so values stored next are not wiped as a first start's are.
    void PrepareSavedData() {
        Load();
        scene.reset();
    }

    // A load followed by its first frame.
    EnvironmentController& LoadAndStart(const SceneSetup& setup = {}) {
        Load(setup);
        Frame();
        return *env;
    }

    // A frame takes kFrame of real time even at a time scale of 0, so fades and doors go on while
    // game time stands.
    void Frame() { scene->Tick(kFrame); }
    void RunRealSeconds(float seconds) {
        // Rounds up to whole frames: 0.15 s gives 9, or 10 if the sum of the steps falls just
        // short. Tests keep a margin because of this.
        for (float t = 0.0f; t < seconds; t += kFrame) {
            Frame();
        }
    }

    static const platform::InstanceRecord& Sound(std::string_view path) {
        const platform::InstanceRecord* record = platform::AudioSystem::Recording().LastInstanceOf(path);
        // Throwing ends the test with the path's name, where a null would be dereferenced by the
        // callers.
        if (record == nullptr) {
            throw std::logic_error("no sound instance of " + std::string(path));
        }
        return *record;
    }
    static float Mix(std::string_view parameter) {
        // The -1 stands for a parameter that was not set; tests expect 0 or 1, so a missing value
        // cannot pass for either.
        return Sound("snapshot:/MasterSound").LastValue(parameter).value_or(-1.0f);
    }

    static std::string StateOf(const platform::GameObject& object) {
        return object.GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo(0).name;
    }

    std::unique_ptr<platform::Scene> scene;
    // A plain pointer into the scene, which dangles once the scene is reset; the Ref members read
    // as null when their object is destroyed.
    EnvironmentController* env = nullptr;
    platform::Ref<platform::Camera> mainCamera;
    platform::Ref<platform::Camera> uiCamera;
    platform::Ref<platform::GameObject> renderCamera;
    platform::Ref<platform::GameObject> canvas;
    platform::Ref<platform::CanvasGroup> panel;
    platform::Ref<platform::CanvasGroup> modalsGroup;
    platform::Ref<platform::GameObject> home;
    platform::Ref<MainMenuManager> menu;
    platform::Ref<platform::GameObject> doorScreen;
    platform::Ref<platform::GameObject> doorScreen2;
    platform::Ref<platform::GameObject> freezeQuad;
    platform::Ref<platform::GameObject> uiFreezeQuad;
    platform::Ref<startLine> line;
    // A load without the tutorial object does not assign this, so it depends on the Ref to an
    // object of the old scene reading as null.
    platform::Ref<platform::GameObject> tutorial;
    platform::Ref<platform::GameObject> tablet;

  private:
    platform::GameObject* MakeDoor(const std::string& name) {
        platform::GameObject* door = scene->CreateGameObject(name);
        auto states = std::make_shared<platform::AnimatorController>();
        states->AddState("Closed", nullptr);
        // The state names must match those the controller plays. The clips last 2 s, longer than
        // the second or so after which a restart begins its run.
        for (const char* intro : {"StartHomeLong", "StartHome", "StartRestart"}) {
            states->AddState(intro, std::make_shared<platform::AnimationClip>(intro, 2.0f));
        }
        auto* animator = door->AddComponent<platform::Animator>();
        animator->controller = states;
        // The door has to play even with the time scale at 0.
        animator->updateMode = platform::AnimatorUpdateMode::UnscaledTime;
        // Off until the controller plays the door, so a test can tell from enabled() that this
        // door was chosen.
        animator->SetEnabled(false);
        return door;
    }

    platform::GameObject* MakeQuad(const std::string& name, bool ui) {
        platform::GameObject* quad = scene->CreateGameObject(name);
        quad->SetLayer(6);
        quad->AddComponent<platform::MeshRenderer>()->sharedMaterial =
            platform::Material::Create("Screen/Freeze");
        auto fadeOut = std::make_shared<platform::AnimationClip>("fadeOut", kFadeSeconds);
        // The event sits on the clip's last instant, and it is what ends a freeze: without it the
        // quad would stay up and time would stay at 0.
        fadeOut->AddEvent(kFadeSeconds, "StartFadeOut");
        auto states = std::make_shared<platform::AnimatorController>();
        states->AddState("Idle", nullptr)
            .AddState("fadeIn", std::make_shared<platform::AnimationClip>("fadeIn", kFadeSeconds))
            .AddState("fadeOut", fadeOut);
        auto* animator = quad->AddComponent<platform::Animator>();
        animator->controller = states;
        // The freeze fades while the game stands still.
        animator->updateMode = platform::AnimatorUpdateMode::UnscaledTime;
        // Tells the dialog's quad from the game's, as their fades end in different unfreezes.
        quad->AddComponent<screenshotHolder>()->ui = ui;
        return quad;
    }
};
