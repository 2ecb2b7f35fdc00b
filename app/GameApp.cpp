/*
 * Carries one run of the game from start-up through the frame loop to an exit code. Run does
 * StartUp and then Play; a caller may also make those two calls itself. Play picks the real-time
 * loop when there is a window and the fixed-step loop when there is none, and both go through
 * MaybeCapture and then Tick for each frame. The started_ flag ties the ends together: StartUp
 * sets it, Play requires it, and ShutDown clears it so that closing happens once.
 */
#include "app/GameApp.hpp"

#include "app/PlatformRuntime.hpp"
#include "app/RunReport.hpp"
#include "app/StopSignals.hpp"
#include "app/Tour.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/core/Game.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "game/savedata/SecurePlayerPrefs.hpp"
#include "game/scenes/Scenes.hpp"
#include "game/services/AdHandler.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/config/DeploymentConfig.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Device.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/Texture.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/KeyValueStore.hpp"

#include <malloc.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fmt/format.h>

namespace app {

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {}

// Covers callers that use StartUp without Play; after a finished Play it does nothing.
GameApp::~GameApp() {
    ShutDown();
}

void GameApp::StartUp() {
    const platform::DataFolder folder(options_.dataDir);
    const platform::DeploymentConfig config =
        platform::DeploymentConfig::Load(options_.config, folder.Path());
    if (options_.screenshotDir) {
        std::filesystem::create_directories(*options_.screenshotDir);
    }
    SecurePlayerPrefs::setKeys(config.SecureKeys());
    SocialHelper::SetDeployment(config);
    AdHandler::SetDeployment(config);
    MainMenuManager::SetOutwardLinks(config);
    platform::PlayerPrefs::Open(folder.PrefsPath());

    // Without a seed each start draws its own. The demo player below gets the same number, so one
    // seed fixes both.
    const std::uint64_t seed = options_.seed ? *options_.seed : std::random_device{}();
    platform::Random::InitState(seed);
    // A start is a new process: every static begins unset, so the first load is a first launch.
    platform::ResetProcessState();
    Game::ResetForNewProcess();
    // Applied after the two resets above, so that neither can undo it.
    if (config.DeviceTypeSetting()) {
        platform::Device::SetDeviceType(*config.DeviceTypeSetting());
    }
    // Set before Install, so that if Install, the scene list or the first load throws, ShutDown
    // still closes the platform and the store.
    started_ = true;
    PlatformRuntime::Install({.window = !options_.headless,
                              .inputScript = options_.input,
                              // The tour has hands of its own; two players would fight.
                              .autoplay = options_.autoplay && !options_.tour,
                              .autoplaySeed = seed,
                              .tourFolder = options_.tour ? options_.screenshotDir : std::nullopt});
    if (options_.report) {
        RunReport::Install();
    }
    Scenes::Register();
    platform::SceneManager::LoadScene(0);
}

// The counter starts at 0, so the first frame is captured, and at 60 frames per second the next is
// the one that begins at second 1.
void GameApp::MaybeCapture(double secondsSoFar) {
    // The tour names its own pictures, one per screen.
    if (!options_.screenshotDir || options_.tour || secondsSoFar < static_cast<double>(nextCaptureSecond_)) {
        return;
    }
    // Moves on by one second, not to the current time: after a stall from 0.9 to 3.2 seconds, the
    // next three frames are each captured.
    ++nextCaptureSecond_;
    // Called before Tick, hence the + 1: the picture is named after the frame about to run.
    const auto name = fmt::format("frame-{:06d}.png", platform::Time::frameCount() + 1);
    platform::Graphics::RequestCapture((*options_.screenshotDir / name).string());
}

void GameApp::Tick(float dt) {
    platform::SceneManager::Tick(dt);
    // Twice a second at 60 frames: often enough that a screen's pictures go soon after it closes, rare
    // enough to cost nothing. Device copies go after two seconds unseen; they are sent again if needed.
    // The heap then hands back what painting and the freed pictures left unused.
    constexpr long long kTrimEveryFrames = 30;
    constexpr std::uint64_t kDeviceCopyIdleFrames = 120;
    if (platform::Time::frameCount() % kTrimEveryFrames == 0) {
        platform::Texture::DropIdleNatives(kDeviceCopyIdleFrames);
        Art::SpriteLibrary::TrimUnused();
        malloc_trim(0);
    }
}

bool GameApp::Stopping() {
    return platform::Device::quitRequested() || StopSignals::Received() != 0;
}

// The frame count is rounded, not cut off: 10 seconds divided by the float 1/60 comes out just
// under 600, and truncating would lose a frame. A time of 0 runs nothing.
void GameApp::RunFrames(double seconds, float dt) {
    // Written as !(dt > 0) so that a NaN step is refused too.
    if (!std::isfinite(seconds) || seconds < 0 || !(dt > 0)) {
        throw std::logic_error("GameApp.RunFrames: seconds must be finite and not negative, dt positive");
    }
    // Any positive time runs at least one frame.
    const long long frames = seconds > 0 ? std::max(1LL, std::llround(seconds / dt)) : 0;
    // A stop is noticed between frames, so a frame that has begun is finished.
    for (long long i = 0; i < frames && !Stopping(); ++i) {
        MaybeCapture(static_cast<double>(i) * dt);
        Tick(dt);
    }
}

void GameApp::RunWindow() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    double elapsed = 0;
    while (!Stopping() && (!options_.seconds || elapsed < *options_.seconds)) {
        const auto frameStart = Clock::now();
        // Measured from start to start, so it includes the previous frame's sleep. The first step
        // is close to 0.
        const float dt = std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        MaybeCapture(elapsed);
        Tick(dt);
        elapsed += dt;

        // Taken before the sleep, so the report gets the time the frame's work took and not the
        // pacing.
        const auto spent = Clock::now() - frameStart;
        if (options_.report) {
            RunReport::AddFrameTime(std::chrono::duration<double, std::milli>(spent).count());
        }
        // Read anew each frame, so a changed target rate counts at once; 0 or less means 60.
        const int fps = platform::Device::targetFrameRate() > 0 ? platform::Device::targetFrameRate() : 60;
        const auto budget = std::chrono::duration<double>(1.0 / fps);
        // At 60 frames per second the budget is about 16.7 ms: a 5 ms frame sleeps about 11.7 ms,
        // and one over budget is followed at once by the next.
        if (spent < budget) {
            std::this_thread::sleep_for(budget - spent);
        }
    }
}

