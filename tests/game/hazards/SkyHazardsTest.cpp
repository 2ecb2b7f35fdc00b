#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/hazards/windSwirl.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/physics/AreaEffector2D.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "tests/game/hazards/ForestSkyFixture.hpp"

namespace {

constexpr const char* kWind = "event:/Gameplay/Enemies/Wind";
constexpr const char* kSpikes = "event:/Gameplay/Enemies/Spikes";

class SkyHazardsTest : public ForestSkyFixture {};

// ---- Wind gust ----------------------------------------------------------------------------------------

TEST_F(SkyHazardsTest, TheGustSwellsForFourSecondsPushesWithTheSquareOfItsStrengthAndDiesDown) {
    windEnemy& gust = MakeWind();
    platform::AreaEffector2D& effector = *gust.windForce;
    platform::ParticleSystem& streaks = *gust.wind;
    struct Point {
        float seconds;  // since the gust was made
        float strength;
    };
    // t grows by 0.25 a second: a quarter of the push at half strength, all of it from t = 1 on.
    const Point swelling[] = {{1.0f, 0.25f}, {2.0f, 0.5f}, {3.0f, 0.75f}};
    float now = 0.0f;
    for (const Point& point : swelling) {
        SCOPED_TRACE(point.seconds);
        RunSeconds(point.seconds - now);
        now = point.seconds;
        const float square = point.strength * point.strength;
        EXPECT_NEAR(gust.t, point.strength, 0.01f);
        EXPECT_NEAR(effector.forceMagnitude, 250.0f * square, 2.0f);
        EXPECT_NEAR(effector.forceVariation, 50.0f * square, 0.5f);
        EXPECT_NEAR(streaks.emission.rateOverTime, 50.0f * square, 0.5f);
        EXPECT_NEAR(LastSound(kWind, "VELOCITY").value_or(-1.0f), square, 0.01f);
        EXPECT_TRUE(gust.start);
    }
    RunSeconds(1.1f);
    // Past full strength the push holds at its top, and the gust blows on for 1 to 7 s.
    EXPECT_FALSE(gust.start);
    EXPECT_GT(gust.t, 1.0f);
    EXPECT_FLOAT_EQ(effector.forceMagnitude, 250.0f);
    EXPECT_FLOAT_EQ(LastSound(kWind, "VELOCITY").value_or(-1.0f), 1.0f);
    EXPECT_TRUE(gust.IsInvoking("windStop"));

    gust.windStop();
    const float top = gust.t;
    RunSeconds(1.0f);
    EXPECT_NEAR(gust.t, top - 0.3f, 0.01f);
    EXPECT_NEAR(effector.forceMagnitude, windEnemy::ForceAt(gust.t), 0.01f);
    // It dies down in about 3.4 s from where it stood and goes.
    RunSeconds(2.0f);
    EXPECT_FALSE(FindAll<windEnemy>().empty());
    RunSeconds(0.6f);
    EXPECT_EQ(FindAll<windEnemy>().size(), 0u);
}

TEST_F(SkyHazardsTest, TheForceCurveIsTheSquareOfTheStrengthClampedAtFull) {
    const std::pair<float, float> points[] = {
        {0.0f, 0.0f}, {0.5f, 62.5f}, {0.8f, 160.0f}, {1.0f, 250.0f}, {1.08f, 250.0f}};
    for (const auto& [strength, force] : points) {
        EXPECT_FLOAT_EQ(windEnemy::ForceAt(strength), force) << strength;
    }
}

TEST_F(SkyHazardsTest, SwirlsShowFromHalfStrengthAndTheSpikesRetractFromHalfwayDown) {
    windEnemy& gust = MakeWind();
    Frame();
    platform::GameObject* holder1 = gust.swirlObj1->transform()->parent()->gameObject();
    platform::GameObject* holder2 = gust.swirlObj2->transform()->parent()->gameObject();
    EXPECT_FALSE(holder1->activeSelf());
    EXPECT_FALSE(holder2->activeSelf());
    RunSeconds(1.9f);
    EXPECT_FALSE(gust.swirls);
    RunSeconds(0.2f);
    EXPECT_TRUE(gust.swirls);
    // Each swirl shows 0 to 2 s after that.
    RunSeconds(2.1f);
    EXPECT_TRUE(holder1->activeSelf());
    EXPECT_TRUE(holder2->activeSelf());
    EXPECT_EQ(LastSound(kSpikes, "SPIKES"), 1.0f);

    gust.windStop();
    while (gust.t >= 0.5f) {
        Frame();
    }
    EXPECT_FALSE(gust.swirls);
    EXPECT_TRUE(gust.swirlObj1->toStop);
    EXPECT_TRUE(gust.swirlObj2->toStop);
    EXPECT_EQ(LastSound(kSpikes, "SPIKES"), -1.0f);
    Frame();
    EXPECT_TRUE(gust.spikes->GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(
        "spikesOut_anim"));
    // A swirl told to stop hides at its next loop.
    gust.swirlObj1->newPosition();
    EXPECT_FALSE(holder1->activeSelf());
}

TEST_F(SkyHazardsTest, AMirroredGustBlowsTheOtherWayWithItsSoundsOnTheOtherSides) {
    // Gusts draw their side at creation: make some until both sides have come up.
    bool seen[2] = {false, false};
    for (int i = 0; i < 20 && !(seen[0] && seen[1]); ++i) {
        platform::AudioSystem::Reset();
        windEnemy& gust = MakeWind();
        const bool mirrored = gust.direction == 1.0f;
        seen[mirrored ? 1 : 0] = true;
        SCOPED_TRACE(mirrored ? "mirrored" : "as built");
        EXPECT_FLOAT_EQ(gust.windForce->forceAngle, mirrored ? 180.0f : 0.0f);
        EXPECT_EQ(LastSound(kSpikes, "PAN"), mirrored ? -1.0f : 1.0f);
        EXPECT_EQ(LastSound(kWind, "PAN"), mirrored ? 1.0f : -1.0f);
        // The spike wall stands on the wall the gust blows toward.
        const float spikesX = gust.spikes->transform()->position().x;
        EXPECT_NEAR(spikesX, mirrored ? -2.925f : 2.925f, 0.01f);
        EXPECT_FLOAT_EQ(gust.swirlObj1->direction, mirrored ? 1.0f : 0.0f);
        platform::Object::DestroyImmediate(gust.gameObject());
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(SkyHazardsTest, TheGustPushesTheCharacterTowardItsSpikes) {
    RacoonAnim& character = MakeCharacter();
    platform::GameObject& body = RootOf(character);
    body.GetComponent<platform::DistanceJoint2D>()->SetEnabled(false);
    windEnemy& gust = MakeWind();
    const float side = gust.direction == 1.0f ? -1.0f : 1.0f;
    RunSeconds(4.2f);
    const float x0 = body.transform()->position().x;
    RunSeconds(0.3f);
    EXPECT_GT((body.transform()->position().x - x0) * side, 0.05f);
}

TEST_F(SkyHazardsTest, TheTornadoAchievementAdvancesOnlyForAGustThatImpaledNobody) {
    for (bool impale : {false, true}) {
        SCOPED_TRACE(impale ? "impaled" : "missed");
        SocialHelper::ClearRequests();
        windEnemy& gust = MakeWind();
        gust.t = 0.4f;
        gust.start = false;
        if (impale) {
            RacoonAnim& character = MakeCharacter({0.0f, -2.2f, 0.0f});
            gust.OnCollisionEnter2D(ContactWith(RootOf(character)));
            ASSERT_TRUE(gust.impaled);
            HoldTheGameOver();
        }
        gust.windStop();
        RunSeconds(2.0f);
        EXPECT_EQ(Steps("Achievement: TORNADO"), impale ? 0 : 1);
        EXPECT_EQ(LastSound(kWind, "VELOCITY"), 0.0f);
    }
}

// ---- Bird and gas ---------------------------------------------------------------------------------------

TEST_F(SkyHazardsTest, ABirdGlidesDownFlapsUpAndLeavesBelowTheScreenGivingBackItsPlace) {
    // No character: nothing in its way, and the count is given back through the run controller.
    Game::gameStage = GameStage::SKY;
    gen->spawnBird();
    ASSERT_EQ(gen->birdCount, 1);
    bigBird* bird = Find<bigBird>();
    ASSERT_NE(bird, nullptr);
    Frame();
    const float lane = bird->iniPos.x;
    EXPECT_TRUE(lane == -2.0f || lane == 0.0f || lane == 2.0f) << lane;
    EXPECT_NEAR(bird->transform()->localPosition.y, 6.5f, 0.01f);
    // Gliding: eased in, 4 units in 2 s, flapping up from 1.5 s.
    RunSeconds(1.0f);
    EXPECT_NEAR(bird->transform()->localPosition.y, 6.5f - 4.0f * 0.25f, 0.05f);
    EXPECT_EQ(bird->skeletonAnimation->AnimationName(), bird->flyDown);
    RunSeconds(0.6f);
    EXPECT_EQ(bird->skeletonAnimation->AnimationName(), bird->flyUp);
    // The climb scrolls it down and away.
    SetSpeedFactor(1.0f);
    RunSeconds(4.0f);
    EXPECT_EQ(Find<bigBird>(), nullptr);
    EXPECT_EQ(gen->birdCount, 0);
}

TEST_F(SkyHazardsTest, ABlownUpBirdKeepsItsPlaceInTheCountUntilItsGasHasCleared) {
    Game::gameStage = GameStage::SKY;
    RacoonAnim& character = MakeCharacter();
    character.isInShield = true;
    RootOf(character).SetTag("Shield");
    gen->spawnBird();
    bigBird* bird = Find<bigBird>();
    Frame();
    bird->OnTriggerEnter2D(ColliderOf(character));
    EXPECT_FLOAT_EQ(bird->skeletonAnimation->timeScale, 5.0f);
    // Blown up at five times speed: the cloud takes its place within a fraction of a second.
    RunSeconds(0.4f);
    EXPECT_EQ(Find<bigBird>(), nullptr);
    ASSERT_NE(Find<fart>(), nullptr);
    EXPECT_EQ(gen->birdCount, 1);
    RunSeconds(4.0f);
    EXPECT_EQ(Find<fart>(), nullptr);
    EXPECT_EQ(gen->birdCount, 0);
}

TEST_F(SkyHazardsTest, TheBirdSpawnerKeepsAtMostTwoBirdsAlive) {
    Game::gameStage = GameStage::SKY;
    MakeCharacter();
    for (int i = 0; i < 4; ++i) {
        gen->spawnBird();
    }
    EXPECT_EQ(gen->birdCount, 2);
    EXPECT_EQ(FindAll<bigBird>().size(), 2u);
    EXPECT_EQ(gen->spawned["bird"], 2);
}

// ---- UFO ----------------------------------------------------------------------------------------------

TEST_F(SkyHazardsTest, AfterEachBeamTheUfoLeavesWithItsOdds) {
    // After the first beam one time in two, after the second three in four, after the third always.
    const std::pair<int, float> odds[] = {{1, 0.5f}, {2, 0.75f}, {3, 1.0f}};
    ovni& ufo = MakeUfo();
    Frame();
    constexpr int kTrials = 4000;
    for (const auto& [shots, leaves] : odds) {
        SCOPED_TRACE(shots);
        int left = 0;
        for (int i = 0; i < kTrials; ++i) {
            ufo.toDestroy = false;
            ufo.timesShot = shots;
            ufo.finalPos = {0.0f, 3.2f, 0.0f};
            ufo.beamEnd();
            left += ufo.toDestroy ? 1 : 0;
        }
        EXPECT_NEAR(static_cast<float>(left) / kTrials, leaves, 0.03f);
    }
    // Each leave arms the next UFO.
    EXPECT_TRUE(gen->IsInvoking("spawnOvni"));
}

TEST_F(SkyHazardsTest, ALaneChangeNeverStaysInTheSameLane) {
    ovni& ufo = MakeUfo();
    Frame();
    for (float lane : {-2.0f, 0.0f, 2.0f}) {
        SCOPED_TRACE(lane);
        for (int i = 0; i < 50; ++i) {
            ufo.finalPos = {lane, 3.2f, 0.0f};
            ufo.newPosition();
            const float to = ufo.finalPos.x;
            EXPECT_NE(to, lane);
            EXPECT_TRUE(to == -2.0f || to == 0.0f || to == 2.0f) << to;
            // It leans the way it flies.
            EXPECT_EQ(ufo.right, to > lane);
        }
    }
}

TEST_F(SkyHazardsTest, TheUfoFliesInShootsAndItsSoundFadesOffTheScreen) {
    ovni& ufo = MakeUfo();
    Frame();
    const float enterX = ufo.iniPos.x;
    EXPECT_EQ(std::abs(enterX), 6.0f);
    // At the start of space a leg takes 1 / 0.3 s.
    RunSeconds(3.4f);
    EXPECT_FALSE(ufo.flying);
    EXPECT_NEAR(ufo.transform()->parent()->position().x, ufo.finalPos.x, 0.01f);
    RunSeconds(0.6f);
    EXPECT_EQ(ufo.timesShot, 1);
    EXPECT_TRUE(ufo.beam->activeSelf());
    const platform::InstanceRecord* sound =
        platform::AudioSystem::Recording().LastInstanceOf("event:/Gameplay/Enemies/Ovnis");
    ASSERT_NE(sound, nullptr);
    // Heard fully within four units of the centre, silent from five out.
    EXPECT_FLOAT_EQ(sound->volume, 1.0f);
    EXPECT_FLOAT_EQ(sound->volumes.front().value, 0.0f);
}

TEST_F(SkyHazardsTest, AnAbductionDrawsTheCharacterUpShrinksItAndCarriesItOff) {
    RacoonAnim& character = MakeCharacter({0.0f, -2.2f, 0.0f});
    platform::GameObject& body = RootOf(character);
    ovni& ufo = MakeUfo();
    for (int i = 0; i < 600 && !ufo.shootingBeam; ++i) {
        Frame();
    }
    ASSERT_TRUE(ufo.shootingBeam);
    ufo.triggerEnter(ColliderOf(character));
    HoldTheGameOver();
    ASSERT_TRUE(ufo.caught);
    EXPECT_FALSE(ufo.shootingBeam);
    // Under the UFO in about 0.42 s, then drawn up and shrunk in about 1.67 s.
    RunSeconds(0.45f);
    EXPECT_TRUE(ufo.caught2);
    EXPECT_NEAR(body.transform()->localPosition.x, 0.0f, 0.01f);
    RunSeconds(1.75f);
    EXPECT_FALSE(ufo.caught);
    EXPECT_NEAR(body.transform()->localScale.x, 0.5f, 0.01f);
    EXPECT_NEAR(body.transform()->localPosition.y, 0.0f, 0.01f);
    EXPECT_TRUE(ufo.toDestroy);
    EXPECT_TRUE(gen->IsInvoking("spawnOvni"));
    // It leaves with the character inside.
    RunSeconds(4.0f);
    EXPECT_EQ(Find<ovni>(), nullptr);
}

}  // namespace
