/*
 * Holds what the game asks of or reports to its machine in one process-wide State, reached through
 * S() without any locking. Most calls just read or write a field there, for other code to act on,
 * while size and resolution calls go straight to Screen. Links take a longer path: they are
 * recorded, checked, and only then given to a replaceable launcher. Language and clock come from
 * the system unless a value has been set. Reset swaps in a fresh State, which undoes every
 * override at once.
 */
#include "platform/input/Device.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>
#include <utility>

#include "platform/engine/Log.hpp"
#include "platform/render/Screen.hpp"

extern char** environ;

namespace platform {

// True means the process was started, not that a browser showed the link: the exit status is
// collected later and dropped.
bool Device::SpawnXdgOpen(const std::string& url) {
    // An argument vector, not a command line: the link can only ever be the one argument of xdg-open.
    std::string program = "xdg-open";
    // Copied because argv needs writable char pointers, which the const url cannot give.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so the message is built from that value and
    // not from errno. Passing environ lets the child inherit this process's environment.
    const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Warning("OpenURL: cannot start xdg-open: {}", std::strerror(error));
        return false;
    }
    // xdg-open may live as long as the browser; reap it without holding up the frame.
    std::thread([pid] {
        int status = 0;
        // Repeats only when a signal interrupted the wait; any other failure ends the loop, so the
        // thread cannot spin forever.
        while (waitpid(pid, &status, 0) == -1 && errno == EINTR) {
        }
    }).detach();
    return true;
}

namespace {

// The initializers are the start-up values that Reset restores. An empty systemLanguage means not
// yet determined, and an empty fixedNow means the real clock is used.
struct State {
    DeviceType deviceType = DeviceType::Desktop;
    std::optional<SystemLanguage> systemLanguage;
    int targetFrameRate = 60;
    SleepTimeout sleepTimeout = SleepTimeout::SystemSetting;
    int vibrations = 0;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<std::string> openedURLs;
    bool launchesURLs = false;
    Device::URLLauncher launcher = Device::SpawnXdgOpen;
    bool quitRequested = false;
    std::optional<std::chrono::local_seconds> fixedNow;
};

State& S() {
    static State state;
    return state;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // The cast is needed because std::tolower is undefined for negative values, which bytes
        // above 0x7f become where char is signed.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

DeviceType Device::deviceType() {
    return S().deviceType;
}
void Device::SetDeviceType(DeviceType type) {
    S().deviceType = type;
}

SystemLanguage Device::systemLanguage() {
    State& s = S();
    // The environment is read once and the answer kept, so later changes to the variables have no
    // effect until Reset.
    if (!s.systemLanguage) {
        s.systemLanguage = LanguageFromEnvironment();
    }
    return *s.systemLanguage;
}
void Device::SetSystemLanguage(SystemLanguage language) {
    S().systemLanguage = language;
}

SystemLanguage Device::LanguageFromEnvironment() {
    // The order the C library itself gives them for messages.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides alone: LC_ALL=C with LANG=pt_BR.UTF-8 gives
        // English, while an empty LC_ALL with the same LANG gives Portuguese.
        if (value != nullptr && *value != '\0') {
            return LanguageFromLocale(value);
        }
    }
    return SystemLanguage::English;
}

SystemLanguage Device::LanguageFromLocale(std::string_view locale) {
    if (!StartsWithNoCase(locale, "pt")) {
        return SystemLanguage::English;
    }
    // "pt" must be the whole language code, not the start of a longer one.
    if (locale.size() == 2 || std::string_view("_-.@").find(locale[2]) != std::string_view::npos) {
        return SystemLanguage::Portuguese;
    }
    return SystemLanguage::English;
}

int Device::screenWidth() {
    return Screen::width();
}
int Device::screenHeight() {
    return Screen::height();
}
void Device::SetResolution(int width, int height, bool fullScreen) {
    Screen::SetResolution(width, height, fullScreen);
}

int Device::targetFrameRate() {
    return S().targetFrameRate;
}
void Device::SetTargetFrameRate(int framesPerSecond) {
    S().targetFrameRate = framesPerSecond;
}

SleepTimeout Device::sleepTimeout() {
    return S().sleepTimeout;
}
void Device::SetSleepTimeout(SleepTimeout timeout) {
    S().sleepTimeout = timeout;
}

void Device::Vibrate() {
    ++S().vibrations;
}
int Device::vibrationCount() {
    return S().vibrations;
}

NetworkReachability Device::internetReachability() {
    return S().reachability;
}
void Device::SetInternetReachability(NetworkReachability reachability) {
    S().reachability = reachability;
}

bool Device::IsWebURL(std::string_view url) {
    std::size_t rest = 0;
    if (StartsWithNoCase(url, "https://")) {
        rest = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    if (url.size() == rest) {
        return false;
    }
    for (const char c : url) {
        // Compared as unsigned so that UTF-8 bytes from 0x80 up pass; as negative chars they would
        // fall under the 0x20 limit and be refused.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) {
            return false;
        }
    }
    return true;
}

void Device::OpenURL(const std::string& url) {
    State& s = S();
    // Recorded before any check, so openedURLs also lists refused links and those that were only
    // logged.
    s.openedURLs.push_back(url);
    if (!IsWebURL(url)) {
        Log::Warning("OpenURL: refused a link that is not http or https: \"{}\"", url);
        return;
    }
    // The launcher test matters because calling an empty std::function throws; with none set, the
    // link is just logged.
    if (!s.launchesURLs || !s.launcher) {
        Log::Info("OpenURL: {}", url);
        return;
    }
    if (!s.launcher(url)) {
        Log::Warning("OpenURL: could not open {}", url);
    }
}

const std::vector<std::string>& Device::openedURLs() {
    return S().openedURLs;
}
bool Device::launchesURLs() {
    return S().launchesURLs;
}
void Device::SetLaunchesURLs(bool enabled) {
    S().launchesURLs = enabled;
}
void Device::SetURLLauncher(URLLauncher launcher) {
    S().launcher = std::move(launcher);
}

void Device::Quit() {
    S().quitRequested = true;
}
bool Device::quitRequested() {
    return S().quitRequested;
}

// The result carries no time zone, so it can step backwards between calls when daylight saving
// time ends.
std::chrono::local_seconds Device::LocalNow() {
    using namespace std::chrono;
    if (S().fixedNow) {
        return *S().fixedNow;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0: the values 124, 1 and 29 become 29 February
    // 2024.
    const local_days date{year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
                          day{static_cast<unsigned>(local.tm_mday)}};
    return date + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

void Device::SetLocalNow(std::optional<std::chrono::local_seconds> now) {
    S().fixedNow = now;
}

void Device::Reset() {
    // Also empties the vector behind any reference obtained from openedURLs, and leaves URL
    // launching off.
    S() = State{};
}

}  // namespace platform
