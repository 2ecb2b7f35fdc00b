/*
 * Drives PersistentDataManager through first launches, restarts, damaged data and updates,
 * covering settings, missions and cloth colours. A typical test loads the manager, changes
 * something through it or directly in the store, loads again, and compares the public lists, the
 * stored entries and the log with defaults or kept values. Writes through SecurePlayerPrefs with
 * the expected index keep the check valid, whereas plain platform::PlayerPrefs writes leave it
 * stale; the damage cases are built on that difference. One fixture calls InitMissions directly on
 * an emptied store to test the merge by itself.
 */
#include "game/savedata/PersistentDataManager.hpp"

#include "game/core/OptionsManager.hpp"
#include "game/models/Constants.hpp"
#include "game/savedata/MissionCatalogue.hpp"
#include "game/savedata/SecurePlayerPrefs.hpp"
#include "platform/engine/Log.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/Json.hpp"
#include "tests/game/savedata/SaveDataScene.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const std::string kSound(Constants::SETTINGS_IDS_SOUND);
const std::string kMusic(Constants::SETTINGS_IDS_MUSIC);
const std::string kHelpSigns(Constants::SETTINGS_IDS_HELP_SIGNS);
const std::string kDebugger(Constants::SETTINGS_IDS_DEBUGGER);
const std::string kFirstMission = "ZIBBET_MISSIONS_IDS_10_ACORNS";

// Order matters. The lists are compared element by element and tests index into them: [1] is
// music, [5] is the help signs and the last entry is the debugger.
const std::vector<std::string> kSettingIds = {
    "ZIBBET_SETTINGS_IDS_SOUND",    "ZIBBET_SETTINGS_IDS_MUSIC",    "ZIBBET_SETTINGS_IDS_VIBRATION",
    "ZIBBET_SETTINGS_IDS_BATTERY",  "ZIBBET_SETTINGS_IDS_GRAPHICS", "ZIBBET_SETTINGS_IDS_HELP_SIGNS",
    "ZIBBET_SETTINGS_IDS_TUTORIAL", "ZIBBET_SETTINGS_IDS_DEBUGGER",
};

// Compared as text, so the member order and the lack of spaces count as well as the values.
const char* kDefaultSoundJson =
    R"({"itemID":"ZIBBET_SETTINGS_IDS_SOUND","titleKey":"options_sound","iconPath":"Options Icons/Sound","active":true})";
const char* kSoundOffJson =
    R"({"itemID":"ZIBBET_SETTINGS_IDS_SOUND","titleKey":"options_sound","iconPath":"Options Icons/Sound","active":false})";

// Takes settings and missions alike, since both carry an itemID, and keeps the record order so
// that the result can be compared directly with a stored id list.
std::vector<std::string> Ids(const auto& records) {
    std::vector<std::string> ids;
    for (const auto& record : records) {
        ids.push_back(record.itemID);
    }
    return ids;
}

std::vector<std::string> StoredIdList(std::string_view key) {
    return platform::ParseJson(platform::PlayerPrefs::GetString(key)).get<std::vector<std::string>>();
}

// Looks the setting up by id rather than position. A missing entry is reported as a failure,
// because the returned false alone would satisfy the tests that expect sound to be off.
bool SoundActive(const PersistentDataManager& data) {
    for (const auto& option : data.AvailableSettings) {
        if (option.itemID == kSound) {
            return option.active;
        }
    }
    ADD_FAILURE() << "no sound setting";
    return false;
}

// Checks both sides of the settings: the list in memory and the entries in the store. Battery is
// the one setting that starts inactive. The setup marker and version 5 must be written too, or the
// next start would not accept the stored settings as they are.
void ExpectDefaultSettings(const PersistentDataManager& data) {
    EXPECT_EQ(Ids(data.AvailableSettings), kSettingIds);
    for (const auto& option : data.AvailableSettings) {
        EXPECT_EQ(option.active, option.itemID != "ZIBBET_SETTINGS_IDS_BATTERY") << option.itemID;
    }
    EXPECT_EQ(platform::PlayerPrefs::GetString(kSound), kDefaultSoundJson);
    EXPECT_EQ(StoredIdList(Constants::KEYS_SETTINGS_AVAILABLE), kSettingIds);
    EXPECT_EQ(platform::PlayerPrefs::GetString(Constants::KEYS_SETTINGS_SETUP), "on");
    EXPECT_EQ(platform::PlayerPrefs::GetInt(Constants::KEYS_SETTINGS_VERSION), 5);
}

