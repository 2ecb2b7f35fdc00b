/*
 * Checks how DeploymentConfig finds, validates and protects its settings, above all the secure
 * keys. Load takes an optional config file, which the environment variable can name instead, and a
 * data folder; without configured keys it uses the ones kept in that folder or makes them. A
 * fingerprint beside the key file ties saved progress to its keys, so with progress present a load
 * with missing, damaged or different keys must fail and change nothing. Without progress, damaged
 * files are replaced. FromText parses text alone and makes no keys.
 */
#include "platform/config/DeploymentConfig.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "platform/engine/Log.hpp"
#include "platform/text/Json.hpp"
#include "tests/support/TempFolder.hpp"

namespace platform {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// A JSON array to be spliced in after "secureKeys". Five is the smallest number of keys the loader
// accepts.
const char* kFiveKeys =
    R"(["key-one-SECRET","key-two-SECRET","key-three-SECRET","key-four-SECRET","key-five-SECRET"])";

// The config file and the data folder are kept in separate temporary folders, so a test can list
// the data folder and find only what Load made there.
class DeploymentConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* old = std::getenv(DeploymentConfig::kEnvironmentVariable)) {
            savedEnv_ = old;
        }
        // A variable set on the developer's machine would otherwise supply a config file to each
        // Load that is given none.
        unsetenv(DeploymentConfig::kEnvironmentVariable);
    }
    void TearDown() override {
        if (savedEnv_) {
            setenv(DeploymentConfig::kEnvironmentVariable, savedEnv_->c_str(), 1);
        } else {
            unsetenv(DeploymentConfig::kEnvironmentVariable);
        }
    }

    // The path is the same on each call, so a second call in one test overwrites the first file.
    // Tests that expect an error message build the same "deploy.json" path.
    std::filesystem::path WriteConfig(std::string_view text) const {
        const std::filesystem::path path = folder / "deploy.json";
        WriteBytes(path, text);
        return path;
    }

    // The message of the ConfigError that loading `text` gives, with every log line of the attempt.
    std::string ErrorOf(std::string_view text, std::string* logLines = nullptr) const {
        ScopedLogCapture log;
        // Returned when loading succeeds, so a missing error shows up as a failed comparison.
        std::string message = "no error";
        try {
            DeploymentConfig::Load(WriteConfig(text), data.Path());
        } catch (const ConfigError& error) {
            message = error.what();
        }
        if (logLines != nullptr) {
            *logLines = log.Joined();
        }
        return message;
    }

    TempFolder folder;
    TempFolder data;

  private:
    std::optional<std::string> savedEnv_;
};

TEST_F(DeploymentConfigTest, KeysAreMadeOncePrivateAndReused) {
    ScopedLogCapture log;
    // The file must be private by itself, not by the umask.
    const mode_t oldMask = umask(0);
    const DeploymentConfig first = DeploymentConfig::Load(std::nullopt, data.Path());
    // The umask belongs to the whole process, so it is put back before anything else creates
    // files.
    umask(oldMask);
    const std::filesystem::path keyFile = data / "secure-keys.json";

    ASSERT_EQ(first.SecureKeys().size(), 5u);
    const std::regex hex32("[0-9a-f]{32}");
    for (const std::string& key : first.SecureKeys()) {
        // The message leaves out the key itself, so that a failure does not print it.
        EXPECT_TRUE(std::regex_match(key, hex32)) << "a key is not 32 hex digits";
        EXPECT_FALSE(log.Contains(key)) << "a key was logged";
    }
    EXPECT_NE(first.SecureKeys()[0], first.SecureKeys()[1]);
    // Only the key file and the keys' fingerprint are left in the folder, both private, no temporary.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
        names.push_back(entry.path().filename().string());
        struct stat info {};
        ASSERT_EQ(stat(entry.path().c_str(), &info), 0);
        // The mask drops the file type bits; 0600 means read and write for the owner and nothing
        // for anyone else.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << names.back();
    }
    // directory_iterator gives entries in no fixed order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"secure-keys.fingerprint", "secure-keys.json"}));
    const std::string fingerprint = ReadBytes(data / "secure-keys.fingerprint");
    // 64 hex digits and a newline, 65 bytes in all.
    EXPECT_TRUE(std::regex_match(fingerprint, std::regex("[0-9a-f]{64}\n"))) << fingerprint;

    const std::string kept = ReadBytes(keyFile);
    const DeploymentConfig second = DeploymentConfig::Load(std::nullopt, data.Path());
    EXPECT_EQ(second.SecureKeys(), first.SecureKeys());
    // The second load must read the key file, not write it again, so the bytes are compared as
    // well as the keys.
    EXPECT_EQ(ReadBytes(keyFile), kept);
}

