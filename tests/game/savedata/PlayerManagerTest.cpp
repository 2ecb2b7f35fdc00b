/*
 * Tests how PlayerManager creates, verifies, repairs and saves the player's level and stars as one
 * JSON record with a check entry. Loading a scene only creates the manager; Setup() must follow
 * before the record can be read or changed, and from then on each setter saves at once. Tests
 * plant a record, run that sequence and look at both the getters and the store. They also cover
 * the limits applied to stored numbers and the lifetime of the global instance.
 */
#include "game/savedata/PlayerManager.hpp"

#include "game/models/Constants.hpp"
#include "game/savedata/SecurePlayerPrefs.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/storage/Md5.hpp"
#include "tests/game/savedata/TempPrefs.hpp"
#include "tests/support/CaseName.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

const std::string kKey(Constants::KEYS_PLAYER);
constexpr int kIndex = Constants::SECURE_INDEX_PLAYER;
const std::string kNewRecord = R"({"level":0,"currentLevelStars":0})";

// TempPrefs plus a game scene holding the player object, loaded as many times as a test needs.
class PlayerManagerTest : public TempPrefs {
  protected:
    void TearDown() override {
        scene.reset();
        TempPrefs::TearDown();
    }

    // A new load of the game scene, the record not set up yet.
    PlayerManager& Load() {
        // The old scene is destroyed before the new one is built. Assigning directly would keep
        // both managers alive for a moment, as the new scene is made before the old is released.
        scene.reset();
        scene = std::make_unique<platform::Scene>("Game");
        return *scene->CreateGameObject("Player")->AddComponent<PlayerManager>();
    }

    PlayerManager& LoadAndSetup() {
        PlayerManager& manager = Load();
        manager.Setup();
        return manager;
    }

    static void ExpectStoredNewRecord() {
        EXPECT_EQ(SecurePlayerPrefs::GetString(kKey), kNewRecord);
        EXPECT_TRUE(SecurePlayerPrefs::VerifyString(kKey, kIndex));
    }

    std::unique_ptr<platform::Scene> scene;
};

// Loading alone must neither create nor store a record. Setup then writes one with zeros and stays
// silent in the log, so that a first start cannot be mistaken for lost data.
TEST_F(PlayerManagerTest, FirstSetupStoresANewRecordUnderThePlayerKeyWithItsCheck) {
    PlayerManager& manager = Load();
    EXPECT_EQ(PlayerManager::GetInstance(), &manager);
    EXPECT_FALSE(manager.Player.has_value());
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(kKey));

    const platform::ScopedLogCapture log;
    manager.Setup();
    EXPECT_TRUE(log.Lines().empty()) << "a first start is not damage: " << log.Joined();
    ASSERT_TRUE(manager.Player.has_value());
    EXPECT_EQ(manager.GetLevel(), 0);
    EXPECT_EQ(manager.GetCurrentLevelStars(), 0);

    EXPECT_EQ(platform::PlayerPrefs::GetString(kKey), kNewRecord);
    // The check entry is made with the player's own secure key.
    const std::string secure = TestKeys()[kIndex];
    // Both halves of the check entry depend on the secure key: its name is a digest over the
    // prefix, the record's key and the secure key, its value a digest over the record text and the
    // secure key. Verifying under index 0 therefore fails below.
    EXPECT_EQ(platform::PlayerPrefs::GetString(platform::Md5::HexDigest("zvk#" + kKey + secure)),
              platform::Md5::HexDigest(kNewRecord + secure));
    EXPECT_FALSE(SecurePlayerPrefs::VerifyString(kKey, 0));
}

