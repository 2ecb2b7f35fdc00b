// Saving that stops working mid-run, end to end: the game plays on, says so once, and what it could
// not save is written once the disk takes writes again.
#include "app/AutoPlayer.hpp"
#include "app/GameHarness.hpp"
#include "game/climbing/RacoonAnim.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/core/ScoreController.hpp"
#include "game/models/Constants.hpp"
#include "game/progression/ReviveButton.hpp"
#include "game/savedata/SecurePlayerPrefs.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/render/Screen.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "tests/platform/storage/FailingDisk.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// Plays one run from the home screen until the game-over panel; false when that did not happen.
bool PlayARunToTheEnd(app::GameHarness& game) {
    game.TapScreen({platform::Screen::width() * 0.5f, platform::Screen::height() * 0.3f});
    if (!game.RunGameSeconds(3.0f) || !Game::inGame) {
        return false;
    }
    for (int frame = 0; frame < 60 * 8 && Game::animPoints.GetValue() < 15.0f; ++frame) {
        if (const auto gear = app::AutoPlayer::NextGearToTap(); gear && frame % 12 == 0) {
            game.TapWorld(*gear);
        } else {
            game.RunFrames(1);
        }
    }
    const platform::Ref<RacoonAnim> character(EnvironmentController::GetInstance()->raccoonScript.Get());
    for (int frame = 0; frame < 60 * 90 && character && !character->getDead(); ++frame) {
        game.RunFrames(1);
    }
    // The panel freezes the game, maybe before this game time has passed: the last stretch is real time.
    game.RunGameSeconds(ReviveButton::kShowSeconds + ReviveButton::kRestartAfterExpiry - 0.1f, 10.0f);
    game.RunRealSeconds(1.5f);
    return !Game::inGame && app::AutoPlayer::RestartButtonOnScreen().has_value();
}

int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

TEST(SaveFailureTest, ADataFolderThatFillsUpMidRunLeavesTheGameRunningAndItsBestIsSavedLater) {
    for (const int refusal : {SQLITE_FULL, SQLITE_IOERR_WRITE}) {
        SCOPED_TRACE(refusal);
        platform::testing::FailingDisk disk;  // outlives the game's stores
        app::GameHarness game(4);
        game.Start();
        game.RunRealSeconds(6.0f);
        const std::string prefs = (game.dataFolder() / "data" / "prefs.sqlite").string();

        float best = 0.0f;
        {
            platform::ScopedLogCapture log;
            disk.Fail(refusal);
            ASSERT_TRUE(PlayARunToTheEnd(game)) << log.Joined();
            ASSERT_TRUE(ScoreController::hasNewHighscore) << "the first climb of a folder is a new best";
            best = SecurePlayerPrefs::GetFloat(Constants::KEYS_HIGHSCORE);
            EXPECT_GT(best, 0.0f);
            EXPECT_TRUE(platform::PlayerPrefs::Store().HasUnsavedChanges());

            // Play goes on into the next run, which sees the best kept in memory.
            game.TapScreen(*app::AutoPlayer::RestartButtonOnScreen());
            game.RunRealSeconds(4.0f);
            EXPECT_TRUE(Game::inGame);
            EXPECT_EQ(ScoreController::GetPersistedHighscore(), best);
            game.RunRealSeconds(3.0f);

            const std::string lines = log.Joined();
            EXPECT_EQ(Occurrences(lines, "cannot save to the store " + prefs), 1) << lines;
            // Each store (the preferences, the economy, the games service) says it once, however many saves
            // fail.
            EXPECT_LE(Occurrences(lines, "cannot save to the store"), 3) << lines;
        }

        disk.Heal();
        game.Restart();  // the old process closes its stores, saving what waited
        game.RunRealSeconds(1.0f);
        ASSERT_TRUE(
            SecurePlayerPrefs::VerifyFloat(Constants::KEYS_HIGHSCORE, Constants::SECURE_INDEX_SETTINGS));
        EXPECT_EQ(SecurePlayerPrefs::GetFloat(Constants::KEYS_HIGHSCORE), best);
        EXPECT_FALSE(platform::PlayerPrefs::Store().HasUnsavedChanges());
    }
}

}  // namespace