// The id list, the version and each record must all verify under index 3. Records are parsed back
// and compared as missions, so this helper does not depend on their exact text. The ASSERT leaves
// only this helper when it fails; the calling test carries on.
void ExpectFreshCatalogue(const PersistentDataManager& data) {
    const auto rows = MissionCatalogue::Rows();
    ASSERT_EQ(data.AvailableMissions, rows);
    EXPECT_EQ(StoredIdList(Constants::KEYS_MISSIONS_AVAILABLE), Ids(rows));
    EXPECT_TRUE(SecurePlayerPrefs::VerifyString(Constants::KEYS_MISSIONS_AVAILABLE, 3));
    EXPECT_TRUE(SecurePlayerPrefs::VerifyInt(Constants::KEYS_MISSIONS_VERSION, 3));
    EXPECT_EQ(SecurePlayerPrefs::GetInt(Constants::KEYS_MISSIONS_VERSION), 41);
    for (const auto& row : rows) {
        EXPECT_TRUE(SecurePlayerPrefs::VerifyString(row.itemID, 3)) << row.itemID;
        EXPECT_EQ(platform::ParseJson(SecurePlayerPrefs::GetString(row.itemID)).get<Models::Mission>(), row);
    }
}

using PersistentDataManagerTest = SaveDataScene;

// The capture starts before Load() so that it sees the start-up messages. Asking for exactly two
// lines also means that building the default settings and the catalogue adds no message of its own
// on an empty store.
TEST_F(PersistentDataManagerTest, FirstLaunchOnAnEmptyStore) {
    platform::ScopedLogCapture log;
    PersistentDataManager& data = Load();

    ASSERT_EQ(log.Lines().size(), 2u) << log.Joined();
    EXPECT_EQ(log.Lines()[0].text, "Database version below minimum, Game will be RESET");
    EXPECT_EQ(log.Lines()[1].text, "USER DATA IS LOST OR NOT FOUND");
    EXPECT_EQ(log.Lines()[1].level, platform::LogLevel::Error);

    ExpectDefaultSettings(data);
    EXPECT_EQ(data.AvailableSettings.back().iconPath, std::nullopt);
    EXPECT_EQ(platform::PlayerPrefs::Store().GetInt(Constants::SETTINGS_IDS_FPS_ANALYZER), 1);
    EXPECT_EQ(platform::PlayerPrefs::Store().GetInt(Constants::SETTINGS_IDS_ANALYZER_COUNT), 0);

    ExpectFreshCatalogue(data);
    // Pins the stored text of one mission, including member order and the type written as a name.
    // The catalogue helper would accept any text that parses to the same values.
    EXPECT_EQ(
        platform::PlayerPrefs::GetString(kFirstMission),
        R"({"itemID":"ZIBBET_MISSIONS_IDS_10_ACORNS","descriptionKey":"mission_10_acorns_row","level":1,)"
        R"("value":0,"maxValue":10,"type":"ACORNS","isActive":false,"persistent":false,"reset":false,)"
        R"("isCompleted":false})");
}