TEST_F(PlayerManagerTest, ADamagedRecordRestartsAtLevelZeroAndIsStoredAgain) {
    struct Case {
        std::string name;
        std::function<void()> store;
        bool damaged;
    };
    // The flag says whether a log line about the player record is expected. An empty string is
    // replaced without one, like a record that was never there.
    const Case cases[] = {
        {"edited by hand",
         [] {
             SecurePlayerPrefs::SetString(kKey, R"({"level":2,"currentLevelStars":1})", kIndex);
             platform::PlayerPrefs::SetString(kKey, R"({"level":9,"currentLevelStars":1})");
         },
         true},
        {"check entry deleted",
         [] {
             SecurePlayerPrefs::SetString(kKey, R"({"level":2,"currentLevelStars":1})", kIndex);
             // The plain write that follows makes sure the record text is present, leaving the
             // check as the only thing missing.
             SecurePlayerPrefs::DeleteSecureKey(kKey, kIndex);
             platform::PlayerPrefs::SetString(kKey, R"({"level":2,"currentLevelStars":1})");
         },
         true},
        {"written under another secure key",
         [] { SecurePlayerPrefs::SetString(kKey, R"({"level":2,"currentLevelStars":1})", 0); }, true},
        {"not JSON", [] { SecurePlayerPrefs::SetString(kKey, R"({"level":2,)", kIndex); }, true},
        {"a member missing", [] { SecurePlayerPrefs::SetString(kKey, R"({"level":2})", kIndex); }, true},
        {"a member of the wrong kind",
         [] { SecurePlayerPrefs::SetString(kKey, R"({"level":"2","currentLevelStars":1})", kIndex); }, true},
        {"empty", [] { SecurePlayerPrefs::SetString(kKey, "", kIndex); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty store; otherwise a check entry left by the previous case
        // could affect the result.
        platform::PlayerPrefs::DeleteAll();
        c.store();

        const platform::ScopedLogCapture log;
        PlayerManager& manager = LoadAndSetup();
        EXPECT_EQ(manager.GetLevel(), 0);
        EXPECT_EQ(manager.GetCurrentLevelStars(), 0);
        ExpectStoredNewRecord();
        EXPECT_EQ(log.Contains("player record"), c.damaged) << log.Joined();
    }
}

// The stored text is read right after the setters, with no explicit Persist(), and already holds
// both values. The second half confirms that a new manager picks them up after the store is
// reopened.
TEST_F(PlayerManagerTest, ChangesAreStoredAtOnceAndSurviveAReload) {
    PlayerManager& first = LoadAndSetup();
    first.SetCurrentLevelStars(2);
    first.SetLevel(3);
    EXPECT_EQ(SecurePlayerPrefs::GetString(kKey), R"({"level":3,"currentLevelStars":2})");

    Reopen();
    PlayerManager& second = LoadAndSetup();
    EXPECT_EQ(PlayerManager::GetInstance(), &second);
    EXPECT_EQ(second.GetLevel(), 3);
    EXPECT_EQ(second.GetCurrentLevelStars(), 2);
}

TEST_F(PlayerManagerTest, NothingIsStoredBeforeSetup) {
    PlayerManager& manager = Load();
    const std::function<void()> calls[] = {
        [&] { manager.Persist(); },
        [&] { manager.SetLevel(3); },
        [&] { manager.SetCurrentLevelStars(1); },
    };
    // All three calls must end in the same exception. The setters may not quietly start a record,
    // as saving it could replace real progress that Setup() had not read yet.
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "no error before Setup";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "Serializing null Player");
        }
    }
    EXPECT_FALSE(manager.Player.has_value()) << "a setter must not make a record of its own";
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(kKey));
    EXPECT_THROW(manager.GetLevel(), std::logic_error);
}

struct StoredRecord {
    const char* name;
    int level;
    int stars;
    int expectedLevel;
    int expectedStars;
};

// Levels are held between 0 and 14, so -1 becomes 0 and 99 becomes 14. Stars have only a lower
// limit: -4 becomes 0 while 40 is kept.
class PlayerRecordRange : public PlayerManagerTest, public ::testing::WithParamInterface<StoredRecord> {};

TEST_P(PlayerRecordRange, TheLevelReadBackStaysWithinTheLevelTables) {
    const StoredRecord& c = GetParam();
    // Stored with a valid check and both members, so the record is accepted and the limits are
    // what changes it. The untouched member in each case shows that the record was not replaced by
    // a new one.
    SecurePlayerPrefs::SetString(
        kKey,
        "{\"level\":" + std::to_string(c.level) + ",\"currentLevelStars\":" + std::to_string(c.stars) + "}",
        kIndex);
    PlayerManager& manager = LoadAndSetup();
    EXPECT_EQ(manager.GetLevel(), c.expectedLevel);
    EXPECT_EQ(manager.GetCurrentLevelStars(), c.expectedStars);
}

// googletest does not accept spaces in parameter names, so the readable case names are passed
// through CaseName first.
INSTANTIATE_TEST_SUITE_P(Stored, PlayerRecordRange,
                         ::testing::Values(StoredRecord{"negative level", -1, 2, 0, 2},
                                           StoredRecord{"first level", 0, 2, 0, 2},
                                           StoredRecord{"last level", 14, 2, 14, 2},
                                           StoredRecord{"one past the last", 15, 2, 14, 2},
                                           StoredRecord{"far past the last", 99, 2, 14, 2},
                                           StoredRecord{"negative stars", 3, -4, 3, 0},
                                           StoredRecord{"stars above the level's size", 3, 40, 3, 40}),
                         [](const auto& testInfo) { return testsupport::CaseName(testInfo.param.name); });

TEST_F(PlayerManagerTest, TheInstanceIsClearedOnlyByItsOwnDestruction) {
    Load();
    // Moving leaves the fixture's pointer empty, so Load() does not destroy the first scene and
    // two managers exist together. Destroying the older one must leave the instance pointing at
    // the newer; only the newer one's own end clears it.
    auto older = std::move(scene);
    PlayerManager& newer = Load();
    older.reset();
    EXPECT_EQ(PlayerManager::GetInstance(), &newer) << "the old scene's manager must not clear the new one";
    scene.reset();
    EXPECT_EQ(PlayerManager::GetInstance(), nullptr);
}

}  // namespace
