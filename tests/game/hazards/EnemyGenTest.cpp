/*
 * Tests the hazard scheduler: its delay formulas, the heights at which phases begin, the spawners,
 * the sound pools and the check of scene data. Spawning runs as chains of named delayed calls,
 * where a spawner arms its own next call only while its stage is current. Many tests therefore set
 * the global stage, call a spawner or run frames, and ask whether a name is still pending.
 * Switching to a foreign stage is also how they let a pending call fire once and end. Sounds are
 * checked through the audio system's recorded instances, which can still be read after release.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/hazards/EnemyGen.hpp"
#include "game/hazards/lavaEnemie.hpp"
#include "game/hazards/rock.hpp"
#include "tests/game/hazards/HazardFixture.hpp"

namespace {

using Range = EnemyGen::DelayRange;

constexpr const char* kRocks = "event:/Gameplay/Enemies/Rocks";
constexpr const char* kFire = "event:/Gameplay/Enemies/FIRE";
constexpr const char* kBubbles = "event:/Gameplay/Enemies/Air Bubbles";
constexpr const char* kLogs = "event:/Gameplay/Enemies/Logs";

// The ten spawn chains a stage change cancels.
const std::vector<std::string> kSpawnChains = {"spawnRock",  "spawnLava", "spawnShark", "spawnBubble",
                                               "spawnPlant", "spawnLog",  "spawnBird",  "spawnWind",
                                               "spawnOvni",  "spawnRobot"};

// The builder does nothing, so clones are bare objects that can be counted by name and have no
// behaviour that would change the scheduler's counters.
platform::Template Marker(std::string name) {
    return platform::Template(std::move(name), [](platform::GameObject&) {});
}

class EnemyGenTest : public HazardFixture {
  protected:
    // Runs frames until the named call has fired (it is no longer pending) and returns the game seconds
    // that took; the spawn it calls ends its chain because the stage is not its own.
    float SecondsUntilFired(const char* name) {
        float waited = 0.0f;
        // A call that re-arms itself stays pending, so the loop would run to the 60 s limit;
        // callers must first set a stage in which the spawner stops.
        while (gen->IsInvoking(name) && waited < 60.0f) {
            Frame();
            waited += kFrame;
        }
        return waited;
    }
    // Matches the full name, so clones must be asked for with their "(Clone)" suffix, and searches
    // the whole scene whatever an object's parent is.
    std::vector<platform::GameObject*> Roots(std::string_view name) const {
        std::vector<platform::GameObject*> found;
        for (platform::GameObject* object : scene->AllGameObjects()) {
            if (object->name() == name) {
                found.push_back(object);
            }
        }
        return found;
    }
};

// ---- Delay tables -------------------------------------------------------------------------------------

struct RockCase {
    float meters;
    float q;
    Range expected;
};

// The rows fit two formulas. When q is greater than p the range is 4 - 2p to 7 - 3p, otherwise 3 -
// 1.5q to 5 - 2.5q. At 67.5 m p is 0.5: q 0.6 leads, giving 3 to 5.5, while q 0.5 only ties and
// gives 2.25 to 3.75.
TEST_F(EnemyGenTest, BoulderDelayFollowsProgressWhileItLeadsTheSpeedElseTheSpeed) {
    const RockCase cases[] = {
        // p = 0: standing still uses the speed formula, moving uses progress.
        {10.0f, 0.0f, {3.0f, 5.0f}},
        {10.0f, 0.5f, {4.0f, 7.0f}},
        {10.0f, 0.6f, {4.0f, 7.0f}},
        {10.0f, 1.0f, {4.0f, 7.0f}},
        // p = 0.5: q = 0.5 is not ahead of p, q = 0.6 is.
        {67.5f, 0.0f, {3.0f, 5.0f}},
        {67.5f, 0.5f, {2.25f, 3.75f}},
        {67.5f, 0.6f, {3.0f, 5.5f}},
        {67.5f, 1.0f, {3.0f, 5.5f}},
        // p = 1: only the speed formula.
        {125.0f, 0.0f, {3.0f, 5.0f}},
        {125.0f, 0.5f, {2.25f, 3.75f}},
        {125.0f, 0.6f, {2.1f, 3.5f}},
        {125.0f, 1.0f, {1.5f, 2.5f}},
    };
    for (const RockCase& c : cases) {
        SCOPED_TRACE("m " + std::to_string(c.meters) + ", q " + std::to_string(c.q));
        SetHeight(c.meters);
        SetSpeedFactor(c.q);
        const Range range = EnemyGen::RockDelay(gen->Progress(), EnemyGen::SpeedFactor());
        EXPECT_NEAR(range.min, c.expected.min, 1e-4f);
        EXPECT_NEAR(range.max, c.expected.max, 1e-4f);

        // The armed call really comes due inside the range.
        Game::gameStage = GameStage::UNDERWATER;
        // The stage was switched just above so that spawnRock, once fired, does not arm itself
        // again and the measured wait ends there.
        gen->InvokeNewRock();
        const float waited = SecondsUntilFired("spawnRock");
        // Time is counted in whole frames, so the bounds are widened by one frame below and two
        // above.
        EXPECT_GE(waited, c.expected.min - kFrame);
        EXPECT_LE(waited, c.expected.max + 2.0f * kFrame);
        Game::gameStage = GameStage::UNDERGROUND;
    }
}

// At 125 m p is 1 and a q of 1.7 is still ahead of it, so the progress formula applies: 4 - 2 = 2
// and 7 - 3 = 4. With q exactly 1 the same height takes the speed formula and gives 1.5 to 2.5.
TEST_F(EnemyGenTest, BoulderDelayAboveFullSpeedActsAsFullSpeed) {
    SetHeight(125.0f);
    SetSpeedFactor(1.7f);
    const Range range = EnemyGen::RockDelay(gen->Progress(), EnemyGen::SpeedFactor());
    EXPECT_FLOAT_EQ(range.min, 2.0f);  // progress formula with p clamped to 1
    EXPECT_FLOAT_EQ(range.max, 4.0f);
}

// The range is computed while the table is built, so a row holds only a label, the result and what
// it should be.
struct RangeCase {
    const char* what;
    Range actual;
    Range expected;
};

// Most rows pin the ends of a straight line and some a point between. The geyser range is 10 - 5p
// to 15 - 7p, so p 0.5 gives 7.5 to 11.5, and p 2 is treated as 1. A bubble's range is 2 to 5 with
// the floor at -6, but a lower or absent floor gives 5 - 2q to 8 - 2q. The meteorites' upper bound
// falls by 0.022 per metre: 25 - 22 = 3 at 1000, and at 1091 it would be 0.998, so it stays at 1.
TEST_F(EnemyGenTest, ReArmAndFirstDelaysScaleAsTheTablesSay) {
    const RangeCase cases[] = {
        {"geyser p 0", EnemyGen::LavaDelay(0.0f), {10.0f, 15.0f}},
        {"geyser p 0.5", EnemyGen::LavaDelay(0.5f), {7.5f, 11.5f}},
        {"geyser p 1", EnemyGen::LavaDelay(1.0f), {5.0f, 8.0f}},
        {"geyser p 2", EnemyGen::LavaDelay(2.0f), {5.0f, 8.0f}},
        {"shark q 0", EnemyGen::SharkDelay(0.0f), {5.0f, 10.0f}},
        {"shark q 1", EnemyGen::SharkDelay(1.0f), {2.0f, 4.0f}},
        {"bubble floor -6", EnemyGen::BubbleDelay(-6.0f, 1.0f), {2.0f, 5.0f}},
        {"bubble floor -6.1 q 0", EnemyGen::BubbleDelay(-6.1f, 0.0f), {5.0f, 8.0f}},
        {"bubble floor -8 q 1", EnemyGen::BubbleDelay(-8.0f, 1.0f), {3.0f, 6.0f}},
        {"bubble no floor q 0.5", EnemyGen::BubbleDelay(std::nullopt, 0.5f), {4.0f, 7.0f}},
        {"log q 0", EnemyGen::LogDelay(0.0f), {4.0f, 8.0f}},
        {"log q 0.5", EnemyGen::LogDelay(0.5f), {3.0f, 6.0f}},
        {"bird at most", EnemyGen::BirdDelay(true, 0.0f), {1.0f, 1.0f}},
        {"bird q 0", EnemyGen::BirdDelay(false, 0.0f), {4.0f, 8.0f}},
        {"bird q 1", EnemyGen::BirdDelay(false, 1.0f), {1.0f, 2.0f}},
        {"first shark q 0", EnemyGen::FirstSharkDelay(0.0f), {8.0f, 18.0f}},
        {"first shark q 1", EnemyGen::FirstSharkDelay(1.0f), {4.0f, 12.0f}},
        {"first log q 0.5", EnemyGen::FirstLogDelay(0.5f), {3.75f, 7.5f}},
        {"first bird q 1", EnemyGen::FirstBirdDelay(1.0f), {2.5f, 5.0f}},
        {"meteorite d 0", gen->MeteoriteDelay(0.0f), {15.0f, 25.0f}},
        {"meteorite d 875", gen->MeteoriteDelay(875.0f), {1.0f, 5.75f}},
        {"meteorite d 1000", gen->MeteoriteDelay(1000.0f), {1.0f, 3.0f}},
        // The upper bound would fall under the lower one here and below zero further on: it is held.
        {"meteorite d 1091", gen->MeteoriteDelay(1091.0f), {1.0f, 1.0f}},
        {"meteorite d 2000", gen->MeteoriteDelay(2000.0f), {1.0f, 1.0f}},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.actual.min, c.expected.min, 1e-4f);
        EXPECT_NEAR(c.actual.max, c.expected.max, 1e-4f);
    }
}

TEST_F(EnemyGenTest, DeepInSpaceMeteoritesStillComeASecondApart) {
    Game::gameStage = GameStage::SPACE;
    // All three templates share one name, so the count does not depend on which of them a spawn
    // picks.
    gen->meteorites = {Marker("Meteorite"), Marker("Meteorite"), Marker("Meteorite")};
    gen->space2StartMeters = 0.0f;
    // Far beyond the point where both bounds have reached 1 s, so the next meteorite is due after
    // exactly one second.
    SetHeight(100000.0f);
    gen->spawnMeteorite();
    ASSERT_EQ(Roots("Meteorite(Clone)").size(), 1u);
    // The count is read at 0.9 s and again at 1.1 s, on either side of the second meteorite.
    RunSeconds(0.9f);
    EXPECT_EQ(Roots("Meteorite(Clone)").size(), 1u);
    RunSeconds(0.2f);
    EXPECT_EQ(Roots("Meteorite(Clone)").size(), 2u);
    EXPECT_TRUE(gen->IsInvoking("spawnMeteorite"));
}

// ---- The schedule -------------------------------------------------------------------------------------

TEST_F(EnemyGenTest, ThresholdsComeFromTheStageHeightsPlusTheirGrace) {
    // The first four values are the ones the phase test below steps through; they lie 150 m apart.
    EXPECT_FLOAT_EQ(gen->underwaterStartMeters, 115.0f);
    EXPECT_FLOAT_EQ(gen->forestStartMeters, 265.0f);
    EXPECT_FLOAT_EQ(gen->skyStartMeters, 415.0f);
    EXPECT_FLOAT_EQ(gen->spaceStartMeters, 565.0f);
    EXPECT_FLOAT_EQ(gen->space2StartMeters, 1100.0f);
}

// Phases are walked in rising order within one run, since each needs the height to reach its
// threshold. The check is made 0.01 m short and then exactly at the threshold, which proves that
// equality is enough.
TEST_F(EnemyGenTest, EachPhasePassesAtItsHeightAndNotBefore) {
    struct Phase {
        float threshold;
        const char* arms;
    };
    const Phase phases[] = {{10.0f, "spawnRock"},
                            {115.0f, "spawnShark"},
                            {265.0f, "spawnLog"},
                            {415.0f, "spawnBird"},
                            {565.0f, "WaitForMeteorite"}};
    // Starting at zero keeps even the 10 m phase from being due when the schedule begins.
    SetHeight(0.0f);
    gen->StartSpawn();
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.arms);
        SetHeight(phase.threshold - 0.01f);
        Frame();
        EXPECT_FALSE(gen->IsInvoking(phase.arms));
        SetHeight(phase.threshold);
        Frame();
        EXPECT_TRUE(gen->IsInvoking(phase.arms));
    }
    // Underground: the pools are made but not started.
    EXPECT_EQ(InstancesOf(kFire), 1);
    EXPECT_EQ(InstancesOf(kRocks), 5);
    // Creating an instance and starting it are separate steps: passing a phase prepares the pool,
    // and the record shows that nothing plays yet.
    EXPECT_FALSE(platform::AudioSystem::Recording().LastInstanceOf(kRocks)->WasStarted());
    EXPECT_EQ(InstancesOf(kLogs), 5);
    EXPECT_EQ(InstancesOf(kBubbles), 1);
}

// With the head start on, neither calls nor sound pools may appear, although 5000 m is past all
// five thresholds. Once it ends, one frame has to catch up on every phase, including those of
// stages already left behind.
TEST_F(EnemyGenTest, AHeadStartHoldsEveryPhaseThenAllPassInOneFrameAndTheOldChainsEnd) {
    Game::headStart = true;
    SetHeight(5000.0f);
    gen->StartSpawn();
    RunSeconds(1.0f);
    for (const std::string& name : kSpawnChains) {
        EXPECT_FALSE(gen->IsInvoking(name)) << name;
    }
    EXPECT_EQ(InstancesOf(kRocks), 0);

    // The head start ends with the run already in the sky.
    Game::gameStage = GameStage::SKY;
    Game::headStart = false;
    // The stage is changed before this frame, so that whatever becomes due at once already sees
    // the sky.
    Frame();
    EXPECT_EQ(InstancesOf(kRocks), 5);
    EXPECT_EQ(InstancesOf(kBubbles), 1);
    EXPECT_EQ(InstancesOf(kLogs), 5);
    for (const char* armed : {"spawnRock", "spawnLava", "spawnShark", "spawnBubble", "spawnPlant", "spawnLog",
                              "spawnBird", "spawnWind"}) {
        EXPECT_TRUE(gen->IsInvoking(armed)) << armed;
    }
    // Far past the meteorites' height: the first one was due at once, and found the sky.
    EXPECT_TRUE(gen->meteoriteSpawned);
    // The chains of stages already left find the sky and stop; only the sky's keep going.
    RunSeconds(25.0f);
    for (const char* ended :
         {"spawnRock", "spawnLava", "spawnShark", "spawnBubble", "spawnPlant", "spawnLog"}) {
        EXPECT_FALSE(gen->IsInvoking(ended)) << ended;
    }
    EXPECT_TRUE(gen->IsInvoking("spawnBird"));
    EXPECT_TRUE(gen->IsInvoking("spawnWind"));
    // The boulder call did fire in this time, so the lack of clones shows that it made nothing
    // outside its own stage.
    EXPECT_EQ(Roots("Rock0(Clone)").size() + Roots("Rock1(Clone)").size() + Roots("Rock2(Clone)").size(), 0u);
}

TEST_F(EnemyGenTest, TheTutorialHoldsTheUndergroundPhase) {
    Game::inTutorial = true;
    // 50 m is past the 10 m threshold and short of the underwater one, so the tutorial flag alone
    // holds the phase back.
    SetHeight(50.0f);
    gen->StartSpawn();
    RunSeconds(0.5f);
    EXPECT_FALSE(gen->IsInvoking("spawnRock"));
    Game::inTutorial = false;
    // The phase is held, not skipped: the first frame after the tutorial arms both underground
    // chains.
    Frame();
    EXPECT_TRUE(gen->IsInvoking("spawnRock"));
    EXPECT_TRUE(gen->IsInvoking("spawnLava"));
}

TEST_F(EnemyGenTest, AStageChangeCancelsExactlyTheTenSpawnChains) {
    // These calls must outlive a stage change: the meteorite calls and the delayed sound clean-up
    // are not part of the ten chains.
    const std::vector<std::string> kept = {"WaitForMeteorite", "spawnMeteorite", "RemoveUndergroundSounds",
                                           "RemoveForestSounds", "ResetBubbleSoundParam"};
    for (const std::string& name : kSpawnChains) {
        // No frame runs in this test, so a name can only stop being pending through the cancel
        // call.
        gen->Invoke(name, 100.0f);
    }
    for (const std::string& name : kept) {
        gen->Invoke(name, 100.0f);
    }
    gen->CancelAllInvokes();
    for (const std::string& name : kSpawnChains) {
        EXPECT_FALSE(gen->IsInvoking(name)) << name;
    }
    for (const std::string& name : kept) {
        EXPECT_TRUE(gen->IsInvoking(name)) << name;
    }
}

// ---- Spawners ---------------------------------------------------------------------------------------

TEST_F(EnemyGenTest, BouldersTakeTheSoundSlotsInTurnAndStayUnderTheScheduler) {
    std::vector<int> numbers;
    for (int i = 0; i < 6; ++i) {
        // Calling the spawner directly skips the delays; each call makes one boulder and arms the
        // next.
        gen->spawnRock();
    }
    for (platform::Transform* child : gen->transform()->children()) {
        // The scheduler may have other children, so only those carrying the boulder component are
        // counted.
        if (const auto* boulder = child->GetComponent<rock>()) {
            numbers.push_back(boulder->number);
            EXPECT_EQ(boulder->enemyGen.Get(), gen);
            EXPECT_GE(child->position().x, -1.8f);
            EXPECT_LE(child->position().x, 1.8f);
            EXPECT_FLOAT_EQ(child->position().y, 6.15f);
        }
    }
    // Five sound instances are shared in turn, so the sixth boulder wraps round to slot 0. The
    // list follows child order, which here is spawn order.
    EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2, 3, 4, 0}));
    EXPECT_TRUE(gen->IsInvoking("spawnRock"));
}

// A direct call stands in for a delayed one that fires after the stage has moved on. It must
// return before touching anything, so the sound slot counter stays at 0 as well.
TEST_F(EnemyGenTest, ASpawnInAnotherStageEndsItsChain) {
    Game::gameStage = GameStage::FOREST;
    gen->spawnRock();
    gen->spawnLava();
    EXPECT_FALSE(gen->IsInvoking("spawnRock"));
    EXPECT_FALSE(gen->IsInvoking("spawnLava"));
    EXPECT_EQ(gen->rockNumber, 0);
}

// Both limits are inclusive: -5.0 and -9.0 give a geyser, -4.9 and -9.1 do not, and neither does a
// missing floor. The spawner re-arms in all six cases, so a floor out of range only costs one
// geyser, not the chain.
TEST_F(EnemyGenTest, GeysersRiseOnlyWithTheKillFloorBetweenMinusNineAndMinusFiveButTheChainGoesOn) {
    struct FloorCase {
        std::optional<float> height;
        bool geyser;
    };
    const FloorCase cases[] = {{-4.9f, false}, {-5.0f, true},  {-7.0f, true},
                               {-9.0f, true},  {-9.1f, false}, {std::nullopt, false}};
    RacoonAnim& character = MakeCharacter();
    // The fire instance has to exist before the first geyser, because its PAN and OFFON values are
    // read below.
    gen->AddUndergroundSounds();
    for (const FloorCase& c : cases) {
        SCOPED_TRACE(c.height ? std::to_string(*c.height) : std::string("no floor"));
        if (c.height) {
            SetFloor(*c.height);
            env->lava = floor;
        } else {
            env->lava = nullptr;
        }
        // Geysers from earlier cases stay in the scene, so the test compares counts before and
        // after instead of expecting one.
        const std::size_t before = Roots("LavaGeyser(Clone)").size();
        gen->spawnLava();
        const std::vector<platform::GameObject*> after = Roots("LavaGeyser(Clone)");
        ASSERT_EQ(after.size(), before + (c.geyser ? 1u : 0u));
        EXPECT_TRUE(gen->IsInvoking("spawnLava"));
        if (c.geyser) {
            const auto* geyser = after.back()->GetComponent<lavaEnemie>();
            EXPECT_EQ(geyser->raccoonCtrl.Get(), &character);
            EXPECT_EQ(character.currentLavaEnemy.Get(), geyser);
            EXPECT_EQ(geyser->enemyGen.Get(), gen->gameObject());
            // Dividing by the lane spacing of 1.8 gives the stereo position: x 1.8 must set PAN to
            // 1 and x 0 must set it to 0. The -9 fallback cannot match a lane, so an unset
            // parameter fails.
            const float lane = after.back()->transform()->position().x / 1.8f;
            EXPECT_FLOAT_EQ(LastSound(kFire, "PAN").value_or(-9.0f), lane);
            EXPECT_EQ(LastSound(kFire, "OFFON"), 0.0f);
            EXPECT_FLOAT_EQ(after.back()->transform()->position().y, HazardSceneParts::kSchedulerY);
        }
    }
    // A geyser that ends lets go of the character's glow.
    auto* last = Roots("LavaGeyser(Clone)").back()->GetComponent<lavaEnemie>();
    // A value other than zero is planted first, so that the zero read after evDestroy proves a
    // reset.
    last->lavaAnimValue = 0.7f;
    last->evDestroy();
    EXPECT_EQ(character.currentLavaEnemy.Get(), nullptr);
    EXPECT_FLOAT_EQ(last->lavaAnimValue, 0.0f);
}

TEST_F(EnemyGenTest, AirBubblesNeverRepeatALaneAndTheFirstIsNotInTheCentre) {
    Game::gameStage = GameStage::UNDERWATER;
    // A bare template has no bubble code to lower the count, so all forty spawns stay counted.
    gen->bubble = Marker("Bubble");
    std::vector<int> lanes;
    for (int i = 0; i < 40; ++i) {
        gen->spawnBubble();
        lanes.push_back(gen->lastBubbleX);
    }
    // Lane 0 is the centre, and the first spawn has no real predecessor to differ from, so it is
    // checked by itself.
    EXPECT_NE(lanes.front(), 0);
    for (std::size_t i = 1; i < lanes.size(); ++i) {
        EXPECT_NE(lanes[i], lanes[i - 1]);
    }
    EXPECT_EQ(gen->bubbleCount, 40);
}

TEST_F(EnemyGenTest, FiveSecondsUnderwaterWithoutABubbleBringsTheNextOneForward) {
    Game::gameStage = GameStage::UNDERWATER;
    SetHeight(200.0f);
    // The call is parked 100 s away, so it can only come due soon if the scheduler replaces it.
    gen->Invoke("spawnBubble", 100.0f);
    RunSeconds(4.9f);
    // The timer grows with game time and starts over when the five seconds are up: it reads about
    // 4.9 here and close to zero 0.2 s later.
    EXPECT_GT(gen->bubbleT, 4.8f);
    RunSeconds(0.2f);
    EXPECT_LT(gen->bubbleT, 0.2f);
    Game::gameStage = GameStage::FOREST;  // so the early bubble's call ends the chain when it fires
    // The replacement call has to fire within half a second, with two frames of slack, instead of
    // after the 95 s still left on the old one.
    EXPECT_LE(SecondsUntilFired("spawnBubble"), 0.5f + 2.0f * kFrame);
}

// The third call comes while two birds live: it makes none and leaves the count at 2, but still
// arms another try a second later.
TEST_F(EnemyGenTest, TheBirdSpawnerWaitsOneSecondAfterTheSecondBirdAndWhileTwoAreAlive) {
    Game::gameStage = GameStage::SKY;
    gen->bird = Marker("Bird");
    struct Step {
        int countAfter;
        bool oneSecond;
    };
    // The first bird re-arms at the speed's pace; the second, and every try while two live, after 1 s.
    const Step steps[] = {{1, false}, {2, true}, {2, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.countAfter);
        gen->spawnBird();
        EXPECT_EQ(gen->birdCount, step.countAfter);
        Game::gameStage = GameStage::SPACE;  // the pending call then ends the chain when it fires
        const float waited = SecondsUntilFired("spawnBird");
        if (step.oneSecond) {
            EXPECT_NEAR(waited, 1.0f, 2.0f * kFrame);
        } else {
            // Only the lower bound is tested: at zero speed the bird range begins at 4 s, which is
            // enough to tell it from the one second wait.
            EXPECT_GE(waited, 4.0f - kFrame);
        }
        // The next step needs the sky again, or spawnBird would return without spawning or arming.
        Game::gameStage = GameStage::SKY;
    }
    EXPECT_EQ(Roots("Bird(Clone)").size(), 2u);
}

TEST_F(EnemyGenTest, TheAirBubblesFadeOutOverTwoSecondsAfterTheForestPhase) {
    gen->AddUnderwaterSounds();
    // Setting the flag by hand starts the fade without playing through the forest phase; the
    // frames then lower OFFON evenly from 1, giving 0.5 after one of the two seconds.
    gen->outWater = true;
    RunSeconds(1.0f);
    EXPECT_NEAR(LastSound(kBubbles, "OFFON").value_or(-1.0f), 0.5f, 0.02f);
    RunSeconds(1.1f);
    const platform::InstanceRecord* record = platform::AudioSystem::Recording().LastInstanceOf(kBubbles);
    EXPECT_TRUE(record->released);
    EXPECT_FALSE(gen->outWater);
    // The fade counter is back at its starting value, so a later fade would run its full length.
    EXPECT_FLOAT_EQ(gen->outWaterCount, 1.0f);
    gen->SetBubbleAirSoundParam(0.5f);  // nothing to set once the instance is gone
    EXPECT_FALSE(record->LastValue("AIR").has_value());
}

// The first two calls overlap on the underground sounds, so a pool made twice would show as ten
// boulder instances instead of five.
TEST_F(EnemyGenTest, PoolsAreMadeOnlyWhenMissingAndAllGoWithTheScheduler) {
    gen->EarlyUndergroundSound();
    gen->AddUndergroundSounds();
    gen->AddForestSounds();
    gen->AddUnderwaterSounds();
    EXPECT_EQ(InstancesOf(kRocks), 5);
    EXPECT_EQ(InstancesOf(kFire), 1);
    // Immediate destruction releases the instances within this call, so the records can be read
    // without running a frame.
    platform::Object::DestroyImmediate(gen->gameObject());
    for (const char* path : {kRocks, kFire, kLogs, kBubbles}) {
        for (const platform::InstanceRecord* record : platform::AudioSystem::Recording().InstancesOf(path)) {
            EXPECT_TRUE(record->released) << path;
        }
    }
}

}  // namespace

namespace {

// Every template and threshold the schedule indexes, then one thing taken away per case.
class EnemyGenSceneDataTest : public HazardFixture {
  protected:
    // Assigns every template anew, which also repairs whatever the previous case took away.
    void WireEverything() {
        gen->lava = Marker("Lava");
        gen->rocks = {Marker("Rock1"), Marker("Rock2"), Marker("Rock3")};
        gen->shark = Marker("Shark");
        gen->bubble = Marker("Bubble");
        gen->logs = {Marker("Log")};
        gen->plant = Marker("Plant");
        gen->bird = Marker("Bird");
        gen->wind = Marker("Wind");
        gen->ovniOb = Marker("Ufo");
        gen->robot = Marker("Satellite");
        gen->meteorites = {Marker("Meteor1"), Marker("Meteor2"), Marker("Meteor3")};
    }

    // A valid set that cases copy before breaking, so damage to one copy cannot reach the next
    // case.
    const std::vector<float> stages{100.0f, 225.0f, 455.0f, 700.0f};
};

TEST_F(EnemyGenSceneDataTest, AWiredSceneIsAccepted) {
    WireEverything();
    EXPECT_NO_THROW(gen->CheckSceneData(stages));
}

TEST_F(EnemyGenSceneDataTest, EachMissingPieceIsNamedWhenTheSceneIsBuilt) {
    // The cases fix the rules: exactly three boulders and three meteorites, no empty template
    // among them, at least one log, and four thresholds. Those must rise strictly, so two equal
    // values are refused, and the first must be above zero.
    struct Case {
        const char* named;
        // Receives both the scheduler and the thresholds, so one signature serves for breaking
        // either.
        std::function<void(EnemyGen&, std::vector<float>&)> breakIt;
    };
    const Case cases[] = {
        {"three boulders", [](EnemyGen& g, std::vector<float>&) { g.rocks.pop_back(); }},
        {"three boulders", [](EnemyGen& g, std::vector<float>&) { g.rocks[1] = platform::Template(); }},
        {"three meteorites",
         [](EnemyGen& g, std::vector<float>&) { g.meteorites.push_back(Marker("Extra")); }},
        {"a log", [](EnemyGen& g, std::vector<float>&) { g.logs.clear(); }},
        {"the satellite", [](EnemyGen& g, std::vector<float>&) { g.robot = platform::Template(); }},
        {"the lava geyser", [](EnemyGen& g, std::vector<float>&) { g.lava = platform::Template(); }},
        {"four rising stage thresholds", [](EnemyGen&, std::vector<float>& s) { s.pop_back(); }},
        {"four rising stage thresholds", [](EnemyGen&, std::vector<float>& s) { s[2] = s[1]; }},
        {"four rising stage thresholds", [](EnemyGen&, std::vector<float>& s) { s[0] = 0.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        WireEverything();
        std::vector<float> thresholds = stages;
        c.breakIt(*gen, thresholds);
        // The exception is caught by hand because its text matters as well as its type: it must
        // name the missing piece. If nothing is thrown, the failure is recorded and the loop still
        // goes on to the other cases.
        try {
            gen->CheckSceneData(thresholds);
            ADD_FAILURE() << "accepted";
        } catch (const std::logic_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
}

}  // namespace