// Each change is made on a copy and handed to an update call, so the lists and the store learn of
// it only through that call. The single log line in the second run shows that neither a reset nor
// a rebuild was reported, and the value 7 shows that progress came from the store.
TEST_F(PersistentDataManagerTest, SecondStartUpReadsBackWithoutRebuilding) {
    {
        PersistentDataManager& data = Load();
        Models::SettingsOption sound = data.AvailableSettings.front();
        sound.active = false;
        data.UpdateSettings(sound);
        Models::Mission mission = data.AvailableMissions.front();
        mission.value = 7;
        mission.isActive = true;
        data.UpdateMissions(mission);
    }
    Reopen();
    platform::ScopedLogCapture log;
    PersistentDataManager& data = Load();

    ASSERT_EQ(log.Lines().size(), 1u) << log.Joined();
    EXPECT_EQ(log.Lines()[0].text, "There is user data available");
    EXPECT_EQ(log.Lines()[0].level, platform::LogLevel::Warning);
    EXPECT_FALSE(SoundActive(data));
    EXPECT_EQ(Ids(data.AvailableSettings), kSettingIds);
    ASSERT_EQ(data.AvailableMissions.size(), 52u);
    EXPECT_EQ(data.AvailableMissions.front().value, 7);
    EXPECT_TRUE(data.AvailableMissions.front().isActive);
}

// Value 7 is saved completely, then value 8 gets only its record written while the check entry
// stays behind. After reopening, the mission must read 7 again: a half-finished save falls back to
// the last complete one and must not be treated as damage that rebuilds the catalogue.
TEST_F(PersistentDataManagerTest, AMissionSaveCutShortLosesOnlyThatSaveAndNoProgress) {
    std::string id;
    {
        PersistentDataManager& data = Load();
        Models::Mission mission = data.AvailableMissions.front();
        id = mission.itemID;
        mission.value = 7;
        data.UpdateMissions(mission);
        // The record's own write goes through, its check entry's does not; the process then ends.
        RefuseWritesExceptTo(id);
        mission.value = 8;
        platform::ScopedLogCapture log;
        data.UpdateMissions(mission);
        EXPECT_EQ(data.AvailableMissions.front().value, 8) << "play goes on with the new value";
        // The scene and the store are closed while writes are still refused, so nothing done
        // during shutdown can complete the interrupted save. Calling AcceptWrites() any earlier
        // would weaken the test.
        scene.reset();
        platform::PlayerPrefs::Close();
    }
    AcceptWrites();
    Reopen();
    platform::ScopedLogCapture log;
    PersistentDataManager& data = Load();
    EXPECT_FALSE(log.Contains("catalogue rebuilt")) << log.Joined();
    EXPECT_FALSE(log.Contains("RESET")) << log.Joined();
    ASSERT_EQ(data.AvailableMissions.front().itemID, id);
    EXPECT_EQ(data.AvailableMissions.front().value, 7);
}

struct WipeCase {
    const char* name;
    std::function<void()> damageVersion;
    // googletest finds this overload through the argument's type and prints the case name instead
    // of the raw bytes of the struct.
    friend void PrintTo(const WipeCase& c, std::ostream* os) { *os << c.name; }
};

class PersistentDataManagerWipe : public SaveDataScene, public ::testing::WithParamInterface<WipeCase> {};

// Sound and mission progress are changed first so that defaults afterwards prove a reset. The
// player, high score and time entries are planted for the same reason and must be gone. The
// currency sits in a separate file, economy.sqlite, and must still read 500.
TEST_P(PersistentDataManagerWipe, RemovesEveryPreferenceButNotTheEconomy) {
    {
        PersistentDataManager& data = Load();
        Models::SettingsOption sound = data.AvailableSettings.front();
        sound.active = false;
        data.UpdateSettings(sound);
        Models::Mission mission = data.AvailableMissions.front();
        mission.value = 7;
        data.UpdateMissions(mission);
    }
    SecurePlayerPrefs::SetString(Constants::KEYS_PLAYER, R"({"level":3,"currentLevelStars":2})", 4);
    SecurePlayerPrefs::SetFloat(Constants::KEYS_HIGHSCORE, 120.5f);
    SecurePlayerPrefs::SetString(Constants::KEYS_TEMPORAL_CONTROL, "2024-01-01T00:00:00", 1);
    {
        // The block destroys this store object before the manager loads, so the test does not hold
        // the economy file open during the wipe.
        platform::KeyValueStore economy(folder / "economy.sqlite");
        economy.SetInt("ZIBBET_STORE_IDS_ACORN_CURRENCY", 500);
    }
    // Runs after everything else has been planted, and touches only the version entry. That entry
    // alone therefore has to be enough to cause the wipe.
    GetParam().damageVersion();

    Reopen();
    platform::ScopedLogCapture log;
    PersistentDataManager& data = Load();

    EXPECT_TRUE(log.Contains("Database version below minimum, Game will be RESET"));
    EXPECT_TRUE(log.Contains("USER DATA IS LOST OR NOT FOUND"));
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(Constants::KEYS_PLAYER));
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(Constants::KEYS_HIGHSCORE));
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(Constants::KEYS_TEMPORAL_CONTROL));
    ExpectDefaultSettings(data);
    ExpectFreshCatalogue(data);

    platform::KeyValueStore economy(folder / "economy.sqlite");
    EXPECT_EQ(economy.GetInt("ZIBBET_STORE_IDS_ACORN_CURRENCY"), 500);
}