void GameApp::ShutDown() {
    if (!started_) {
        return;
    }
    // Cleared before anything is closed, so a later call, such as the destructor's after a failed
    // close, does not try again.
    started_ = false;
    // The platform goes first, while the store is still open for whatever is saved as the scenes
    // close.
    PlatformRuntime::Shutdown();
    platform::PlayerPrefs::Close();
}

int GameApp::Fail(const char* message) {
    platform::Log::Error("the game stopped: {}", message);
    // An error while closing is logged and goes no further, so the first message still reaches
    // stderr and the exit code is still 1.
    try {
        ShutDown();
    } catch (const std::exception& e) {
        platform::Log::Error("closing after the stop failed too: {}", e.what());
    }
    StopSignals::Restore();
    std::fprintf(stderr, "gorvane: %s\n", message);
    return 1;
}

int GameApp::Run() {
    // Installed before start-up so that a signal during it is noticed; the loop then ends before
    // its first frame. Play installs again for callers that skip Run.
    StopSignals::Install();
    Art::SpriteLibrary::StartPainting(options_.pictureCache);
    try {
        StartUp();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gorvane: %s\n", e.what());
        ShutDown();
        StopSignals::Restore();
        return 1;
    }
    return Play();
}

int GameApp::Play() {
    // Thrown outside the try below, so this misuse reaches the caller instead of becoming an exit
    // code.
    if (!started_) {
        throw std::logic_error("GameApp.Play: StartUp has not run");
    }
    StopSignals::Install();
    try {
        if (PlatformRuntime::HasWindow()) {
            RunWindow();
        } else {
            // A tour ends itself when its last screen is seen.
            RunFrames(options_.seconds.value_or(options_.tour ? kMaxSeconds : kDefaultHeadlessSeconds),
                      kHeadlessFrameSeconds);
        }
    } catch (const std::exception& e) {
        return Fail(e.what());
    } catch (...) {
        return Fail("an unknown error");
    }
    // A stop by signal counts as a normal end: it is logged, the report is still written and the
    // code stays 0.
    if (const int signal = StopSignals::Received(); signal != 0) {
        platform::Log::Info("stopped by {}", signal == SIGINT ? "SIGINT" : "SIGTERM");
    }
    int code = 0;
    // Asked before ShutDown takes the platform down. A failed report below replaces the tour's
    // code with 1.
    if (Tour* tour = PlatformRuntime::tour()) {
        code = tour->Finish();
    }
    if (options_.report) {
        try {
            RunReport::Write(*options_.report);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "gorvane: %s\n", e.what());
            code = 1;
        }
    }
    ShutDown();
    StopSignals::Restore();
    return code;
}

}  // namespace app