TEST_F(DeploymentConfigTest, ConfigFileKeysWinOverTheKeptOnes) {
    const DeploymentConfig made = DeploymentConfig::Load(std::nullopt, data.Path());
    const std::string kept = ReadBytes(data / "secure-keys.json");

    // Other keys than the kept ones are accepted here because the folder holds no saved progress.
    // With prefs.sqlite present the same load is refused, as the SavedProgressTest cases show.
    const DeploymentConfig configured =
        DeploymentConfig::Load(WriteConfig(std::string(R"({"secureKeys":)") + kFiveKeys + "}"), data.Path());
    ASSERT_EQ(configured.SecureKeys().size(), 5u);
    EXPECT_EQ(configured.SecureKeys()[0], "key-one-SECRET");
    EXPECT_EQ(configured.SecureKeys()[4], "key-five-SECRET");
    // Configured keys take precedence but do not replace the kept file.
    EXPECT_EQ(ReadBytes(data / "secure-keys.json"), kept);
}

TEST_F(DeploymentConfigTest, ConfiguredKeysMakeNoKeyFile) {
    DeploymentConfig::Load(WriteConfig(std::string(R"({"secureKeys":)") + kFiveKeys + "}"), data.Path());
    EXPECT_FALSE(std::filesystem::exists(data / "secure-keys.json"));
}

TEST_F(DeploymentConfigTest, ReadsEveryMember) {
    const DeploymentConfig config =
        DeploymentConfig::Load(WriteConfig(std::string(R"({"secureKeys":)") + kFiveKeys + R"(,
            "adPublisherId": "pub-123",
            "gamesService": {"leaderboard_best_scores": "LB1", "achievement_first_climb": "A1"},
            "links": {"website": "https://example.org", "storePage": "https://store.example.org/g"}})"),
                               data.Path());
    EXPECT_EQ(config.AdPublisherId(), "pub-123");
    EXPECT_EQ(config.GamesServiceId("leaderboard_best_scores"), "LB1");
    EXPECT_EQ(config.GamesServiceId("achievement_first_climb"), "A1");
    // An identifier or link that the file does not list gives nullopt, not an error.
    EXPECT_EQ(config.GamesServiceId("achievement_other"), std::nullopt);
    EXPECT_EQ(config.Link("website"), "https://example.org");
    EXPECT_EQ(config.Link("storePage"), "https://store.example.org/g");
    EXPECT_EQ(config.Link("twitter"), std::nullopt);
}

TEST_F(DeploymentConfigTest, OptionalMembersMayBeAbsent) {
    const DeploymentConfig config = DeploymentConfig::Load(WriteConfig("{}"), data.Path());
    // The file has no keys, so these five were made in the data folder. An absent publisher id
    // reads as an empty text, while the other lookups give nullopt.
    EXPECT_EQ(config.SecureKeys().size(), 5u);
    EXPECT_EQ(config.AdPublisherId(), "");
    EXPECT_EQ(config.GamesServiceId("leaderboard_best_scores"), std::nullopt);
    EXPECT_EQ(config.Link("website"), std::nullopt);
    EXPECT_EQ(config.DeviceTypeSetting(), std::nullopt);
    EXPECT_FALSE(config.GamesServiceSignedOut());
}

TEST_F(DeploymentConfigTest, TheDeviceCanPoseAsAHandheldAndTheGamesServiceStartSignedOut) {
    // The second argument is a name for the text's source. No data folder is involved.
    const DeploymentConfig handheld =
        DeploymentConfig::FromText(R"({"deviceType":"handheld","gamesServiceSignedOut":true})", "inline");
    EXPECT_EQ(handheld.DeviceTypeSetting(), DeviceType::Handheld);
    EXPECT_TRUE(handheld.GamesServiceSignedOut());
    EXPECT_EQ(DeploymentConfig::FromText(R"({"deviceType":"desktop"})", "inline").DeviceTypeSetting(),
              DeviceType::Desktop);
}

