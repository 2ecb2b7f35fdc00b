/*
 * Drives the real GameApp from a test, headless and one fixed frame at a time. Start must come
 * first; every gesture then injects input and runs frames through RunFrames, so the game sees each
 * change in a frame of its own. The folder and seed outlive the app object, which is what lets
 * Restart begin again with the saved data.
 */
#include "app/GameHarness.hpp"

#include "game/art/SpriteLibrary.hpp"
#include "game/core/OptionsManager.hpp"
#include "game/models/Constants.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/KeyCode.hpp"
#include "platform/render/Camera.hpp"

#include <unistd.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>

namespace app {
namespace {

constexpr platform::Input::PointerId kFinger = 0;

}  // namespace

GameHarness::GameHarness(std::uint64_t seed, bool firstRunTutorial)
    : seed_(seed), firstRunTutorial_(firstRunTutorial) {
    // The random suffix keeps harnesses that run side by side out of each other's data.
    folder_ = std::filesystem::temp_directory_path() /
              ("gorvane-harness-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder_);
}

GameHarness::~GameHarness() {
    // The game closes its store before the folder under it is removed. A failed removal is
    // ignored, since a destructor must not throw.
    app_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::filesystem::path GameHarness::ArtCacheFolder() {
    // The user id gives each user of a shared temporary folder a cache of their own.
    return std::filesystem::temp_directory_path() / ("gorvane-test-cache-" + std::to_string(::getuid()));
}

void GameHarness::Start() {
    // GameApp::Run would do this, but the harness calls StartUp directly and so has to start the
    // painting itself.
    Art::SpriteLibrary::StartPainting(ArtCacheFolder());
    AppOptions options;
    options.headless = true;
    options.seed = seed_;
    options.dataDir = folder_ / "data";
    app_ = std::make_unique<GameApp>(options);
    app_->StartUp();
}

// Changes the loaded setting through the reference, so it holds at once, and then stores it if
// there is a data manager.
void GameHarness::SwitchTutorialOff() {
    OptionsManager* options = OptionsManager::GetInstance();
    if (options == nullptr) {
        throw std::logic_error("GameHarness: SwitchTutorialOff needs the game scene");
    }
    Models::SettingsOption& tutorial = options->GetSettingByID(Constants::SETTINGS_IDS_TUTORIAL);
    tutorial.active = false;
    if (options->persistentDataManager) {
        options->persistentDataManager->UpdateSettings(tutorial);
    }
}

void GameHarness::Restart() {
    // The old app shuts down completely before Start touches the painting or opens the same data
    // folder again.
    app_.reset();
    Start();
}

void GameHarness::RunFrames(int frames) {
    if (!app_) {
        throw std::logic_error("GameHarness: Start() first");
    }
    for (int i = 0; i < frames; ++i) {
        // Repeated before each frame because the settings appear only once their scene has loaded,
        // at a frame the harness does not know.
        if (!firstRunTutorial_) {
            SkipTutorial();
        }
        // One frame's worth of time rounds to exactly one frame. Once a quit has been asked for,
        // the call runs none.
        app_->RunFrames(kFrame, kFrame);
    }
}

void GameHarness::SkipTutorial() {
    const OptionsManager* options = OptionsManager::GetInstance();
    if (options == nullptr || !options->persistentDataManager ||
        options->persistentDataManager->AvailableSettings.empty()) {
        return;
    }
    // Stores the change only while the tutorial is still on, so the store is not written every
    // frame.
    if (OptionsManager::GetInstance()->GetSettingByID(Constants::SETTINGS_IDS_TUTORIAL).active) {
        SwitchTutorialOff();
    }
}

void GameHarness::RunRealSeconds(float seconds) {
    // Rounds to the nearest frame: 0.25 seconds comes to just under 15 in float, which a plain
    // cast would cut to 14.
    RunFrames(static_cast<int>(seconds / kFrame + 0.5f));
}

bool GameHarness::RunGameSeconds(float seconds, float maxRealSeconds) {
    // Game time may run slower than the frames or stand still, so the frame limit is what
    // guarantees an end. The last return checks again because the final frame may have reached the
    // time.
    const float end = platform::Time::time() + seconds;
    const int maxFrames = static_cast<int>(maxRealSeconds / kFrame);
    for (int i = 0; i < maxFrames; ++i) {
        if (platform::Time::time() >= end) {
            return true;
        }
        RunFrames(1);
    }
    return platform::Time::time() >= end;
}

void GameHarness::TapScreen(platform::Vector2 screenPoint) {
    platform::Input::InjectTouchDown(kFinger, screenPoint);
    // The frame between down and up lets the game see the press before the release.
    RunFrames(1);
    platform::Input::InjectTouchUp(kFinger, screenPoint);
    RunFrames(1);
}

void GameHarness::TapWorld(platform::Vector2 worldPoint) {
    platform::Camera* camera = platform::Camera::main();
    if (camera == nullptr) {
        throw std::logic_error("GameHarness::TapWorld: the scene has no main camera");
    }
    // The point is taken to lie on the z = 0 plane, and the depth of the result is dropped.
    const platform::Vector3 screen =
        camera->WorldToScreenPoint(platform::Vector3(worldPoint.x, worldPoint.y, 0));
    TapScreen(platform::Vector2(screen.x, screen.y));
}

void GameHarness::Swipe(platform::Vector2 from, platform::Vector2 to, float seconds) {
    // The default 0.15 seconds gives 9 moves, 11 frames with the press and the release. At least
    // one move is made, so even a swipe of 0 seconds arrives at its end point.
    const int steps = std::max(1, static_cast<int>(seconds / kFrame));
    platform::Input::InjectTouchDown(kFinger, from);
    RunFrames(1);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        platform::Input::InjectTouchMove(
            kFinger, platform::Vector2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
        RunFrames(1);
    }
    platform::Input::InjectTouchUp(kFinger, to);
    RunFrames(1);
}

void GameHarness::PressBack() {
    platform::Input::InjectKeyDown(platform::KeyCode::Escape);
    RunFrames(1);
    platform::Input::InjectKeyUp(platform::KeyCode::Escape);
    RunFrames(1);
}

}  // namespace app