// Version 40 has a valid check but is one below the current 41. The edited 45 is higher than 41,
// so only its stale check can reject it. The third case holds the right number under index 0
// instead of 3, and the last has no version at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, PersistentDataManagerWipe,
    ::testing::Values(
        WipeCase{"Version40", [] { SecurePlayerPrefs::SetInt(Constants::KEYS_MISSIONS_VERSION, 40, 3); }},
        WipeCase{"EditedVersion",
                 [] { platform::PlayerPrefs::SetInt(Constants::KEYS_MISSIONS_VERSION, 45); }},
        WipeCase{"VersionOfOtherIndex",
                 [] {
                     // Removing the index 3 entry first leaves 41 verifiable under index 0 only;
                     // otherwise the old check would still match the same number.
                     SecurePlayerPrefs::DeleteSecureKey(Constants::KEYS_MISSIONS_VERSION, 3);
                     SecurePlayerPrefs::SetInt(Constants::KEYS_MISSIONS_VERSION, 41, 0);
                 }},
        WipeCase{"MissingVersion",
                 [] { SecurePlayerPrefs::DeleteSecureKey(Constants::KEYS_MISSIONS_VERSION, 3); }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Version 4 is one behind, which asks for a top-up and not a reset. The stored sound choice has to
// survive, the two deleted records have to come back with their defaults, and the id list has to
// grow from one entry to all eight.
TEST_F(PersistentDataManagerTest, SettingsTopUpKeepsStoredChoices) {
    Load();
    SecurePlayerPrefs::SetInt(Constants::KEYS_SETTINGS_VERSION, 4);
    SecurePlayerPrefs::SetString(kSound, kSoundOffJson);
    platform::PlayerPrefs::DeleteKey(kHelpSigns);
    platform::PlayerPrefs::DeleteKey(kDebugger);
    SecurePlayerPrefs::SetString(Constants::KEYS_SETTINGS_AVAILABLE, R"(["ZIBBET_SETTINGS_IDS_SOUND"])");
    // A first launch stores 1 and 0 for these two entries. Planting false and 3 makes it visible
    // if the top-up writes them again.
    SecurePlayerPrefs::SetBoolean(Constants::SETTINGS_IDS_FPS_ANALYZER, false);
    SecurePlayerPrefs::SetInt(Constants::SETTINGS_IDS_ANALYZER_COUNT, 3);

    PersistentDataManager& data = Load();

    EXPECT_EQ(Ids(data.AvailableSettings), kSettingIds);
    EXPECT_FALSE(SoundActive(data));
    EXPECT_EQ(platform::PlayerPrefs::GetString(kSound), kSoundOffJson);
    EXPECT_TRUE(platform::PlayerPrefs::HasKey(kHelpSigns));
    EXPECT_TRUE(platform::PlayerPrefs::HasKey(kDebugger));
    EXPECT_TRUE(data.AvailableSettings[5].active);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(Constants::KEYS_SETTINGS_VERSION), 5);
    EXPECT_EQ(StoredIdList(Constants::KEYS_SETTINGS_AVAILABLE), kSettingIds);
    // The frame-rate check is left as it was.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(Constants::SETTINGS_IDS_FPS_ANALYZER), 0);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(Constants::SETTINGS_IDS_ANALYZER_COUNT), 3);
}

// The marker is compared with its case, so "On" does not count as "on". The version is still 5
// here, and sound is switched off beforehand so that a reset can be told from settings that were
// simply kept.
TEST_F(PersistentDataManagerTest, SetupMarkerOfAnotherCaseResetsSettings) {
    Load();
    SecurePlayerPrefs::SetString(kSound, kSoundOffJson);
    SecurePlayerPrefs::SetString(Constants::KEYS_SETTINGS_SETUP, "On");

    ExpectDefaultSettings(Load());
}

struct GarbleCase {
    const char* name;
    std::function<void()> garble;
    friend void PrintTo(const GarbleCase& c, std::ostream* os) { *os << c.name; }
};

class PersistentDataManagerGarbledSettings : public SaveDataScene,
                                             public ::testing::WithParamInterface<GarbleCase> {};

// Music is switched off in a well-formed record before the damage is done elsewhere. It must end
// up active again, which shows that one bad record or a bad list resets the whole set and not just
// the broken entry.
TEST_P(PersistentDataManagerGarbledSettings, EndInDefaults) {
    Load();
    SecurePlayerPrefs::SetString(kMusic,
                                 R"({"itemID":"ZIBBET_SETTINGS_IDS_MUSIC","titleKey":"options_music",)"
                                 R"("iconPath":"Options Icons/Music","active":false})");
    GetParam().garble();
    platform::ScopedLogCapture log;
    PersistentDataManager& data = Load();

    ExpectDefaultSettings(data);
    EXPECT_TRUE(data.AvailableSettings[1].active);
    bool warned = false;
    // Level and word have to occur on the same line; a warning about something else, or a mention
    // of settings at another level, is not enough.
    for (const auto& line : log.Lines()) {
        warned = warned || (line.level == platform::LogLevel::Warning &&
                            line.text.find("setting") != std::string::npos);
    }
    EXPECT_TRUE(warned) << log.Joined();
}

// Some cases are valid JSON and still count as damage: a record whose itemID differs from its key,
// an object where the list should be, a list of numbers. The version stays at 5 throughout, so a
// missing record or a short list leads to defaults here, while the same gaps under version 4 are
// filled in and stored choices kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, PersistentDataManagerGarbledSettings,
    ::testing::Values(
        GarbleCase{"RecordNotJson", [] { SecurePlayerPrefs::SetString(kSound, "{\"itemID\":"); }},
        GarbleCase{"RecordWrongShape", [] { SecurePlayerPrefs::SetString(kSound, R"({"itemID":"x"})"); }},
        GarbleCase{"RecordOfAnotherId",
                   [] { SecurePlayerPrefs::SetString(kSound, platform::PlayerPrefs::GetString(kMusic)); }},
        GarbleCase{"RecordMissing", [] { platform::PlayerPrefs::DeleteKey(kSound); }},
        GarbleCase{"ListNotJson",
                   [] { SecurePlayerPrefs::SetString(Constants::KEYS_SETTINGS_AVAILABLE, "[\"ZIBBET"); }},
        GarbleCase{"ListNotAnArray",
                   [] { SecurePlayerPrefs::SetString(Constants::KEYS_SETTINGS_AVAILABLE, R"({"a":1})"); }},
        GarbleCase{"ListOfNumbers",
                   [] { SecurePlayerPrefs::SetString(Constants::KEYS_SETTINGS_AVAILABLE, "[1,2]"); }},
        GarbleCase{"ListLacksASetting",
                   [] {
                       SecurePlayerPrefs::SetString(Constants::KEYS_SETTINGS_AVAILABLE,
                                                    R"(["ZIBBET_SETTINGS_IDS_MUSIC"])");
                   }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

class PersistentDataManagerDamagedMissions : public SaveDataScene,
                                             public ::testing::WithParamInterface<GarbleCase> {};

// Progress is put on the second mission while the damage hits the first record or the id list. A
// fresh catalogue afterwards means that a single bad entry costs the progress of every mission,
// with "catalogue rebuilt" in the log.
TEST_P(PersistentDataManagerDamagedMissions, RebuildTheCatalogue) {
    {
        PersistentDataManager& data = Load();
        Models::Mission mission = data.AvailableMissions[1];
        mission.value = 5;
        data.UpdateMissions(mission);
    }
    GetParam().garble();
    platform::ScopedLogCapture log;
    PersistentDataManager& data = Load();

    ExpectFreshCatalogue(data);
    EXPECT_TRUE(log.Contains("catalogue rebuilt")) << log.Joined();
}

// Apart from the failed check, these cases write with index 3, so verification passes and the
// content itself has to be found unusable.
INSTANTIATE_TEST_SUITE_P(
    Cases, PersistentDataManagerDamagedMissions,
    ::testing::Values(
        GarbleCase{"RecordNotJson", [] { SecurePlayerPrefs::SetString(kFirstMission, "{oops", 3); }},
        GarbleCase{"RecordWrongShape",
                   [] { SecurePlayerPrefs::SetString(kFirstMission, R"({"itemID":"x","level":1})", 3); }},
        GarbleCase{"RecordFailsCheck",
                   [] {
                       // JSON allows trailing white space, so the record still parses to the same
                       // mission. Only the check, now out of step with the text, can reject it.
                       platform::PlayerPrefs::SetString(
                           kFirstMission, std::string(platform::PlayerPrefs::GetString(kFirstMission)) + " ");
                   }},
        GarbleCase{"ListNotJson",
                   [] { SecurePlayerPrefs::SetString(Constants::KEYS_MISSIONS_AVAILABLE, "[", 3); }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The scene goes first and the store is closed next, so that nothing is using the file when it is
// overwritten. Opening the garbage must still give a usable store, as the load has to write and
// read back all the defaults.
TEST_F(PersistentDataManagerTest, DamagedStoreFileEndsInDefaults) {
    Load();
    scene.reset();
    platform::PlayerPrefs::Close();
    // SQLite keeps recent writes in these side files. Left in place, they could bring old pages
    // back and hide the damage. Removing a file that does not exist is no error here.
    std::filesystem::remove(folder / "prefs.sqlite-wal");
    std::filesystem::remove(folder / "prefs.sqlite-shm");
    {
        // Truncation discards the old database, and the end of the block flushes and closes the
        // stream before the store is opened again.
        std::ofstream garbage(PrefsPath(), std::ios::binary | std::ios::trunc);
        garbage << "this is not a database, just bytes \x01\x02\x03";
    }
    platform::PlayerPrefs::Open(PrefsPath());

    PersistentDataManager& data = Load();
    ExpectDefaultSettings(data);
    ExpectFreshCatalogue(data);
}

// Copies of both lists and the entry count are taken first, so any partial effect of a rejected
// update would show. The calls sit in try blocks because the message matters as well as the type,
// and ADD_FAILURE is reached only if no exception was thrown.
TEST_F(PersistentDataManagerTest, UpdatesOfUnknownIdsThrowAndStoreNothing) {
    PersistentDataManager& data = Load();
    const int entries = platform::PlayerPrefs::Store().Count();
    const auto settings = data.AvailableSettings;
    const auto missions = data.AvailableMissions;

    const Models::SettingsOption setting("ZIBBET_SETTINGS_IDS_NOPE", "t", std::nullopt, true);
    Models::Mission mission;
    mission.itemID = "ZIBBET_MISSIONS_IDS_NOPE";
    try {
        data.UpdateSettings(setting);
        ADD_FAILURE() << "expected std::logic_error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Setting not found");
    }
    try {
        data.UpdateMissions(mission);
        ADD_FAILURE() << "expected std::logic_error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Mission not found");
    }
    // Records without an id are ignored.
    data.UpdateSettings(Models::SettingsOption{});
    data.UpdateMissions(Models::Mission{});

    EXPECT_EQ(platform::PlayerPrefs::Store().Count(), entries);
    EXPECT_EQ(data.AvailableSettings, settings);
    EXPECT_EQ(data.AvailableMissions, missions);
}

// On the first run the map holds -1 for each of the 90 cloths while the store holds 0. On the next
// run the stored numbers are read back, so an untouched cloth shows 0 and the chosen colour 4
// stays. Values outside 0 to 6, or with a failing check, become 0.
TEST_F(PersistentDataManagerTest, ClothColourMap) {
    const std::string kept = "ZIBBET_STORE_IDS_CLOTH_BOY_CAP";
    const std::string highest = "ZIBBET_STORE_IDS_CLOTH_PIRATE_TRICORNE";
    const std::string tooHigh = "ZIBBET_STORE_IDS_CLOTH_AZTEC";
    const std::string negative = "ZIBBET_STORE_IDS_CLOTH_KIRBY_R";
    // The trailing space belongs to the id and must not be trimmed, since both the map lookup and
    // the storage key use it.
    const std::string edited = "ZIBBET_STORE_IDS_CLOTH_CLOWN_HAIR ";
    const auto key = [](const std::string& id) { return id + "_CLOTH_SUFFIX"; };
    {
        PersistentDataManager& data = LoadAndRunFirstFrame();
        ASSERT_EQ(data.ClothEquipedColorsMap.size(), 90u);
        for (const auto& [id, color] : data.ClothEquipedColorsMap) {
            EXPECT_EQ(color, -1) << id;
            EXPECT_EQ(platform::PlayerPrefs::Store().GetInt(key(id)), 0) << id;
            EXPECT_TRUE(SecurePlayerPrefs::VerifyInt(key(id), 2)) << id;
        }
        EXPECT_TRUE(SecurePlayerPrefs::VerifyString(Constants::KEYS_CLOTHS_SETUP, 2));
        EXPECT_EQ(SecurePlayerPrefs::GetString(Constants::KEYS_CLOTHS_SETUP), "setup");

        data.SetCustomClothColor(kept, 4);
        EXPECT_EQ(data.ClothEquipedColorsMap.at(kept), 4);
    }
    // 6 is the highest colour a stored cloth may hold (one past the longest palette); 7 is edited.
    SecurePlayerPrefs::SetInt(key(highest), 6, 2);
    SecurePlayerPrefs::SetInt(key(tooHigh), 7, 2);
    SecurePlayerPrefs::SetInt(key(negative), -1, 2);
    // Colour 3 lies within the range, so the stale check is the only reason for it to be replaced.
    platform::PlayerPrefs::SetInt(key(edited), 3);

    PersistentDataManager& data = LoadAndRunFirstFrame();
    ASSERT_EQ(data.ClothEquipedColorsMap.size(), 90u);
    EXPECT_EQ(data.ClothEquipedColorsMap.at(kept), 4);
    EXPECT_EQ(data.ClothEquipedColorsMap.at(highest), 6);
    EXPECT_EQ(platform::PlayerPrefs::Store().GetInt(key(highest)), 6);
    // The correction must reach the store too, with a new check under index 2; otherwise the same
    // entries would be rejected again at the next start.
    for (const std::string& id : {tooHigh, negative, edited}) {
        EXPECT_EQ(data.ClothEquipedColorsMap.at(id), 0) << id;
        EXPECT_EQ(platform::PlayerPrefs::Store().GetInt(key(id)), 0) << id;
        EXPECT_TRUE(SecurePlayerPrefs::VerifyInt(key(id), 2)) << id;
    }
    EXPECT_EQ(data.ClothEquipedColorsMap.at("ZIBBET_STORE_IDS_CLOTH_VANS_L"), 0);
}

// The plain write changes the marker but not its check. The outcome equals a first setup, -1 in
// the map and 0 in the store, so the saved colour 4 is lost along with the marker.
TEST_F(PersistentDataManagerTest, ClothMarkerFailingItsCheckResetsEveryColour) {
    {
        PersistentDataManager& data = LoadAndRunFirstFrame();
        data.SetCustomClothColor("ZIBBET_STORE_IDS_CLOTH_BOY_CAP", 4);
    }
    platform::PlayerPrefs::SetString(Constants::KEYS_CLOTHS_SETUP, "setup!");

    PersistentDataManager& data = LoadAndRunFirstFrame();
    EXPECT_EQ(data.ClothEquipedColorsMap.at("ZIBBET_STORE_IDS_CLOTH_BOY_CAP"), -1);
    EXPECT_EQ(platform::PlayerPrefs::Store().GetInt("ZIBBET_STORE_IDS_CLOTH_BOY_CAP_CLOTH_SUFFIX"), 0);
}

// The manager is loaded normally and the store is then emptied, so every entry found afterwards
// was written by the InitMissions call under test.
class PersistentDataManagerMerge : public SaveDataScene {
  protected:
    void SetUp() override {
        SaveDataScene::SetUp();
        data = &Load();
        platform::PlayerPrefs::DeleteAll();
    }
    // Not owned. It refers to the manager returned by Load() and must not be used after another
    // load or after the scene is gone.
    PersistentDataManager* data = nullptr;
};

TEST_F(PersistentDataManagerMerge, FreshBuildStoresEveryRowAndTheList) {
    const auto missions = data->InitMissions(std::nullopt);
    EXPECT_EQ(missions, MissionCatalogue::Rows());
    // 52 records and the id list, each with its check entry; the caller writes the version.
    EXPECT_EQ(platform::PlayerPrefs::Store().Count(), 2 * 53);
    EXPECT_EQ(StoredIdList(Constants::KEYS_MISSIONS_AVAILABLE), Ids(missions));
}

// Comparing whole rows shows that the progress and active flag are carried over while all other
// members match the catalogue. The stored record is checked as well, so the merged state is not
// just in memory.
TEST_F(PersistentDataManagerMerge, KeepsProgressAndActiveState) {
    auto previous = MissionCatalogue::Rows();
    previous[0].value = 7;
    previous[0].isActive = true;
    const auto missions = data->InitMissions(previous);

    auto expected = MissionCatalogue::Rows();
    expected[0].value = 7;
    expected[0].isActive = true;
    EXPECT_EQ(missions, expected);
    EXPECT_EQ(platform::ParseJson(SecurePlayerPrefs::GetString(kFirstMission)).get<Models::Mission>(),
              expected[0]);
}

// A stored 12 against a target of 10 becomes 10 and marks the mission completed. Only one earlier
// mission is passed in, so the other 51 rows have to come from the catalogue.
TEST_F(PersistentDataManagerMerge, ClampsProgressToTheTarget) {
    Models::Mission stored = MissionCatalogue::Rows()[0];
    stored.value = 12;
    const auto missions = data->InitMissions(std::vector<Models::Mission>{stored});

    EXPECT_EQ(missions[0].value, 10);
    EXPECT_TRUE(missions[0].isCompleted);
    EXPECT_EQ(missions.size(), 52u);
}

// Replacing row 2 makes the earlier list hold one id that is no longer known and lack one that is.
// The merge must drop the first and add the second afresh.
TEST_F(PersistentDataManagerMerge, DropsMissionsThatLeftTheCatalogue) {
    auto previous = MissionCatalogue::Rows();
    Models::Mission retired = previous[2];
    retired.itemID = "ZIBBET_MISSIONS_IDS_RETIRED";
    previous[2] = retired;
    // The fixture emptied the store, so without this entry the later HasKey check would pass even
    // if nothing were deleted.
    SecurePlayerPrefs::SetString(retired.itemID, "{}", 3);

    const auto missions = data->InitMissions(previous);

    EXPECT_EQ(missions, MissionCatalogue::Rows());
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(retired.itemID));
    EXPECT_EQ(StoredIdList(Constants::KEYS_MISSIONS_AVAILABLE), Ids(MissionCatalogue::Rows()));
}

}  // namespace