TEST_F(DeploymentConfigTest, EnvironmentNamesTheFileWhenTheCommandLineDoesNot) {
    const std::filesystem::path file = WriteConfig(std::string(R"({"secureKeys":)") + kFiveKeys + "}");
    setenv(DeploymentConfig::kEnvironmentVariable, file.c_str(), 1);
    EXPECT_EQ(DeploymentConfig::Load(std::nullopt, data.Path()).SecureKeys()[0], "key-one-SECRET");

    const std::filesystem::path other = folder / "other.json";
    WriteBytes(other, R"({"adPublisherId":"cli"})");
    // The variable still names the first file, so reading "cli" shows that an explicit path wins
    // over it.
    EXPECT_EQ(DeploymentConfig::Load(other, data.Path()).AdPublisherId(), "cli");
}

TEST_F(DeploymentConfigTest, BadFilesGiveClearErrorsNamingTheFile) {
    const std::string file = (folder / "deploy.json").string();
    struct Case {
        const char* text;
        std::string message;
    };
    // Keys are counted from 1 in the messages: the empty text at index 2 is reported as secure key
    // 3. Type errors name the member at fault, and for a nested one both the object and the
    // member.
    const Case cases[] = {
        {R"({"secureKeys":["a","b","c"]})",
         "the config file " + file + " needs at least 5 secure keys, found 3"},
        {R"({"secureKeys":[]})", "the config file " + file + " needs at least 5 secure keys, found 0"},
        {R"({"secureKeys":"abcde"})",
         "the config file " + file + ": \"secureKeys\" must be an array of texts"},
        {R"({"secureKeys":["a","b","","d","e"]})",
         "the config file " + file + ": secure key 3 must be a non-empty text"},
        {R"({"secureKeys":["a","b","c","d",5]})",
         "the config file " + file + ": secure key 5 must be a non-empty text"},
        {R"({"adPublisherId":12})", "the config file " + file + ": \"adPublisherId\" must be a text"},
        {R"({"gamesService":["x"]})",
         "the config file " + file + ": \"gamesService\" must be an object of texts"},
        {R"({"links":{"website":1}})",
         "the config file " + file + ": \"links\" member \"website\" must be a text"},
        {R"({"deviceType":"phone"})",
         "the config file " + file + ": \"deviceType\" must be \"handheld\" or \"desktop\""},
        {R"({"gamesServiceSignedOut":"yes"})",
         "the config file " + file + ": \"gamesServiceSignedOut\" must be true or false"},
        {R"([1,2])", "the config file " + file + " must hold a JSON object"},
        {"", "the config file " + file + " is not valid JSON (error at byte 1)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf(c.text), c.message) << c.text;
    }
    // rfind with position 0 matches only at the start, so this is a prefix check. The byte
    // position that follows is left open.
    EXPECT_EQ(ErrorOf(R"({"secureKeys": [)").rfind("the config file " + file + " is not valid JSON", 0), 0u);
}

TEST_F(DeploymentConfigTest, UnreadableFileIsAnError) {
    const std::filesystem::path missing = folder / "missing.json";
    try {
        DeploymentConfig::Load(missing, data.Path());
        // Without this, a load that succeeds would skip the catch block and the test would pass
        // with nothing checked.
        FAIL() << "no error";
    } catch (const ConfigError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "cannot read the config file " + missing.string() + ": No such file or directory");
    }
    // A folder in place of the file must fail as well; the wording of that error is left open.
    EXPECT_THROW(DeploymentConfig::Load(folder.Path(), data.Path()), ConfigError);
}

TEST_F(DeploymentConfigTest, KeysNeverAppearInErrorsOrLogs) {
    // The first text is valid JSON with too few keys. The next two are malformed next to a key,
    // where a parser's message could quote the nearby input. In the last one a key is the name of
    // an object's member.
    const char* texts[] = {
        R"({"secureKeys":["key-one-SECRET","key-two-SECRET"]})",
        R"({"secureKeys":["key-one-SECRET","key-two-SECRET","key-three-SECRET" "key-four-SECRET"]})",
        R"({"secureKeys":["key-one-SECRET","key-two-SECRET",key-three-SECRET]})",
        R"({"secureKeys":["key-one-SECRET",{"key-two-SECRET":1}]})",
    };
    for (const char* text : texts) {
        std::string logLines;
        const std::string message = ErrorOf(text, &logLines);
        EXPECT_NE(message, "no error") << text;
        EXPECT_EQ(message.find("SECRET"), std::string::npos) << message;
        EXPECT_EQ(logLines.find("SECRET"), std::string::npos) << logLines;
    }
}

