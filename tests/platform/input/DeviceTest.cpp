/*
 * Checks the Device settings that stand in for a real machine: language, device type, frame rate,
 * reachability, opened links and local time. Device keeps its state in static functions, so the
 * fixture resets the process state around each test. Environment variables belong to the process
 * as well, and the tests that change them save the old values and put them back. Links are checked
 * at three stages: the test for a web link, the choice to launch, and the start of xdg-open.
 */
#include "platform/input/Device.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Log.hpp"
#include "platform/process/ProcessState.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/TempFolder.hpp"

namespace platform {
namespace {

// Resets on both sides, so a test neither inherits settings from an earlier one nor leaves its own
// behind.
class DeviceTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

struct LocaleCase {
    const char* locale;
    SystemLanguage expected;
};

class LocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleTest, MapsToTheGamesLanguages) {
    EXPECT_EQ(Device::LanguageFromLocale(GetParam().locale), GetParam().expected) << GetParam().locale;
}

// The language part must be exactly "pt" in any letter case, ending at the end of the text or at a
// separator such as "_", "-" or "@". So "pt@euro" matches, while "ptx" and the empty text fall
// back to English.
INSTANTIATE_TEST_SUITE_P(Locales, LocaleTest,
                         ::testing::Values(LocaleCase{"pt_BR.UTF-8", SystemLanguage::Portuguese},
                                           LocaleCase{"pt_PT", SystemLanguage::Portuguese},
                                           LocaleCase{"pt", SystemLanguage::Portuguese},
                                           LocaleCase{"pt-BR", SystemLanguage::Portuguese},
                                           LocaleCase{"PT_br", SystemLanguage::Portuguese},
                                           LocaleCase{"pt@euro", SystemLanguage::Portuguese},
                                           LocaleCase{"en_US", SystemLanguage::English},
                                           LocaleCase{"es_ES.UTF-8", SystemLanguage::English},
                                           LocaleCase{"C", SystemLanguage::English},
                                           LocaleCase{"ptx", SystemLanguage::English},
                                           LocaleCase{"", SystemLanguage::English}),
                         [](const auto& testInfo) { return testsupport::CaseName(testInfo.param.locale); });

// Sets or clears the three locale variables for one test and puts them back afterwards.
class LocaleEnvironment {
  public:
    // A null argument clears the variable, while an empty string sets it to empty; the tests need
    // both. All old values are saved before the first change.
    LocaleEnvironment(const char* all, const char* messages, const char* lang) {
        for (const char* name : kNames) {
            const char* value = getenv(name);
            // Copied into a string, because the pointer from getenv may no longer be valid after
            // setenv or unsetenv. An unset variable is kept as nullopt, apart from an empty one.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
        Set("LC_ALL", all);
        Set("LC_MESSAGES", messages);
        Set("LANG", lang);
    }
    ~LocaleEnvironment() {
        for (std::size_t i = 0; i < 3; ++i) {
            // Passes null for a variable that was unset, so it is removed again and not left
            // behind as empty.
            Set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
        }
    }

  private:
    static void Set(const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // The index links each name to its entry in saved_, so the constructor and the destructor must
    // walk the names in the same order.
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

// LC_ALL goes before LC_MESSAGES, and that before LANG. Each case has its own block, so one set of
// variables is restored before the next is applied.
TEST_F(DeviceTest, LanguageComesFromTheLocaleVariablesInTheirOrder) {
    {
        LocaleEnvironment env(nullptr, nullptr, nullptr);
        EXPECT_EQ(Device::LanguageFromEnvironment(), SystemLanguage::English);
    }
    {
        LocaleEnvironment env(nullptr, nullptr, "pt_BR.UTF-8");
        EXPECT_EQ(Device::LanguageFromEnvironment(), SystemLanguage::Portuguese);
    }
    {
        LocaleEnvironment env(nullptr, "en_US.UTF-8", "pt_BR.UTF-8");
        EXPECT_EQ(Device::LanguageFromEnvironment(), SystemLanguage::English);
    }
    {
        LocaleEnvironment env("pt_PT.UTF-8", "en_US.UTF-8", "en_US.UTF-8");
        EXPECT_EQ(Device::LanguageFromEnvironment(), SystemLanguage::Portuguese);
    }
    {
        // An empty variable counts as unset.
        LocaleEnvironment env("", "", "pt_BR");
        EXPECT_EQ(Device::LanguageFromEnvironment(), SystemLanguage::Portuguese);
    }
}

TEST_F(DeviceTest, SystemLanguageIsReadOnceAndCanBeSet) {
    {
        LocaleEnvironment env(nullptr, nullptr, "pt_BR.UTF-8");
        // Read while the guard is alive, so the result comes from pt_BR and not from the locale of
        // the machine running the test.
        EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Portuguese);
    }
    Device::SetSystemLanguage(SystemLanguage::English);
    EXPECT_EQ(Device::systemLanguage(), SystemLanguage::English);
}

TEST_F(DeviceTest, DefaultsArePosingAsANetworkedDesktop) {
    EXPECT_EQ(Device::deviceType(), DeviceType::Desktop);
    EXPECT_EQ(Device::targetFrameRate(), 60);
    EXPECT_EQ(Device::sleepTimeout(), SleepTimeout::SystemSetting);
    EXPECT_EQ(Device::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_FALSE(Device::quitRequested());
    EXPECT_FALSE(Device::launchesURLs());

    Device::SetDeviceType(DeviceType::Handheld);
    Device::SetTargetFrameRate(30);
    Device::SetSleepTimeout(SleepTimeout::NeverSleep);
    Device::SetInternetReachability(NetworkReachability::NotReachable);
    Device::Vibrate();
    Device::Vibrate();
    // Only records the request: the process goes on, and quitRequested reports it below.
    Device::Quit();
    EXPECT_EQ(Device::deviceType(), DeviceType::Handheld);
    EXPECT_EQ(Device::targetFrameRate(), 30);
    EXPECT_EQ(Device::sleepTimeout(), SleepTimeout::NeverSleep);
    EXPECT_EQ(Device::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(Device::vibrationCount(), 2);
    EXPECT_TRUE(Device::quitRequested());

    Device::Reset();
    EXPECT_EQ(Device::deviceType(), DeviceType::Desktop);
    EXPECT_EQ(Device::vibrationCount(), 0);
    EXPECT_FALSE(Device::quitRequested());
}

struct UrlCase {
    const char* url;
    bool web;
};

class WebUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(WebUrlTest, OnlyHttpAndHttpsLinksAreWebLinks) {
    EXPECT_EQ(Device::IsWebURL(GetParam().url), GetParam().web) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(Urls, WebUrlTest,
                         ::testing::Values(UrlCase{"https://example.org/game", true},
                                           UrlCase{"http://example.org", true},
                                           UrlCase{"HTTPS://EXAMPLE.ORG", true}, UrlCase{"https://", false},
                                           UrlCase{"file:///etc/passwd", false},
                                           UrlCase{"javascript:alert(1)", false},
                                           UrlCase{"market://details?id=x", false}, UrlCase{"--help", false},
                                           UrlCase{"https://a.org/ b", false},
                                           UrlCase{"https://a.org/\nrm", false}, UrlCase{"", false}),
                         [](const auto& testInfo) { return testsupport::CaseName(testInfo.param.url); });

class OpenUrlTest : public DeviceTest {
  protected:
    void SetUp() override {
        // The base reset comes first, so that it cannot undo the launcher installed next.
        DeviceTest::SetUp();
        // Replaces the real launcher, so these tests start no program. The lambda writes to this
        // fixture and must not be called once the fixture is gone.
        Device::SetURLLauncher([this](const std::string& url) {
            launched.push_back(url);
            return true;
        });
    }
    std::vector<std::string> launched;
};

TEST_F(OpenUrlTest, HeadlessRecordsButNeverLaunches) {
    ScopedLogCapture log;
    Device::OpenURL("https://example.org/store");
    EXPECT_TRUE(launched.empty());
    // The link is recorded even though launching is off by default.
    EXPECT_EQ(Device::openedURLs(), (std::vector<std::string>{"https://example.org/store"}));
}

TEST_F(OpenUrlTest, WindowModeLaunchesOnlyWebLinks) {
    Device::SetLaunchesURLs(true);
    ScopedLogCapture log;
    Device::OpenURL("file:///etc/passwd");
    Device::OpenURL("https://example.org/a?b=1&c=$(id)");
    Device::OpenURL("javascript:alert(1)");
    EXPECT_EQ(launched, (std::vector<std::string>{"https://example.org/a?b=1&c=$(id)"}));
    // All three links are recorded, but only the https one reaches the launcher; the two refused
    // ones are named in the log.
    EXPECT_EQ(Device::openedURLs().size(), 3u);
    EXPECT_TRUE(log.Contains("file:///etc/passwd"));
    EXPECT_TRUE(log.Contains("javascript:alert(1)"));
}

TEST_F(OpenUrlTest, AFailedLaunchIsLoggedAndIgnored) {
    Device::SetLaunchesURLs(true);
    // Replaces the recording launcher of the fixture with one that reports failure. OpenURL must
    // then log the link and return normally.
    Device::SetURLLauncher([](const std::string&) { return false; });
    ScopedLogCapture log;
    Device::OpenURL("https://example.org");
    EXPECT_TRUE(log.Contains("could not open https://example.org"));
}

// Points PATH at a folder of its own for one test, so only a stand-in xdg-open can ever be found.
class StandInPath {
  public:
    StandInPath() {
        const char* path = getenv("PATH");
        saved_ = path ? std::optional<std::string>(path) : std::nullopt;
        // The folder is a member, so it already exists when the constructor body runs.
        setenv("PATH", folder_.Path().c_str(), 1);
    }
    // The body runs before the members are destroyed, so PATH stops pointing at the folder before
    // the folder object goes.
    ~StandInPath() {
        if (saved_) {
            setenv("PATH", saved_->c_str(), 1);
        } else {
            unsetenv("PATH");
        }
    }
    const std::filesystem::path& folder() const { return folder_.Path(); }

  private:
    testing::TempFolder folder_;
    std::optional<std::string> saved_;
};

TEST_F(DeviceTest, XdgOpenGetsTheLinkAsItsOnlyArgument) {
    StandInPath path;
    const std::filesystem::path out = path.folder() / "args.txt";
    const std::filesystem::path script = path.folder() / "xdg-open";
    {
        // The inner block closes the stream, so the script is complete on disk before it is
        // started.
        std::ofstream s(script);
        s << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp'\n/bin/mv '"
          << out.string() << ".tmp' '" << out.string() << "'\n";
    }
    // Without the execute permission the script could not be started as a program.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    // Were the link ever given to a shell, one of these would leave a file behind.
    const std::string pwned = (path.folder() / "pwned").string();
    // Holds three forms a shell would act on: $(...), backticks and a semicolon. touch is given by
    // its full path, so it would be found even with the reduced PATH.
    const std::string url = "https://example.org/?q=$(/usr/bin/touch " + pwned + ")&x=`/usr/bin/touch " +
                            pwned + "`;/usr/bin/touch " + pwned;
    ASSERT_TRUE(Device::SpawnXdgOpen(url));
    // The script runs in a process of its own, so the test polls for its result, for about 500 x
    // 10 ms = 5 s at least. If the file never appears, args stays empty and the comparison below
    // fails.
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(out);
    std::stringstream args;
    args << in.rdbuf();
    // The count of 1 shows that the link arrived as a single argument, and the second line that it
    // arrived unchanged.
    EXPECT_EQ(args.str(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(pwned));
}

TEST_F(DeviceTest, MissingXdgOpenIsLoggedAndReportedAsFailure) {
    StandInPath path;
    ScopedLogCapture log;
    EXPECT_FALSE(Device::SpawnXdgOpen("https://example.org"));
    EXPECT_TRUE(log.Contains("cannot start xdg-open"));
}

TEST_F(DeviceTest, LocalNowCanBeFixedAndReleased) {
    using namespace std::chrono;
    // A leap day two seconds before midnight: a value the clock will not give by chance, and one
    // that must come back exactly.
    const local_seconds fixed = local_days{year{2024} / 2 / 29} + hours{23} + minutes{59} + seconds{58};
    Device::SetLocalNow(fixed);
    EXPECT_EQ(Device::LocalNow(), fixed);

    // An empty optional releases the fixed time, and the next read follows the clock again.
    Device::SetLocalNow(std::nullopt);
    const local_seconds now = Device::LocalNow();
    // The machine's clock: after this code was written, and not far in the future.
    EXPECT_GT(now, local_days{year{2024} / 1 / 1});
    EXPECT_LT(now, local_days{year{2200} / 1 / 1});
}

TEST_F(DeviceTest, LocalNowFollowsTheTimeZone) {
    using namespace std::chrono;
    const char* saved = getenv("TZ");
    // Copied before the first setenv, which may invalidate the pointer from getenv.
    const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;

    setenv("TZ", "UTC0", 1);
    // Makes the C library read TZ again; changing the variable alone need not affect conversions
    // already set up.
    tzset();
    const local_seconds utc = Device::LocalNow();
    setenv("TZ", "XYZ-3", 1);  // three hours east of UTC
    tzset();
    const local_seconds east = Device::LocalNow();

    // Restored before the checks, so the zone is back in place whatever they report.
    if (previous) {
        setenv("TZ", previous->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    const auto offset = east - utc;
    // The second read comes slightly later than the first, so the difference can exceed three
    // hours: 12:00:00 and then 15:00:01 gives 3 h and 1 s. Two seconds of slack allow for that and
    // for a slow run.
    EXPECT_GE(offset, hours{3});
    EXPECT_LE(offset, hours{3} + seconds{2});
}

}  // namespace
}  // namespace platform
