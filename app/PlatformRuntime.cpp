/*
 * Sets up and tears down the process-wide platform. Install reads the input script, picks window
 * or headless drawing, adds the input backends and finally the render and sound systems. What
 * follows the drawing choice depends on whether a window really opened, not on whether one was
 * asked for. The window flag and the tour pointer are statics shared by all the methods, and
 * Shutdown resets both.
 */
#include "app/PlatformRuntime.hpp"

#include "app/AutoPlayer.hpp"
#include "app/Tour.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/SceneSystem.hpp"
#include "platform/input/Device.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputScript.hpp"
#include "platform/input/InputScriptPlayer.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/input/SdlInputBackend.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/RenderSystem.hpp"

#include <memory>
#include <stdexcept>

namespace app {
namespace {

// Sound fades and play-outs run on real time, once per frame, after the animations.
class AudioFrameSystem : public platform::SceneSystem {
  public:
    void Animate(platform::Scene&, float, float realDt) override { platform::AudioSystem::Update(realDt); }
};

bool& WindowOpen() {
    static bool open = false;
    return open;
}

Tour*& ActiveTour() {
    static Tour* tour = nullptr;
    return tour;
}

}  // namespace

void PlatformRuntime::Install(const Options& options) {
    // The script is loaded before anything is installed, so an unreadable file throws while there
    // is still no window or system to undo.
    std::unique_ptr<platform::InputScriptPlayer> player;
    if (options.inputScript) {
        try {
            player = std::make_unique<platform::InputScriptPlayer>(
                platform::InputScript::Load(*options.inputScript));
        } catch (const platform::InputScript::Error& e) {
            throw std::runtime_error(e.what());
        }
    }

    // InitWindow is only tried when a window was asked for, so the warning below is for a failed
    // attempt and not for a chosen headless run.
    WindowOpen() = options.window && platform::Graphics::InitWindow("Gorvane");
    if (options.window && !WindowOpen()) {
        platform::Log::Warning("no window could be opened: running headless");
    }
    if (!WindowOpen()) {
        platform::Graphics::InitHeadless();
    }

    platform::InputSystem::Install();
    if (WindowOpen()) {
        platform::Input::AddBackend(std::make_unique<platform::SdlInputBackend>());
        platform::Device::SetLaunchesURLs(true);
        platform::AudioSystem::UseSdlBackend();
    } else {
        platform::AudioSystem::UseRecordingBackend();
    }
    // Script, demo player and tour are independent options: several can be added together, each as
    // its own input backend.
    if (player) {
        platform::Input::AddBackend(std::move(player));
    }
    if (options.autoplay) {
        platform::Input::AddBackend(std::make_unique<AutoPlayer>(options.autoplaySeed));
    }
    if (options.tourFolder) {
        // Only a plain pointer is kept, as the backend itself is moved into the input layer.
        ActiveTour() =
            &platform::Input::AddBackend(std::make_unique<Tour>(*options.tourFolder, Tour::ScreenStops()));
    }
    platform::RenderSystem::Install();
    platform::SceneManager::AddSystem(std::make_unique<AudioFrameSystem>());
}

// Install sets the tour pointer only when a tour folder is given, so without this reset a later
// Install without one would still report the old tour.
void PlatformRuntime::Shutdown() {
    platform::ResetProcessState();
    WindowOpen() = false;
    ActiveTour() = nullptr;
}

bool PlatformRuntime::HasWindow() {
    return WindowOpen();
}

Tour* PlatformRuntime::tour() {
    return ActiveTour();
}

}  // namespace app