TEST_F(DeploymentConfigTest, UnknownMembersAreReportedAndIgnored) {
    ScopedLogCapture log;
    const DeploymentConfig config =
        DeploymentConfig::Load(WriteConfig(R"({"secureKey":["x"]})"), data.Path());
    // The misspelled member supplies no keys, so five were generated. The log line is what tells
    // the operator that the setting had no effect.
    EXPECT_EQ(config.SecureKeys().size(), 5u);
    EXPECT_TRUE(log.Contains("unknown member \"secureKey\""));
}

TEST_F(DeploymentConfigTest, DamagedKeyFileIsKeptAsideAndReplaced) {
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "garbage"},
        {"too few keys", R"({"secureKeys":["a","b"]})"},
        {"no keys", "{}"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // Each case needs its own folder, so that the file put aside is numbered 1 every time.
        TempFolder here;
        WriteBytes(here / "secure-keys.json", text);
        ScopedLogCapture log;
        const DeploymentConfig config = DeploymentConfig::Load(std::nullopt, here.Path());
        EXPECT_EQ(config.SecureKeys().size(), 5u);
        EXPECT_EQ(ReadBytes(here / "secure-keys.json.damaged-1"), text);
        EXPECT_TRUE(log.Contains("secure-keys.json.damaged-1")) << log.Joined();
        // A second load gives the same keys, so the replacements were stored and not just held in
        // memory.
        EXPECT_EQ(DeploymentConfig::Load(std::nullopt, here.Path()).SecureKeys(), config.SecureKeys());
    }
}

// A data folder with saved progress, made by a first start with generated keys.
class SavedProgressTest : public DeploymentConfigTest {
  protected:
    void SetUp() override {
        DeploymentConfigTest::SetUp();
        // The keys are made while the folder is still empty. Once prefs.sqlite is there, a load
        // without the key file is refused, as the tests below show.
        keys = DeploymentConfig::Load(std::nullopt, data.Path()).SecureKeys();
        // The content is no real database; the tests need the file to exist and to stay unchanged.
        WriteBytes(data / "prefs.sqlite", "the player's progress");
        keyFileText = ReadBytes(data / "secure-keys.json");
        fingerprint = ReadBytes(data / "secure-keys.fingerprint");
    }

    // The message of the ConfigError that loading gives; the folder must be left as it was.
    std::string StartError(std::optional<std::filesystem::path> config = std::nullopt) const {
        ScopedLogCapture log;
        std::string message = "no error";
        try {
            DeploymentConfig::Load(std::move(config), data.Path());
        } catch (const ConfigError& error) {
            message = error.what();
        }
        for (const std::string& key : keys) {
            EXPECT_EQ(message.find(key), std::string::npos) << "a key is in the message";
            EXPECT_FALSE(log.Contains(key)) << "a key was logged";
        }
        EXPECT_EQ(ReadBytes(data / "prefs.sqlite"), "the player's progress");
        // Compared with the member, not with the file's state before the call. A test that alters
        // the fingerprint file must update the member first.
        EXPECT_EQ(ReadBytes(data / "secure-keys.fingerprint"), fingerprint);
        EXPECT_FALSE(std::filesystem::exists(data / "secure-keys.json.damaged-1"));
        return message;
    }

    std::vector<std::string> keys;
    std::string keyFileText;
    std::string fingerprint;
};

