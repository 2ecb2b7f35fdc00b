/*
 * Checks how the gear field fills itself: which wall and height a spawn attempt picks, what a full
 * pool does, and what a gear may still carry after it goes back. Most tests call spawnCog or
 * PlaceCog directly instead of waiting for the repeating call. The field, the score and the Game
 * statics are shared state, so each test sets its inputs there before the call and reads the
 * outcome right after it. Random choices are checked as shares or extremes over hundreds of
 * attempts, with room for chance. The death and revive tests follow one order: StopAndRemoveGears,
 * time for the gears to leave, stop set to false, then a new placement.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/audio/AudioRecording.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scheduler.hpp"
#include "tests/game/climbing/GearFieldScene.hpp"

namespace {

using CogGenSpawnTest = GearFieldScene;

// Spawn attempts one at a time, each placed gear sent back before the next, so each sees an empty field.
TEST_F(CogGenSpawnTest, TheWallsAlternateAboutThreeTimesInFour) {
    for (const bool lastLeft : {true, false}) {
        int left = 0;
        constexpr int kAttempts = 2000;
        for (int i = 0; i < kAttempts; ++i) {
            // Set again before each attempt, so that all 2000 samples follow the same previous
            // wall whatever the last attempt left here.
            field->lastGearSide = lastLeft;
            field->spawnCog();
            left += field->sideSpawn ? 1 : 0;
            ReturnAll();
        }
        // spawnCog arms its own next call, so the direct calls above leave some pending; they are
        // dropped before the next round.
        field->CancelInvoke("spawnCog");
        const float share = static_cast<float>(left) / kAttempts;
        // After a left gear 26% go left again, so 74% switch; after a right gear 76% switch. With
        // 2000 attempts one standard deviation is about 0.01, so the tolerance of 0.03 is about
        // three of them. Fewer attempts would need a wider one.
        EXPECT_NEAR(share, lastLeft ? 0.26f : 0.76f, 0.03f)
            << "after a gear on the " << (lastLeft ? "left" : "right");
    }
}

TEST_F(CogGenSpawnTest, HeightsAndSpacingGrowWithTheClimbingSpeed) {
    struct Case {
        float velocity;
        float low;
        float high;
        float spacing;
    };
    for (const Case c :
         {Case{0.0f, -3.5f, 3.5f, 3.61f}, Case{3.0f, 7.0f, 16.0f, 6.25f}, Case{6.0f, 7.0f, 16.0f, 6.25f}}) {
        score->velocity = c.velocity;
        // The extremes start inverted, so the first sample replaces both.
        float lowest = 1e9f;
        float highest = -1e9f;
        for (int i = 0; i < 400; ++i) {
            field->spawnCog();
            lowest = std::min(lowest, field->randPos.y);
            highest = std::max(highest, field->randPos.y);
            EXPECT_FLOAT_EQ(field->minDist, c.spacing);
            ReturnAll();
        }
        field->CancelInvoke("spawnCog");
        // The first two checks keep every height inside the range; the next two prove that the
        // range is used to within 0.3 of both ends. If heights are spread evenly, 400 samples miss
        // such a strip less than once in a hundred thousand runs.
        EXPECT_GE(lowest, c.low) << c.velocity;
        EXPECT_LE(highest, c.high) << c.velocity;
        EXPECT_LT(lowest, c.low + 0.3f) << c.velocity;
        EXPECT_GT(highest, c.high - 0.3f) << c.velocity;
    }
}

TEST_F(CogGenSpawnTest, APlaceIsFreeAtTheSpacingAndWhileItsWallIsNotThreeAhead) {
    // The spacing argument is compared with a squared distance: 1.8 * 1.8 = 3.24 is under 3.61 and
    // refused, 1.95 * 1.95 = 3.80 is over it and free. Passing a plain distance here would pack
    // the gears far too closely.
    Place(kLeft, 0.0f, CogType::RED);
    EXPECT_FALSE(field->CanPlaceCog({kLeft, 1.8f, -2.0f}, 3.61f)) << "1.8 from a gear of the same wall";
    EXPECT_TRUE(field->CanPlaceCog({kLeft, 1.95f, -2.0f}, 3.61f));
    EXPECT_TRUE(field->CanPlaceCog({kRight, 0.0f, -2.0f}, 3.61f)) << "the other wall does not count";

    PlaceBomb(kRight, 0.0f);
    EXPECT_FALSE(field->CanPlaceCog({kRight, -1.0f, -2.0f}, 3.61f)) << "bombs keep their spacing too";

    // Left now holds 1, right 1. Two more on the left: 3 against 1 is still allowed, a fourth is not.
    Place(kLeft, 10.0f, CogType::RED);
    Place(kLeft, 20.0f, CogType::RED);
    EXPECT_TRUE(field->CanPlaceCog({kLeft, 30.0f, -2.0f}, 3.61f));
    Place(kLeft, 30.0f, CogType::RED);
    // The tried height is 10 units from the nearest gear, so spacing cannot be the reason for the
    // refusal. It comes from the balance between the walls: a lead of two (3 against 1) still lets
    // a gear in, a lead of three does not.
    EXPECT_FALSE(field->CanPlaceCog({kLeft, -10.0f, -2.0f}, 3.61f)) << "4 children against 1";
    EXPECT_TRUE(field->CanPlaceCog({kRight, -10.0f, -2.0f}, 3.61f));
}

TEST_F(CogGenSpawnTest, AFullPoolSkipsThePlacementAndMakesNoGear) {
    for (int i = 0; i < CogGen::kGearPoolSize; ++i) {
        ASSERT_NE(field->PlaceCog({kLeft, 100.0f + 3.0f * static_cast<float>(i), -2.0f}), nullptr) << i;
    }
    // Counted with the pool already full, so an equal count afterwards shows that the refused
    // placement created no extra object.
    const std::size_t objects = scene->AllGameObjects().size();
    platform::ScopedLogCapture log;
    EXPECT_EQ(field->PlaceCog({kLeft, 300.0f, -2.0f}), nullptr);
    EXPECT_TRUE(log.Contains("pool is full"));
    EXPECT_EQ(scene->AllGameObjects().size(), objects);
    EXPECT_EQ(Placed().size(), static_cast<std::size_t>(CogGen::kGearPoolSize));

    // A spawn attempt on the full pool goes on as a skipped one.
    field->spawnCog();
    // The next call must stay armed even when nothing could be placed. Otherwise one moment with a
    // full pool would end spawning for the rest of the run.
    EXPECT_TRUE(field->IsInvoking("spawnCog"));
}

TEST_F(CogGenSpawnTest, AFullPoolIsLoggedOnceUntilAGearCouldBePlacedAgain) {
    for (int i = 0; i < CogGen::kGearPoolSize; ++i) {
        ASSERT_NE(field->PlaceCog({kLeft, 100.0f + 3.0f * static_cast<float>(i), -2.0f}), nullptr) << i;
    }
    auto fullLines = [](const platform::ScopedLogCapture& log) {
        return std::count_if(log.Lines().begin(), log.Lines().end(), [](const auto& line) {
            return line.text.find("pool is full") != std::string::npos;
        });
    };
    {
        // The capture is confined to this block so that the one after the refill counts its own
        // lines and not these.
        platform::ScopedLogCapture log;
        for (int i = 0; i < 50; ++i) {
            EXPECT_EQ(field->PlaceCog({kLeft, 300.0f, -2.0f}), nullptr);
        }
        EXPECT_EQ(fullLines(log), 1) << "one line for the whole time the pool stays full";
    }
    // One gear goes back and the next placement takes it, which fills the pool again. That one
    // success is what allows a new log line.
    Placed().front()->destroy();
    ASSERT_NE(field->PlaceCog({kLeft, 300.0f, -2.0f}), nullptr) << "a freed gear is placed again";
    platform::ScopedLogCapture log;
    EXPECT_EQ(field->PlaceCog({kLeft, 400.0f, -2.0f}), nullptr);
    EXPECT_EQ(field->PlaceCog({kLeft, 500.0f, -2.0f}), nullptr);
    EXPECT_EQ(fullLines(log), 1) << "full again after it cleared: logged again, once";
}

TEST_F(CogGenSpawnTest, BombsAppearAboveTheFirstThresholdAndOnlyWhileClimbingFast) {
    field->bombStartMeters = 100.0f;
    struct Case {
        float shown;
        float velocity;
        float lowShare;
        float highShare;
    };
    // The upper end of the scale is 1000 shown meters: with the threshold at 100, 550 gives (550 -
    // 100) / (1000 - 100) = 0.5. The expected share is about 0.10 at the top and about 0.055
    // half-way, and each band leaves three or more standard deviations of room for 800 placements.
    const Case cases[] = {
        {50.0f, 3.0f, 0.0f, 0.0f},    // below the threshold
        {1000.0f, 0.5f, 0.0f, 0.0f},  // slow
        {1000.0f, 3.0f, 0.07f, 0.13f},
        {550.0f, 3.0f, 0.025f, 0.085f},  // half-way: L is 5
    };
    for (const Case& c : cases) {
        Game::animPoints = SafeFloat(c.shown);
        // The bomb choice takes its speed from Game::currentVelocity, while the height test above
        // sets score->velocity. Setting the wrong one would leave the choice unchanged.
        Game::currentVelocity = c.velocity;
        int bombs = 0;
        constexpr int kPlacements = 800;
        for (int i = 0; i < kPlacements; ++i) {
            CogController* cog = field->PlaceCog({kRight, 0.0f, -2.0f});
            ASSERT_NE(cog, nullptr);
            bombs += cog->cogType == CogType::BOMB ? 1 : 0;
            // Sent back at once, so the number of placements does not depend on the pool's size.
            cog->destroy();
        }
        const float share = static_cast<float>(bombs) / kPlacements;
        EXPECT_GE(share, c.lowShare) << c.shown << " m at " << c.velocity;
        EXPECT_LE(share, c.highShare) << c.shown << " m at " << c.velocity;
    }
}

TEST_F(CogGenSpawnTest, AGearBackInItsPoolKeepsNoDelayedCallOrLink) {
    CogController& from = Place(kLeft, 0.0f, CogType::RED);
    CogController& to = Place(kRight, 0.0f, CogType::RED);
    // Marked as started so that the taps do not start the spawn loop, whose gears could take the
    // pooled objects this test follows.
    field->gameStarted = true;
    Tap(from);
    Tap(to);  // the link arms the fade-out of the first gear two seconds later
    ASSERT_TRUE(from.IsInvoking("initFadeOut"));
    ASSERT_EQ(from.nextCog.Get(), &to);

    field->StopAndRemoveGears();
    // Longer than the one-second crawl-back but shorter than the two-second fade-out, so a
    // fade-out call that was not cancelled would still be pending and show up below.
    Run(1.1f);
    for (CogController* cog : {&from, &to}) {
        EXPECT_FALSE(cog->isActive);
        EXPECT_FALSE(cog->IsInvoking());
        EXPECT_EQ(platform::Scheduler::RoutineCount(*cog), 0);
        EXPECT_EQ(cog->nextCog.Get(), nullptr);
        EXPECT_EQ(cog->gearBase->parent(), field->gears.Get());
    }
    EXPECT_EQ(field->GetCogController(), nullptr) << "the gear in progress went back to its pool";

    // Placed again, the first gear stays a fresh, tappable gear past the old fade-out's time.
    field->stop = false;
    CogController& again = Place(kLeft, 0.0f, CogType::RED);
    // It has to be the same object, since a different gear could not carry the old call. The 1.5 s
    // that follow bring the total to 2.6 s, past the two seconds of the old fade-out.
    ASSERT_EQ(&again, &from);
    Run(1.5f);
    EXPECT_FALSE(again.fadingOut);
    Tap(again);
    EXPECT_EQ(field->GetCogController(), &again);
}

TEST_F(CogGenSpawnTest, ABombBackInItsPoolIsNotSentBackAgainWhenReused) {
    CogController& bomb = PlaceBomb(kRight, 0.0f);
    field->gameStarted = true;
    Tap(bomb);
    Run(1.9f);  // the explosion ended at 0.62 s: the bomb goes back to its pool at about 2.6 s
    field->StopAndRemoveGears();  // a death: its crawl-back would send it back at about 2.9 s
    // Stops at about 2.7 s, between the two returns: after the explosion's at 2.6 s and before the
    // crawl-back's at 2.9 s. A longer run would no longer tell which of them sent the bomb back.
    Run(0.8f);
    ASSERT_FALSE(bomb.isActive) << "back through the end of its explosion";
    EXPECT_FALSE(bomb.IsInvoking());
    EXPECT_EQ(platform::Scheduler::RoutineCount(bomb), 0);

    // A revive: placed again before the crawl-back's time, it stays on the wall.
    field->stop = false;
    CogController& again = PlaceBomb(kRight, 0.0f);
    ASSERT_EQ(&again, &bomb);
    // Reaches about 3.2 s, so a crawl-back still pending from before the revive would have fired
    // on the reused bomb.
    Run(0.5f);
    EXPECT_TRUE(again.isActive);
}

TEST_F(CogGenSpawnTest, UntappedGearsSinkingBelowSevenGoBackTappedOnesStay) {
    CogController& untapped = Place(kLeft, -6.0f, CogType::RED);
    CogController& tapped = Place(kRight, -6.0f, CogType::RED);
    field->gameStarted = true;
    Tap(tapped);
    // Moving the walls carries their gears along: -6 - 1.5 = -7.5, just past the limit of 7 below
    // the middle, without waiting for a climb.
    field->leftSide->localPosition.y -= 1.5f;
    field->rightSide->localPosition.y -= 1.5f;
    Frame();
    EXPECT_FALSE(untapped.isActive);
    EXPECT_TRUE(tapped.isActive);
}

TEST_F(CogGenSpawnTest, TheFirstActivationOfARunStartsSpawningOnce) {
    CogController& first = Place(kLeft, 0.0f, CogType::RED);
    Game::headStart = true;
    Tap(first);
    EXPECT_FALSE(field->gameStarted) << "a head start starts spawning itself";

    Game::headStart = false;
    // The first gear is still the one in progress, so this tap across the shaft is a link and not
    // a second activation.
    CogController& second = Place(kRight, 3.0f, CogType::RED);
    Tap(second);  // a link starts it as well
    EXPECT_TRUE(field->gameStarted);
    EXPECT_TRUE(field->IsInvoking("spawnCog"));
    field->StartSpawns();  // a second start adds no second loop
    field->CancelInvoke("spawnCog");
    EXPECT_FALSE(field->IsInvoking("spawnCog"));
}

TEST_F(CogGenSpawnTest, AHeadStartLinksTheStartersAndLeavesNoGearInProgress) {
    Game::headStart = true;
    field->spawnStarterCogs();
    CogController* left = field->leftStartCog.Get();
    CogController* right = field->rightStartCog.Get();
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(left->leftSideCog);
    EXPECT_FALSE(right->leftSideCog);

    // Comes after spawnStarterCogs because it links the two gears placed there. Its first argument
    // ends up as the run's points.
    field->headStart(200.0f, 10.0f);
    EXPECT_TRUE(left->connectedCog);
    EXPECT_TRUE(right->connectedCog);
    EXPECT_NEAR(Game::points.GetValue(), 200.0f, 1e-2f);
    EXPECT_EQ(field->GetCogController(), nullptr);

    // The first tap after it starts a chain of its own rather than linking from a starter.
    CogController& next = Place(kRight, 5.0f, CogType::RED);
    Tap(next);
    EXPECT_EQ(field->GetCogController(), &next);
    EXPECT_EQ(left->nextCog.Get(), nullptr);
    EXPECT_FLOAT_EQ(score->combo, 1.0f);
}

TEST_F(CogGenSpawnTest, AfterADeathTheLoopRunsOnEmptyAndARevivePlacesGearsAgain) {
    field->StartSpawns();
    Run(1.0f);
    ASSERT_FALSE(Placed().empty());
    field->StopAndRemoveGears();
    Run(1.5f);
    EXPECT_TRUE(Placed().empty()) << "every gear crawled back and none came";
    // The loop keeps calling itself while stop is set and places nothing. That is why clearing
    // stop is enough for a revive, with no second StartSpawns.
    EXPECT_TRUE(field->IsInvoking("spawnCog"));

    field->stop = false;
    Run(1.0f);
    EXPECT_FALSE(Placed().empty());
}

TEST_F(CogGenSpawnTest, HitSoundsTakeTurnsAndFollowTheStage) {
    const auto& recording = platform::AudioSystem::Recording();
    ASSERT_EQ(field->gearHitEv.size(), 3u);
    // A copy of the handles, because a stage change replaces the contents of gearHitEv and the old
    // instances are looked up again at the end.
    const std::vector<platform::EventInstance> fire = field->gearHitEv;
    for (int hit = 0; hit < 4; ++hit) {
        field->PlayGearHitSound(false);
    }
    // Four hits over three instances go 0, 1, 2, 0, so the first has started twice and the others
    // once.
    EXPECT_EQ(recording.Find(fire[0])->Count(platform::LifecycleStep::Started), 2);
    EXPECT_EQ(recording.Find(fire[1])->Count(platform::LifecycleStep::Started), 1);
    EXPECT_EQ(recording.Find(fire[2])->Count(platform::LifecycleStep::Started), 1);
    field->PlayGearHitSound(true);
    EXPECT_EQ(recording.Find(field->bombGearEv)->Count(platform::LifecycleStep::Started), 1);

    Game::gameStage = GameStage::UNDERGROUND;
    field->InvalidateStage();
    EXPECT_EQ(field->gearHitEv, fire) << "the first stage keeps the fire hits";

    Game::gameStage = GameStage::UNDERWATER;
    field->InvalidateStage();
    for (std::size_t i = 0; i < 3; ++i) {
        // The old instances have to be released when the new ones take their places, since the
        // field then holds no handle to them.
        EXPECT_TRUE(recording.Find(fire[i])->released);
        EXPECT_EQ(field->gearHitEv[i].Path(), "event:/Gameplay/General/WaterGear");
    }
}

}  // namespace
