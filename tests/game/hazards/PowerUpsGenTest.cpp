/*
 * Runs the power-up generator inside a simulated scene and checks which effects each power
 * switches on, how long they last and what is left once they end. A test starts a power with
 * usePowerUp on the character's root, steps the clock, then reads the generator's fields, the
 * static flags and the recorded sound values. Power durations count in game time, which slow
 * motion stretches and a pause stops, so the choice between RunSeconds and RunGameSeconds matters.
 * Several flags are static and outlive a scene, so building a manager has to put them back to
 * rest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/hazards/shield.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/physics/Collider2D.hpp"
#include "tests/game/hazards/PowerUpFixture.hpp"

namespace {

using PowerUpsGenTest = PowerUpFixture;

TEST_F(PowerUpsGenTest, SetUpBuildsTheDropPoolInCatalogueOrderAndHidesTheBanner) {
    EXPECT_EQ(gen->activePowerUps,
              (std::vector<std::string>{kShield, kGold, kMulti, kSlow, kMagnet, kTeleport}));
    EXPECT_EQ(gen->spawnedPowerUps.size(), 6u);
    ASSERT_TRUE(gen->title);
    EXPECT_FALSE(gen->title->activeSelf());
}

TEST_F(PowerUpsGenTest, EachPowerLastsItsUpgradedDurationInGameTime) {
    RacoonAnim& character = MakeCharacter();
    struct Case {
        const std::string& id;
        int level;
        float seconds;
    };
    // The durations tie upgrade levels to seconds: the shield goes from 4 s at level 0 to 10 s at
    // level 6, slow motion from 3.0 s to 8.4 s, which averages 0.9 s a level.
    const Case cases[] = {
        {kShield, 0, 4.0f},  {kShield, 6, 10.0f},   {kGold, 3, 14.5f}, {kMulti, 2, 6.0f},
        {kMagnet, 6, 20.2f}, {kTeleport, 4, 10.0f}, {kSlow, 0, 3.0f},  {kSlow, 6, 8.4f},
    };
    for (const Case& c : cases) {
        SetLevel(c.id, c.level);
        gen->usePowerUp(c.id, RootOf(character).transform());
        ASSERT_EQ(gen->activePowerUp, c.id);
        const float start = platform::Time::time();
        // The cap of 3600 frames keeps a power that never ends from hanging the test.
        for (int i = 0; i < 60 * 60 && !gen->activePowerUp.empty(); ++i) {
            Frame();
        }
        // Both readings come from the game clock, so slow motion needs more frames for its seconds
        // yet is held to the same tolerance of two and a half frames.
        EXPECT_NEAR(platform::Time::time() - start, c.seconds, 2.5f * kFrame)
            << c.id << " at level " << c.level;
        RunGameSeconds(3.0f);  // the slow-motion blend settles between cases
    }
}

TEST_F(PowerUpsGenTest, TheFirstCapsuleComesAfterEightToTwentySixSecondsAndDropMoreShortensTheRest) {
    for (const int level : {0, 6}) {
        SetLevel(kDropMore, level);
        const float longest = level == 0 ? 90.0f : 15.0f;
        gen->StartPowerUps();
        const float start = platform::Time::time();
        std::vector<float> drops;
        // A rise in the capsule count marks a drop. The count is also followed downward, so a
        // capsule leaving the scene does not hide the next one.
        std::size_t seen = Capsules().size();
        while (platform::Time::time() - start < 300.0f) {
            Frame();
            const std::size_t now = Capsules().size();
            if (now > seen) {
                drops.push_back(platform::Time::time());
            }
            seen = now;
        }
        // The window is long enough for this at either level: with the first drop at 26 s at the
        // latest and gaps of at most 90 s, the second comes by 116 s of the 300 s. It also guards
        // the indexing below.
        ASSERT_GE(drops.size(), 2u) << "level " << level;
        EXPECT_GE(drops[0] - start, 8.0f - kFrame);
        EXPECT_LE(drops[0] - start, 26.0f + 2.0f * kFrame);
        // The shortest gap is 10 s at both levels; only the longest one shrinks with the upgrade,
        // from 90 s to 15 s.
        for (std::size_t i = 1; i < drops.size(); ++i) {
            EXPECT_GE(drops[i] - drops[i - 1], 10.0f - kFrame) << "level " << level << " drop " << i;
            EXPECT_LE(drops[i] - drops[i - 1], longest + 2.0f * kFrame) << "level " << level << " drop " << i;
        }
        if (level == 6) {
            // At most 15 s apart: at least 18 capsules in 300 s after the first.
            EXPECT_GE(drops.size(), 18u);
        }
        // The 100 s that follow outlast the longest gap of 90 s, so the pending call must fall
        // inside them, and the next level starts with a schedule of its own.
        gen->Started = false;
        RunSeconds(100.0f);  // the pending drop finds the drops stopped and arms no other
        gen->CancelInvoke("SpawnPowerUp");
    }
}

TEST_F(PowerUpsGenTest, AnotherPowerEndsTheRunningOneCompletelyBeforeItStarts) {
    RacoonAnim& character = MakeCharacter();
    platform::Transform* root = RootOf(character).transform();
    gen->usePowerUp(kShield, root);
    ASSERT_TRUE(PowerUpsGen::isShieldActive);
    RunSeconds(1.0f);
    gen->usePowerUp(kMagnet, root);

    // No frame runs between the second usePowerUp and these checks, so the old power has to be
    // taken down inside that call and not by a later update.
    EXPECT_FALSE(PowerUpsGen::isShieldActive);
    EXPECT_TRUE(character.shieldToEnd) << "the shield plays its end";
    EXPECT_TRUE(gen->spawnedPowerUps[kShield].empty());
    EXPECT_TRUE(PowerUpsGen::isMagnetActive);
    EXPECT_EQ(gen->activePowerUp, kMagnet);
    const std::vector<float> values = PowerValues();
    ASSERT_GE(values.size(), 3u);
    // Only the last three values are compared, in order: the 0 must come before the magnet's 3, so
    // the sound passes through 0 on the change.
    EXPECT_EQ(std::vector<float>(values.end() - 3, values.end()), (std::vector<float>{5.0f, 0.0f, 3.0f}));

    // The shield's own timer (4 s) was cancelled with it: the magnet runs its 10 s.
    RunGameSeconds(9.5f);
    // The shield had already run 1 s, so a timer left over from it would have fired 3 s into the
    // magnet.
    EXPECT_EQ(gen->activePowerUp, kMagnet);
    RunGameSeconds(1.0f);
    EXPECT_TRUE(gen->activePowerUp.empty());
    EXPECT_FALSE(PowerUpsGen::isMagnetActive);
}

TEST_F(PowerUpsGenTest, TakingTheRunningPowerAgainRestartsItsFullTimeWithTheSameEffects) {
    RacoonAnim& character = MakeCharacter();
    platform::Transform* root = RootOf(character).transform();
    gen->usePowerUp(kMagnet, root);
    // This is a copy, taken so that the later comparison shows the very same two objects are kept
    // instead of being replaced by new ones.
    const std::vector<platform::Ref<platform::GameObject>> effects = gen->spawnedPowerUps[kMagnet];
    ASSERT_EQ(effects.size(), 2u);
    RunGameSeconds(6.0f);
    // The banner is hidden by hand so that finding it active afterwards can only come from the
    // second pick-up.
    gen->title->SetActive(false);
    gen->usePowerUp(kMagnet, root);

    EXPECT_EQ(gen->spawnedPowerUps[kMagnet], effects);
    EXPECT_EQ(PowerSoundStarts(), 1) << "the sound is not restarted";
    EXPECT_TRUE(gen->title->activeSelf()) << "the banner shows again";
    EXPECT_EQ(gen->taken["MAGNET"], 2);
    RunGameSeconds(9.5f);  // 15.5 s after the first pick-up
    // The first pick-up's timer would have ended the power at 10 s, which is 4 s after the second
    // one. Still running at 9.5 s and over at 10.5 s means the full 10 s were given again.
    EXPECT_EQ(gen->activePowerUp, kMagnet);
    RunGameSeconds(1.0f);
    EXPECT_TRUE(gen->activePowerUp.empty());
}

TEST_F(PowerUpsGenTest, TheCharactersDeathEndsThePowerAtOnceSoTheNextOneRunsItsFullTime) {
    RacoonAnim& character = MakeCharacter();
    platform::Transform* root = RootOf(character).transform();
    gen->usePowerUp(kGold, root);  // 10 s
    ASSERT_TRUE(Emitting(RootOf(character), PowerUpsGen::kGoldAcornSparks));
    RunGameSeconds(3.0f);
    character.setDead(1.0f, "rock", 1.0f, false);
    EXPECT_TRUE(gen->activePowerUp.empty());
    // The timer has to go along with the effects. Left pending, it would fire 10 s after the first
    // pick-up, which is 5 s into the gold power started below.
    EXPECT_FALSE(gen->IsInvoking("EndPowerUp"));
    EXPECT_FALSE(Emitting(RootOf(character), PowerUpsGen::kGoldAcornSparks));

    RunGameSeconds(2.0f);
    gen->usePowerUp(kGold, root);
    RunGameSeconds(9.5f);  // past where the first one's timer would have ended it
    EXPECT_EQ(gen->activePowerUp, kGold);
}

TEST_F(PowerUpsGenTest, EachTeleportBlipsThePowerSound) {
    RacoonAnim& character = MakeCharacter();
    gen->usePowerUp(kTeleport, RootOf(character).transform());
    character.teleport({1.0f, -1.0f, 0.0f});
    // The value drops to 0 within the teleport call itself and is back at 1 a tenth of a second
    // later.
    EXPECT_EQ(PowerValues().back(), 0.0f);
    RunGameSeconds(0.1f);
    EXPECT_EQ(PowerValues().back(), 1.0f);
}

TEST_F(PowerUpsGenTest, EachPowerSwitchesItsEffectsOnAndBackOff) {
    RacoonAnim& character = MakeCharacter();
    platform::GameObject& root = RootOf(character);
    struct Case {
        const std::string& id;
        // The predicate reads live state through its captures, so the same one serves while the
        // power runs and after it has ended.
        std::function<bool()> on;
    };
    const Case cases[] = {
        {kShield,
         [&] { return PowerUpsGen::isShieldActive && root.CompareTag("Shield") && character.isInShield; }},
        {kMagnet,
         [&] {
             return PowerUpsGen::isMagnetActive && root.transform()->Find("CoinCatcher(Clone)") != nullptr;
         }},
        {kTeleport,
         [&] {
             return Game::canTeleport && gen->teleportElectricity->activeSelf() &&
                    Emitting(root, PowerUpsGen::kTeleportGlow);
         }},
        {kGold, [&] { return Emitting(root, PowerUpsGen::kGoldAcornSparks); }},
        {kSlow, [&] { return Game::slowMotion && gen->slowDown; }},
    };
    for (const Case& c : cases) {
        gen->usePowerUp(c.id, root.transform());
        RunSeconds(0.5f);
        EXPECT_TRUE(c.on()) << c.id << " while it runs";
        // The power is ended by hand instead of by its timer, which keeps the durations out of
        // this test.
        gen->EndPowerUp();
        RunSeconds(2.0f);  // end animations remove the looks
        EXPECT_FALSE(c.on()) << c.id << " after it ended";
        EXPECT_TRUE(gen->spawnedPowerUps[c.id].empty()) << c.id;
    }
    EXPECT_TRUE(root.CompareTag("Player"));
    EXPECT_FALSE(character.isInShield);
}

TEST_F(PowerUpsGenTest, ANewShieldDuringTheOldOnesEndKeepsTheCharacterShielded) {
    RacoonAnim& character = MakeCharacter();
    platform::GameObject& root = RootOf(character);
    gen->usePowerUp(kShield, root.transform());
    // The shield's 4 s are over, so activePowerUp is empty, but the tag stays until the end
    // animation finishes at about 5 s. The second shield is taken inside that gap.
    RunGameSeconds(4.3f);  // ended: its end animation runs for 1 s
    ASSERT_TRUE(gen->activePowerUp.empty());
    ASSERT_TRUE(root.CompareTag("Shield"));
    gen->usePowerUp(kShield, root.transform());
    RunSeconds(1.5f);  // the old shield's end event has run
    EXPECT_TRUE(root.CompareTag("Shield"));
    EXPECT_TRUE(character.isInShield);
    // Exactly one shield is left: the old one has removed itself without taking the new one or its
    // tag along.
    EXPECT_EQ(root.GetComponentsInChildren<shield>().size(), 1u);
    // This makes 7 s since the second pick-up, past its 4 s and the 1 s end animation.
    RunGameSeconds(5.5f);
    EXPECT_TRUE(root.CompareTag("Player"));
    EXPECT_FALSE(character.isInShield);
    EXPECT_TRUE(root.GetComponent<platform::PolygonCollider2D>()->enabled());
}

TEST_F(PowerUpsGenTest, SlowMotionBlendsTimeScaleAndPhysicsStepAndAPauseHoldsTheBlend) {
    RacoonAnim& character = MakeCharacter();
    SetLevel(kSlow, 6);  // 8.4 s
    gen->usePowerUp(kSlow, RootOf(character).transform());
    RunGameSeconds(1.0f);
    const float halfway = gen->slowDownMultiplier;
    // The multiplier gains 0.5 per game second, so a full blend takes 2 s.
    EXPECT_NEAR(halfway, 0.5f, 0.03f);
    // At a multiplier of 0.5 the scale is 0.75 and the physics step 0.015. Both shrink by the same
    // factor, so the number of physics steps per real second stays the same throughout the blend.
    EXPECT_NEAR(platform::Time::timeScale(), 1.0f - 0.5f * halfway, 1e-4f);
    EXPECT_NEAR(platform::Time::fixedDeltaTime(), 0.02f - 0.01f * halfway, 1e-5f);

    // A pause freezes game time: no physics step runs, so the blend and the step stand still.
    const float before = platform::Time::timeScale();
    platform::Time::SetTimeScale(0.0f);
    RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(gen->slowDownMultiplier, halfway);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_NEAR(platform::Time::fixedDeltaTime(), 0.02f - 0.01f * halfway, 1e-5f);
    platform::Time::SetTimeScale(before);  // the freeze gives back the scale it found

    RunGameSeconds(1.1f);  // the blend goes on from where it stood, in game time
    EXPECT_GE(gen->slowDownMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(platform::Time::fixedDeltaTime(), 0.01f);
    // Resting at full slow motion the blend writes nothing: a scale set elsewhere stands.
    platform::Time::SetTimeScale(0.5f);
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.5f);

    // About 2.6 game seconds have passed, as the last real second counted for half, so 7 more go
    // beyond the power's 8.4 s. The 2.1 s after that cover the 2 s blend back.
    RunGameSeconds(7.0f);  // the power ends and the blend goes back
    EXPECT_FALSE(Game::slowMotion);
    RunGameSeconds(2.1f);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(platform::Time::fixedDeltaTime(), 0.02f);
}

TEST_F(PowerUpsGenTest, TheBlendTurnsBackFromWhereItIsWhenSlowMotionEndsEarly) {
    RacoonAnim& character = MakeCharacter();
    gen->usePowerUp(kSlow, RootOf(character).transform());
    RunGameSeconds(0.6f);
    gen->EndPowerUp();
    const float reached = gen->slowDownMultiplier;
    ASSERT_GT(reached, 0.25f);
    RunGameSeconds(0.2f);
    EXPECT_LT(gen->slowDownMultiplier, reached);
    // At 0.5 per second the way back takes twice the value reached: 0.3 needs 0.6 s. As 0.2 s have
    // already run, this leaves that much to spare.
    RunGameSeconds(reached * 2.0f);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(platform::Time::fixedDeltaTime(), 0.02f);
}

TEST_F(PowerUpsGenTest, ANewSceneStartsWithThePowerFlagsAndThePhysicsStepAtRest) {
    // These values stand for a scene left in the middle of its powers; 0.01 is the physics step of
    // full slow motion.
    PowerUpsGen::isShieldActive = true;
    PowerUpsGen::isMagnetActive = true;
    Game::slowMotion = true;
    Game::canTeleport = true;
    platform::Time::SetFixedDeltaTime(0.01f);

    platform::Scene next("Game");
    PowerUpSceneParts::BuildManager(next);

    EXPECT_FALSE(PowerUpsGen::isShieldActive);
    EXPECT_FALSE(PowerUpsGen::isMagnetActive);
    EXPECT_FALSE(Game::slowMotion);
    EXPECT_FALSE(Game::canTeleport);
    EXPECT_FLOAT_EQ(platform::Time::fixedDeltaTime(), 0.02f);
}

TEST_F(PowerUpsGenTest, TheMagnetsCatchBlipIsHeldForHalfASecond) {
    gen->CoinCatchSound();
    gen->CoinCatchSound();
    EXPECT_EQ(PowerValues(), (std::vector<float>{0.0f, 0.0f}));  // the first frame's 0, then one blip
    RunGameSeconds(0.55f);
    EXPECT_TRUE(gen->magnetCanSound);
    EXPECT_EQ(PowerValues().back(), 3.0f);
}

}  // namespace