TEST_F(SavedProgressTest, AMissingOrUnusableKeyFileStopsTheStartAndPuttingItBackUndoesIt) {
    const std::filesystem::path keyFile = data / "secure-keys.json";
    // nullopt means that there is no key file at all; a text is the file's whole content. Without
    // saved progress, the same kinds of damage lead to new keys instead of an error.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"missing", std::nullopt},
        {"empty", ""},
        {"not json", "garbage"},
        {"keys of the wrong type", R"({"secureKeys":"abc"})"},
        {"too few keys", R"({"secureKeys":["a","b"]})"},
        {"no keys", "{}"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove(keyFile);
        if (text) {
            WriteBytes(keyFile, *text);
        }
        const std::string message = StartError();
        EXPECT_NE(message.find(keyFile.string()), std::string::npos) << message;
        EXPECT_NE(message.find("saved progress in " + data.Path().string()), std::string::npos) << message;
        if (text) {
            EXPECT_EQ(ReadBytes(keyFile), *text) << "the key file was changed";
        } else {
            EXPECT_FALSE(std::filesystem::exists(keyFile)) << "keys were made over saved progress";
        }

        // Restoring the original bytes must be enough for a normal start, which shows that the
        // refused one left nothing behind that blocks it. It also readies the folder for the next
        // case.
        WriteBytes(keyFile, keyFileText);
        EXPECT_EQ(DeploymentConfig::Load(std::nullopt, data.Path()).SecureKeys(), keys);
    }
}

TEST_F(SavedProgressTest, OtherKeysThanTheOnesThatProtectedTheProgressStopTheStart) {
    const std::string configured = std::string(R"({"secureKeys":)") + kFiveKeys + "}";
    // These keys are valid in form and number; they are refused because they do not match the
    // stored fingerprint.
    const std::string message = StartError(WriteConfig(configured));
    EXPECT_NE(message.find("the secure keys of the config file"), std::string::npos) << message;
    EXPECT_NE(message.find("are not the ones that protected the saved progress"), std::string::npos);

    // Another valid key file put in place of the kept one is refused the same way.
    WriteBytes(data / "secure-keys.json", configured);
    EXPECT_NE(StartError().find("the secure keys of the key file"), std::string::npos);

    // The keys that made the progress, given by a deployment file, are accepted.
    WriteBytes(data / "secure-keys.json", keyFileText);
    platform::Json same = platform::Json::object();
    same["secureKeys"] = keys;
    // What counts is the keys themselves, not where they come from: the same five pass when a
    // config file supplies them.
    EXPECT_EQ(DeploymentConfig::Load(WriteConfig(ToCompactText(same)), data.Path()).SecureKeys(), keys);
}

TEST_F(SavedProgressTest, AFolderFromBeforeFingerprintsKeepsWorkingAndIsGuardedFromThenOn) {
    std::filesystem::remove(data / "secure-keys.fingerprint");
    EXPECT_EQ(DeploymentConfig::Load(std::nullopt, data.Path()).SecureKeys(), keys);
    // The load accepts the kept keys without a fingerprint and writes one. It has the same bytes
    // as the removed one, so it depends on the keys alone.
    EXPECT_EQ(ReadBytes(data / "secure-keys.fingerprint"), fingerprint);
    // With the fingerprint back in place, other keys are refused again.
    EXPECT_NE(StartError(WriteConfig(std::string(R"({"secureKeys":)") + kFiveKeys + "}")), "no error");
}

TEST_F(SavedProgressTest, ADamagedFingerprintStopsTheStartUnlessThereIsNoProgress) {
    WriteBytes(data / "secure-keys.fingerprint", "not a digest");
    // StartError compares the file with this member, so it has to hold the damaged text too.
    fingerprint = "not a digest";
    const std::string message = StartError();
    EXPECT_NE(message.find("secure-keys.fingerprint (damaged)"), std::string::npos) << message;

    std::filesystem::remove(data / "prefs.sqlite");
    EXPECT_EQ(DeploymentConfig::Load(std::nullopt, data.Path()).SecureKeys(), keys);
    // With no progress to protect, the damaged fingerprint is replaced by a proper one of 64
    // digits and a newline.
    EXPECT_EQ(ReadBytes(data / "secure-keys.fingerprint").size(), 65u);
}

TEST_F(DeploymentConfigTest, FromTextWithoutKeysLeavesTheListEmpty) {
    // A null publisher id counts as absent, whereas a number there is an error. FromText leaves
    // the key list empty, where Load would fill it from the data folder.
    const DeploymentConfig config = DeploymentConfig::FromText(R"({"adPublisherId":null})", "inline");
    EXPECT_TRUE(config.SecureKeys().empty());
    EXPECT_EQ(config.AdPublisherId(), "");
    EXPECT_THROW(DeploymentConfig::FromText("{", "inline"), ConfigError);
}

}  // namespace
}  // namespace platform
