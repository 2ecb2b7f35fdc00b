#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/core/GameState.hpp"
#include "game/core/OptionsManager.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "game/models/Constants.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/scenes/Scenes.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Device.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/RenderTexture.hpp"
#include "tests/game/savedata/TempPrefs.hpp"

// The real game scene on a headless 540 x 960 screen, with input, rendering and recorded sound, loaded in
// the start mode a test picks. Every static the scene touches is put back afterwards.
class GameSceneFixture : public TempPrefs {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

  protected:
    void SetUp() override {
        TempPrefs::SetUp();
        platform::ResetProcessState();
        ResetRunState();
        platform::Random::InitState(11);
        platform::Graphics::InitHeadless(540, 960);
        platform::InputSystem::Install();
        platform::RenderSystem::Install();
        Scenes::Register();
    }

    void TearDown() override {
        platform::ResetProcessState();
        ResetRunState();
        TempPrefs::TearDown();
    }

    static void ResetRunState() { Game::ResetForNewProcess(); }

    // Builds the game scene in a start mode; its creation steps run inside the call. Unless the test asks
    // for a first launch's tutorial, the first load stores the tutorial setting off, as a player who has
    // done it has it; later loads read what is stored.
    // Not inlined: GCC 12 at -O3 otherwise warns falsely of an uninitialised string in an empty mode.
    [[gnu::noinline]] void LoadGame(const std::optional<std::string>& mode) {
        GameState::State = mode;
        platform::SceneManager::LoadScene("Game");
        if (!firstRunTutorial && !tutorialDone_) {
            tutorialDone_ = true;
            Models::SettingsOption& tutorial =
                OptionsManager::GetInstance()->GetSettingByID(Constants::SETTINGS_IDS_TUTORIAL);
            tutorial.active = false;
            OptionsManager::GetInstance()->persistentDataManager->UpdateSettings(tutorial);
        }
    }

    bool firstRunTutorial = false;

    static void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            platform::SceneManager::Tick(kFrame);
        }
    }
    static void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / kFrame + 0.5f)); }

    // Frames until the predicate holds; false when it never did within the time.
    template <class Predicate>
    static bool RunUntil(Predicate predicate, float maxSeconds = 10.0f) {
        const int frames = static_cast<int>(maxSeconds / kFrame);
        for (int i = 0; i < frames; ++i) {
            if (predicate()) {
                return true;
            }
            RunFrames(1);
        }
        return predicate();
    }

    // A finger that touches down at a screen point in the next frame and lifts in the one after.
    static void Tap(platform::Vector2 screen) {
        platform::Input::InjectTouchDown(0, screen);
        RunFrames(1);
        platform::Input::InjectTouchUp(0, screen);
        RunFrames(1);
    }
    static platform::Vector2 ScreenOf(platform::Vector3 world) {
        const platform::Vector3 screen = Controller().mainCamera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    static EnvironmentController& Controller() {
        EnvironmentController* controller = EnvironmentController::GetInstance();
        EXPECT_NE(controller, nullptr);
        return *controller;
    }
    static MainMenuManager& Menu() { return *Controller().mainMenu->GetComponent<MainMenuManager>(); }
    static platform::GameObject* Find(std::string_view name) { return platform::GameObject::Find(name); }
    static platform::GameObject* FindAny(std::string_view name) {
        for (platform::GameObject* object : platform::SceneManager::GetActiveScene().AllGameObjects()) {
            if (object->name() == name) {
                return object;
            }
        }
        return nullptr;
    }

    static void SetTutorial(bool on) {
        OptionsManager::GetInstance()->GetSettingByID(Constants::SETTINGS_IDS_TUTORIAL).active = on;
    }

    // First launch up to the armed home screen.
    void ReachHome() {
        LoadGame(std::nullopt);
        ASSERT_TRUE(RunUntil([] { return TapToPlayArmed(); })) << "the home screen never armed tap-to-play";
    }

    static bool TapToPlayArmed() {
        platform::GameObject* tap = FindAny("TapToPlay");
        return tap != nullptr && !Menu().disableTapToPlay &&
               tap->GetComponent<platform::Animator>()->GetBool("active");
    }

    // A tap in the middle of the screen, over no UI element.
    void TapEmptyScreen() { Tap({270.0f, 480.0f}); }

  private:
    bool tutorialDone_ = false;
};
