#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The kind of machine; the game reads touches on handhelds and the mouse on desktops, nothing otherwise.
enum class DeviceType { Unknown, Handheld, Desktop };
/// The languages the game tells apart.
enum class SystemLanguage { English, Portuguese };
/// Whether the screen may dim and sleep while the game runs.
enum class SleepTimeout { SystemSetting, NeverSleep };
/// What the machine reports about its network.
enum class NetworkReachability { NotReachable, ReachableViaLocalAreaNetwork };

/// What the game asks of the machine it runs on: its kind, language, screen, frame rate, vibration,
/// network, links, quitting and the local clock. Everything is settable so tests can pose as a phone.
/// Main thread only.
class Device {
  public:
    /// Desktop unless set.
    static DeviceType deviceType();
    /// Poses as another kind of machine (tests, a phone-like run).
    static void SetDeviceType(DeviceType type);

    /// Read from the locale environment at first use unless set.
    static SystemLanguage systemLanguage();
    /// Overrides what the environment says.
    static void SetSystemLanguage(SystemLanguage language);
    /// The language named by LC_ALL, else LC_MESSAGES, else LANG (empty values skipped).
    static SystemLanguage LanguageFromEnvironment();
    /// "pt", "pt_BR.UTF-8", "pt-PT" are Portuguese; anything else, empty included, is English.
    static SystemLanguage LanguageFromLocale(std::string_view locale);

    /// The screen in pixels, as the renderer's Screen has it.
    static int screenWidth();
    /// Pixels.
    static int screenHeight();
    /// Asks the renderer's Screen for a new size in pixels.
    static void SetResolution(int width, int height, bool fullScreen);

    /// Frames per second the frame loop aims at in a window (60 unless set); headless runs ignore it.
    static int targetFrameRate();
    /// Frames per second, read by the frame loop each frame.
    static void SetTargetFrameRate(int framesPerSecond);

    /// Recorded for the frame loop; SystemSetting unless set.
    static SleepTimeout sleepTimeout();
    /// Recorded only; the desktop's own power settings stay in charge.
    static void SetSleepTimeout(SleepTimeout timeout);

    /// Counts a vibration; this machine has nothing to shake.
    static void Vibrate();
    /// Vibrations asked for since start (or Reset).
    static int vibrationCount();

    /// Reachable unless set; only the report, no real network test.
    static NetworkReachability internetReachability();
    /// Poses as offline or online (tests).
    static void SetInternetReachability(NetworkReachability reachability);

    /// Records the link and, with URL launching on, opens http and https links in the desktop's browser
    /// (xdg-open, started directly with the link as its one argument, never through a shell). Any other
    /// link is recorded, logged and refused.
    static void OpenURL(const std::string& url);
    /// Every link asked for, in order.
    static const std::vector<std::string>& openedURLs();
    /// True for "http://..." and "https://..." (scheme in any case) without control characters or spaces.
    static bool IsWebURL(std::string_view url);
    /// Off unless set: the windowed game turns it on; headless runs and tests never start a browser.
    static bool launchesURLs();
    /// Turned on by the windowed game only.
    static void SetLaunchesURLs(bool enabled);
    /// Starts the browser for a checked link; returns false when it could not be started. Tests replace it.
    using URLLauncher = std::function<bool(const std::string& url)>;
    /// Replaces the launcher (tests); the default is SpawnXdgOpen.
    static void SetURLLauncher(URLLauncher launcher);
    /// The launcher in place unless replaced: starts xdg-open from PATH with the link as its only argument
    /// and reaps it in the background. False, with a log line, when it cannot be started.
    static bool SpawnXdgOpen(const std::string& url);

    /// Asks the main loop to stop after this frame.
    static void Quit();
    /// True once Quit was called (or the window closed); the main loop reads it.
    static bool quitRequested();

    /// The local date and time, seconds: the one wall-clock read the game makes.
    static std::chrono::local_seconds LocalNow();
    /// Fixes LocalNow to a value; nullopt returns to the machine's clock.
    static void SetLocalNow(std::optional<std::chrono::local_seconds> now);

    /// Every setting and record back to its start-up value. For tests.
    static void Reset();
};

}  // namespace platform
