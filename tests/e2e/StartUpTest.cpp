// The executable's start-up, end to end: options, data folder, deployment settings and saved data.
#include "app/CommandLine.hpp"
#include "app/GameApp.hpp"
#include "game/models/Constants.hpp"
#include "game/savedata/SecurePlayerPrefs.hpp"
#include "platform/engine/Log.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/Json.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class StartUpTest : public ::testing::Test {
  protected:
    app::AppOptions Options(fs::path dataDir) const {
        app::AppOptions options;
        options.headless = true;
        options.seconds = 2;
        options.seed = 7;
        options.dataDir = std::move(dataDir);
        return options;
    }

    int RunGame(const app::AppOptions& options) {
        app::GameApp game(options);
        return game.Run();
    }

    // Reads the store the game wrote, as the next process would, with the keys it kept.
    void OpenWrittenStore(const fs::path& dataDir) {
        std::ifstream keyFile(dataDir / "secure-keys.json");
        ASSERT_TRUE(keyFile) << "the first start keeps its generated keys in the data folder";
        const std::string text((std::istreambuf_iterator<char>(keyFile)), std::istreambuf_iterator<char>());
        const platform::Json keys = platform::ParseJson(text);
        std::vector<std::string> list;
        for (const auto& key : keys.at("secureKeys")) {
            list.push_back(key.get<std::string>());
        }
        ASSERT_EQ(list.size(), 5u);
        SecurePlayerPrefs::setKeys(list);
        platform::PlayerPrefs::Open(dataDir / "prefs.sqlite");
    }

    platform::testing::TempFolder temp;
    const fs::path folder = temp.Path();
};

TEST_F(StartUpTest, FirstRunStoresSettingsAndMissionsAndSecondRunReadsThemBack) {
    const fs::path data = folder / "data";
    {
        platform::ScopedLogCapture log;
        ASSERT_EQ(RunGame(Options(data)), 0) << log.Joined();
        EXPECT_TRUE(log.Contains("USER DATA IS LOST OR NOT FOUND"));
    }

    OpenWrittenStore(data);
    const platform::Json settingIds =
        platform::ParseJson(SecurePlayerPrefs::GetString(Constants::KEYS_SETTINGS_AVAILABLE));
    ASSERT_EQ(settingIds.size(), 8u);
    for (const auto& id : settingIds) {
        EXPECT_TRUE(platform::PlayerPrefs::HasKey(id.get<std::string>())) << id;
    }
    EXPECT_EQ(SecurePlayerPrefs::GetInt(Constants::KEYS_SETTINGS_VERSION), 5);
    ASSERT_TRUE(
        SecurePlayerPrefs::VerifyInt(Constants::KEYS_MISSIONS_VERSION, Constants::SECURE_INDEX_MISSIONS));
    EXPECT_EQ(SecurePlayerPrefs::GetInt(Constants::KEYS_MISSIONS_VERSION), 41);
    ASSERT_TRUE(SecurePlayerPrefs::VerifyString(Constants::KEYS_MISSIONS_AVAILABLE,
                                                Constants::SECURE_INDEX_MISSIONS));
    const platform::Json missionIds =
        platform::ParseJson(SecurePlayerPrefs::GetString(Constants::KEYS_MISSIONS_AVAILABLE));
    ASSERT_EQ(missionIds.size(), 52u);
    for (const auto& id : missionIds) {
        EXPECT_TRUE(SecurePlayerPrefs::VerifyString(id.get<std::string>(), Constants::SECURE_INDEX_MISSIONS))
            << id;
    }

    // A player's choice made between runs must survive the next start-up untouched.
    platform::Json sound = platform::ParseJson(SecurePlayerPrefs::GetString(Constants::SETTINGS_IDS_SOUND));
    sound["active"] = false;
    SecurePlayerPrefs::SetString(Constants::SETTINGS_IDS_SOUND, platform::ToCompactText(sound));
    platform::PlayerPrefs::Close();

    {
        platform::ScopedLogCapture log;
        ASSERT_EQ(RunGame(Options(data)), 0) << log.Joined();
        EXPECT_FALSE(log.Contains("Database version below minimum")) << "the second run must not wipe";
        EXPECT_TRUE(log.Contains("There is user data available"));
    }
    OpenWrittenStore(data);
    EXPECT_FALSE(
        platform::ParseJson(SecurePlayerPrefs::GetString(Constants::SETTINGS_IDS_SOUND)).at("active"));
    platform::PlayerPrefs::Close();
}

