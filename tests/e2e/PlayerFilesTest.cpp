// Files named on the command line that are not what they claim: the start refuses them at once, with the
// reason, and a byte order mark from a Windows editor is no fault.
#include "app/GameApp.hpp"
#include "platform/engine/Log.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each test prepares files in a temporary folder, names them in the options and runs the whole app
// once, then judges it by its exit code and its messages. The pipe is made anew for each test.
class PlayerFilesTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0); }

    // Half a second of play keeps an accepted start short; a test adds only the file it is about.
    app::AppOptions Options() const {
        app::AppOptions options;
        options.headless = true;
        options.seconds = 0.5;
        options.seed = 4;
        options.dataDir = folder / "data";
        return options;
    }

    // The exit code and what the player was told.
    std::pair<int, std::string> Run(const app::AppOptions& options) {
        // A message may go to stderr or to the log, so both are captured and joined.
        platform::ScopedLogCapture log;
        ::testing::internal::CaptureStderr();
        const int code = app::GameApp(options).Run();
        return {code, ::testing::internal::GetCapturedStderr() + log.Joined()};
    }

    platform::testing::TempFolder temp;
    const fs::path folder = temp.Path();
};

TEST_F(PlayerFilesTest, PipesAndDevicesAreRefusedAsConfigAndAsInput) {
    struct Case {
        bool config;
        fs::path path;
    };
    // Opening a pipe without a writer blocks and /dev/zero never ends, so a start that tried to
    // read either would hang instead of failing.
    for (const Case& c : {Case{true, folder / "pipe"}, Case{true, "/dev/zero"}, Case{false, folder / "pipe"},
                          Case{false, "/dev/zero"}}) {
        // Fresh options for each case, so that only one of the two paths is set.
        app::AppOptions options = Options();
        (c.config ? options.config : options.input) = c.path;
        const auto [code, told] = Run(options);
        EXPECT_NE(code, 0) << c.path;
        EXPECT_NE(told.find(c.path.string()), std::string::npos) << told;
        EXPECT_NE(told.find("is not a regular file"), std::string::npos) << told;
    }
}

TEST_F(PlayerFilesTest, ConfigAndInputWithAByteOrderMarkAreRead) {
    const fs::path config = folder / "config.json";
    // Binary mode keeps the three mark bytes and the line ends exactly as written.
    std::ofstream(config, std::ios::binary) << "\xEF\xBB\xBF{\"links\": {\"site\": \"https://example.org\"}}";
    const fs::path input = folder / "input.txt";
    // The mark is a literal of its own because a hex escape takes in following hex digits: joined,
    // the 0 of 0.1 would become part of it. The press at 0.1 s falls inside the half-second
    // session.
    std::ofstream(input, std::ios::binary) << "\xEF\xBB\xBF"
                                           << "0.1 back\r\n";
    app::AppOptions options = Options();
    options.config = config;
    options.input = input;
    const auto [code, told] = Run(options);
    EXPECT_EQ(code, 0) << told;
}

}  // namespace
