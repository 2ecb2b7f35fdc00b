/*
 * Exercises falling logs and biting plants against a live scheduler, then the spawn counts of the
 * forest, sky and space hazards. Logs and plants are either spawned by the scheduler or made
 * straight from their templates. Time then passes by stepping frames, or a contact, an Update or
 * an Attack is called by hand to isolate one step. Log sounds are read back by slot from the
 * recording audio system, and the forest sounds are added before a log starts. Tests that time the
 * bite themselves switch the plant's animator off first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/art/PlantArt.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "tests/game/hazards/ForestSkyFixture.hpp"

namespace {

constexpr const char* kLogs = "event:/Gameplay/Enemies/Logs";

class ForestHazardsTest : public ForestSkyFixture {
  protected:
    // A plant risen in the lane of the character, its trap around it (the animator no longer moving it).
    meatPlant& PlantAround(RacoonAnim& character) {
        meatPlant& plant = MakePlant();
        // The plant picks its own place in its first frame, so moving it any earlier would be
        // undone.
        Frame();
        plant.anim->SetEnabled(false);
        const platform::Vector3 mouth =
            plant.transform()->position() +
            platform::Vector3(0.0f, Art::PlantArt::kHingeY + Art::PlantArt::kMouthY, 0.0f);
        platform::Transform* root = plant.transform()->parent();
        // Shifts the parent by the gap between body and mouth. The mouth lies kHingeY + kMouthY
        // above the plant's own position, so after the move it sits exactly on the character.
        root->SetPosition(root->position() + (RootOf(character).transform()->position() - mouth));
        plant.basePos = root->position();
        // Gives the trap time to notice the overlap; callers count on the character being caught
        // when this returns.
        Frame();
        Frame();
        return plant;
    }
};

// ---- Log ----------------------------------------------------------------------------------------------

TEST_F(ForestHazardsTest, TheSchedulerHandsEachLogItsSoundSlotInTurn) {
    Game::gameStage = GameStage::FOREST;
    gen->AddForestSounds();
    // Six logs share five slots: the numbers run 0, 1, 2, 3, 4 and then 0 again, so the sixth log
    // restarts the first slot's sound instead of adding a sixth instance.
    for (int i = 0; i < 6; ++i) {
        gen->spawnLog();
    }
    const std::vector<Log*> logs = FindAll<Log>();
    ASSERT_EQ(logs.size(), 6u);
    for (std::size_t i = 0; i < logs.size(); ++i) {
        EXPECT_EQ(logs[i]->enemyGen.Get(), gen);
        EXPECT_EQ(logs[i]->number, static_cast<int>(i % 5));
    }
    // Slot 0 served twice: started twice.
    const auto slots = platform::AudioSystem::Recording().InstancesOf(kLogs);
    ASSERT_EQ(slots.size(), 5u);
    EXPECT_EQ(slots[0]->Count(platform::LifecycleStep::Started), 2);
    EXPECT_EQ(slots[4]->Count(platform::LifecycleStep::Started), 1);
    EXPECT_EQ(slots[0]->LastValue("IMPACT"), 0.0f);
}

TEST_F(ForestHazardsTest, ALogFallsFasterWithTheClimbClampedAtFullSpeed) {
    // Gravity follows 0.6 + 0.7 x q, with q held at 1 at most: 0.5 gives 0.95, while 1 and 2 both
    // give 1.3.
    const std::pair<float, float> points[] = {{0.0f, 0.6f}, {0.5f, 0.95f}, {1.0f, 1.3f}, {2.0f, 1.3f}};
    Log& log = MakeLog();
    for (const auto& [q, gravity] : points) {
        SetSpeedFactor(q);
        Frame();
        EXPECT_NEAR(log.rigidBody->gravityScale(), gravity, 1e-4f) << q;
    }
}

TEST_F(ForestHazardsTest, TheFlameStaysUprightAndUnstretchedWhileTheLogSpins) {
    Log& log = MakeLog();
    const platform::Vector3 scale = log.fire->transform()->lossyScale();
    for (float degrees : {150.0f, -75.0f, 330.0f}) {
        SCOPED_TRACE(degrees);
        log.transform()->SetLocalEulerAngles({0.0f, 0.0f, degrees});
        // Called directly instead of through a frame, so physics cannot turn the log away from the
        // angle just set.
        log.Update();
        const platform::Quaternion turn = log.fire->transform()->rotation();
        // A quaternion and its negative are the same turn, so "no rotation" may read as w = 1 or w
        // = -1; hence the absolute value.
        EXPECT_NEAR(std::abs(turn.w), 1.0f, 1e-4f);
        const platform::Vector3 now = log.fire->transform()->lossyScale();
        EXPECT_NEAR(now.x, scale.x, 1e-4f);
        EXPECT_NEAR(now.y, scale.y, 1e-4f);
    }
}

TEST_F(ForestHazardsTest, ALogBreaksOnAnyContactIntoItsThreeWoodPiecesAndSoundsItsImpact) {
    Log& log = MakeLog({0.0f, 3.0f, 0.0f});
    log.logStart(2, gen);
    platform::GameObject* ground = scene->CreateGameObject("Ground");
    log.OnCollisionEnter2D(ContactWith(*ground));
    // A second contact before the log is removed must change nothing: still three pieces, not six,
    // and a single 1 among the IMPACT values.
    log.OnCollisionEnter2D(ContactWith(*ground));
    EXPECT_TRUE(log.gameObject()->IsDestroyPending());
    int pieces = 0;
    for (platform::GameObject* root : scene->GetRootGameObjects()) {
        if (root->CompareTag("woodPiece")) {
            ++pieces;
            EXPECT_TRUE(root->activeSelf());
        }
    }
    EXPECT_EQ(pieces, 3);
    EXPECT_TRUE(log.smoke->activeSelf());
    // The smoke is detached from the log, otherwise it would be destroyed along with it.
    EXPECT_EQ(log.smoke->transform()->parent(), nullptr);
    const auto slots = platform::AudioSystem::Recording().InstancesOf(kLogs);
    EXPECT_EQ(slots[2]->Values("IMPACT"), (std::vector<float>{0.0f, 1.0f}));
}

TEST_F(ForestHazardsTest, ALogSoundsItsDistanceToTheCharacterAndGoesFarBelow) {
    RacoonAnim& character = MakeCharacter({0.0f, -2.2f, 0.0f});
    (void)character;
    Log& log = MakeLog({0.0f, 2.3f, 0.0f});
    log.logStart(1, gen);
    // A kinematic body ignores gravity, which keeps the log 4.5 units above the character during
    // the frame: 20.25 / 81 = 0.25.
    log.rigidBody->SetBodyType(platform::RigidbodyType2D::Kinematic);
    Frame();
    // 4.5 units away: 4.5² / 81.
    const auto slots = platform::AudioSystem::Recording().InstancesOf(kLogs);
    EXPECT_NEAR(slots[1]->LastValue("DISTANCE").value_or(-1.0f), 0.25f, 0.01f);
    log.transform()->localPosition = {0.0f, -25.0f, 0.0f};
    Frame();
    EXPECT_TRUE(FindAll<Log>().empty());
}

// ---- Plant --------------------------------------------------------------------------------------------

TEST_F(ForestHazardsTest, APlantRisesBitesAtNothingSinksAndCountsAHungryPlant) {
    Game::gameStage = GameStage::FOREST;
    SetFloor(-7.0f);
    gen->spawnPlant();
    meatPlant* plant = Find<meatPlant>();
    ASSERT_NE(plant, nullptr);
    EXPECT_EQ(plant->enemyGen.Get(), gen);
    Frame();
    const float lane = plant->transform()->parent()->position().x;
    // The plant may come up in any of three lanes, so the test accepts each of them.
    EXPECT_TRUE(lane == -1.7f || lane == 0.0f || lane == 1.7f) << lane;
    EXPECT_FLOAT_EQ(plant->transform()->parent()->position().y, -8.6f);
    // Rise, bite 0.3 to 1 s later, rest 0.2 to 0.5 s, sink for 1 s.
    RunSeconds(1.3f);
    EXPECT_TRUE(plant->compensateVelocity);
    RunSeconds(1.2f);
    EXPECT_FALSE(plant->eaten);
    // Brings the run to 4.5 s. Bite, rest and sink take at most 1 + 0.5 + 1 = 2.5 s, which leaves
    // 2 s for the rise.
    RunSeconds(2.0f);
    EXPECT_EQ(Find<meatPlant>(), nullptr);
    EXPECT_EQ(Steps("Achievement: HUNGRY_PLANTS"), 1);
    EXPECT_EQ(InstancesOf("event:/Gameplay/Enemies/Plant") >= 3, true);
}

TEST_F(ForestHazardsTest, APlantThatAteKeepsChewingUntilTheBodyIsTakenOutAndCountsNothing) {
    RacoonAnim& character = MakeCharacter();
    platform::GameObject& body = RootOf(character);
    meatPlant& plant = PlantAround(character);
    plant.Attack();
    // Cancelled right after the bite has killed and before any time passes, so the game-over steps
    // cannot cut into the seconds run below.
    HoldTheGameOver();
    ASSERT_TRUE(plant.eaten);
    // Slid into the trap in 0.25 s.
    RunSeconds(0.3f);
    EXPECT_FALSE(plant.caughtRaccoon);
    // The bite makes the body a child of the mouth bone, so this height is measured from that bone
    // and not from the scene.
    EXPECT_NEAR(body.transform()->localPosition.y, Art::PlantArt::kGulletY, 1e-3f);
    // The snap ends and the chewing begins.
    RunSeconds(0.3f);
    EXPECT_EQ(plant.skeletonAnimation->AnimationName(), plant.eat);
    RunSeconds(3.0f);
    EXPECT_FALSE(plant.movingOut);
    // A revive takes the body away: the plant sinks, and it was not hungry.
    platform::Object::DestroyImmediate(&body);
    Frame();
    EXPECT_TRUE(plant.movingOut);
    RunSeconds(1.2f);
    EXPECT_EQ(Find<meatPlant>(), nullptr);
    // The plant sank like a hungry one, yet no step is counted because it had eaten.
    EXPECT_EQ(Steps("Achievement: HUNGRY_PLANTS"), 0);
}

TEST_F(ForestHazardsTest, ACharacterThatLeftTheOpenTrapBeforeTheBiteIsNotEaten) {
    RacoonAnim& character = MakeCharacter();
    meatPlant& plant = PlantAround(character);
    // Without this check the test could pass with a character that had never been in the trap at
    // all.
    ASSERT_TRUE(plant.caughtRaccoon);
    // Swung out of the trap while it waited open.
    RootOf(character).GetComponent<platform::Rigidbody2D>()->SetPosition({6.0f, -2.2f});
    // The plant needs to see that the body has left before the bite is tried, because being caught
    // earlier must not be enough to be eaten.
    Frame();
    Frame();
    plant.Attack();
    EXPECT_FALSE(plant.eaten);
    EXPECT_FALSE(character.getDead());
}

TEST_F(ForestHazardsTest, APlantFollowsTheClimbSpeedDownAndBackUp) {
    meatPlant& plant = MakePlant();
    Frame();
    // Held risen: no bite, no sinking.
    plant.anim->SetEnabled(false);
    // A spawned plant has this flag set once it has risen; with the animator off, the test sets it
    // by hand.
    plant.compensateVelocity = true;
    platform::Transform* root = plant.transform()->parent();
    // Exactly half speed: it holds still.
    SetSpeedFactor(0.5f);
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(root->position().y, -8.6f);
    // Full speed: pushed down at 3 x 1.5 units a second, to about -12.
    SetSpeedFactor(1.0f);
    RunSeconds(0.5f);
    // 4.5 units a second for 0.5 s is 2.25, which gives about -10.85. Two more seconds at that
    // pace would reach -19.85, so the next check also shows that the push stops near -12.
    EXPECT_NEAR(root->position().y, -8.6f - 2.25f, 0.05f);
    RunSeconds(2.0f);
    EXPECT_NEAR(root->position().y, -12.0f, 0.1f);
    // Standing still lets it back up to -8.6.
    SetSpeedFactor(0.0f);
    RunSeconds(3.0f);
    EXPECT_NEAR(root->position().y, -8.6f, 0.1f);
}

TEST_F(ForestHazardsTest, EveryNewHazardKindIsCountedInTheSpawnReport) {
    SetFloor(-7.0f);
    Game::gameStage = GameStage::FOREST;
    gen->spawnLog();
    gen->spawnPlant();
    Game::gameStage = GameStage::SKY;
    gen->spawnBird();
    gen->spawnWind();
    Game::gameStage = GameStage::SPACE;
    gen->spawnOvni();
    for (const char* kind : {"log", "plant", "bird", "wind", "ovni"}) {
        // One spawn of each kind was asked for, so a count of 1 also shows that none was booked
        // under another kind's name.
        EXPECT_EQ(gen->spawned[kind], 1) << kind;
    }
    ovni* ufo = Find<ovni>();
    ASSERT_NE(ufo, nullptr);
    EXPECT_EQ(ufo->enemyGen.Get(), gen);
}

}  // namespace