TEST_F(StartUpTest, StartUpFailuresExitNonZero) {
    // A data folder below a regular file can never be created.
    const fs::path blocker = folder / "file";
    std::ofstream(blocker) << "x";
    EXPECT_NE(RunGame(Options(blocker / "data")), 0);

    app::AppOptions missingConfig = Options(folder / "data");
    missingConfig.config = folder / "no-such-config.json";
    EXPECT_NE(RunGame(missingConfig), 0);

    const fs::path fewKeys = folder / "few-keys.json";
    std::ofstream(fewKeys) << R"({"secureKeys": ["a", "b", "c"]})";
    app::AppOptions shortConfig = Options(folder / "data");
    shortConfig.config = fewKeys;
    EXPECT_NE(RunGame(shortConfig), 0);
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Progress protected by keys that are not at hand must never be wiped for new keys: the start stops,
// and the same folder starts normally once the keys are back.
TEST_F(StartUpTest, AStartWithoutTheKeysOfTheSavedProgressStopsAndWipesNothing) {
    const fs::path data = folder / "data";
    ASSERT_EQ(RunGame(Options(data)), 0);
    const fs::path keyFile = data / "secure-keys.json";
    const std::string keys = ReadText(keyFile);

    const fs::path otherKeys = folder / "other-keys.json";
    std::ofstream(otherKeys) << R"({"secureKeys": ["k1", "k2", "k3", "k4", "k5"]})";
    struct Case {
        const char* name;
        std::function<void(app::AppOptions&)> prepare;
        std::string message;
    };
    const Case cases[] = {
        {"damaged key file", [&](app::AppOptions&) { std::ofstream(keyFile) << "{\"secureKeys\": [\"a\""; },
         "gorvane: cannot use the key file " + keyFile.string()},
        {"empty key file", [&](app::AppOptions&) { std::ofstream(keyFile, std::ios::trunc); },
         "gorvane: cannot use the key file " + keyFile.string()},
        {"missing key file", [&](app::AppOptions&) { fs::remove(keyFile); },
         "gorvane: the key file " + keyFile.string() + " is missing"},
        {"other configured keys", [&](app::AppOptions& options) { options.config = otherKeys; },
         "gorvane: the secure keys of the config file " + otherKeys.string() + " are not the ones"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string progress = ReadText(data / "prefs.sqlite");
        app::AppOptions options = Options(data);
        c.prepare(options);
        ::testing::internal::CaptureStderr();
        const int code = RunGame(options);
        const std::string errors = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 1);
        EXPECT_EQ(errors.rfind(c.message, 0), 0u) << errors;
        EXPECT_TRUE(ReadText(data / "prefs.sqlite") == progress) << "the saved progress was touched";
        EXPECT_FALSE(fs::exists(data / "secure-keys.json.damaged-1"));

        std::ofstream(keyFile, std::ios::trunc) << keys;
        platform::ScopedLogCapture log;
        ASSERT_EQ(RunGame(Options(data)), 0) << log.Joined();
        EXPECT_TRUE(log.Contains("There is user data available")) << log.Joined();
        EXPECT_FALSE(log.Contains("Game will be RESET")) << log.Joined();
    }
}

TEST(CommandLineTest, ParsesOptionsAndRejectsBadOnes) {
    std::string out;
    std::string err;
    const auto good = app::ParseCommandLine({"gorvane", "--headless", "--seconds", "2.5", "--seed", "9",
                                             "--data-dir", "/tmp/d", "--config", "c.json"},
                                            out, err);
    ASSERT_TRUE(good.options);
    EXPECT_TRUE(good.options->headless);
    EXPECT_DOUBLE_EQ(*good.options->seconds, 2.5);
    EXPECT_EQ(*good.options->seed, 9u);
    EXPECT_EQ(*good.options->dataDir, "/tmp/d");
    EXPECT_EQ(*good.options->config, "c.json");

    struct Case {
        std::vector<std::string> args;
    };
    for (const Case& bad : {Case{{"gorvane", "--no-such-option"}}, Case{{"gorvane", "--seconds", "-1"}},
                            Case{{"gorvane", "--seconds", "soon"}}, Case{{"gorvane", "--seed"}}}) {
        err.clear();
        const auto parsed = app::ParseCommandLine(bad.args, out, err);
        EXPECT_FALSE(parsed.options) << bad.args.back();
        EXPECT_NE(parsed.exitCode, 0) << bad.args.back();
        EXPECT_FALSE(err.empty()) << bad.args.back();
    }
}

}  // namespace
