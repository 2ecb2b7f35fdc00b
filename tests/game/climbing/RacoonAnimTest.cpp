/*
 * Drives the fixture's real character through deaths, stuns, hits, heat and rope sounds, and reads
 * the outcome back from its animation tracks, the recorded sound instances, the mission reports
 * and its materials. What a call sets at once is checked right after it; what takes time is
 * checked after Frame or RunSeconds has moved the scene on. Hits are mostly fed straight into the
 * collision handler, so their speed and place are exact. Tests that go through a table of cases in
 * one scene respawn first, because a dead or stunned character would carry its state into the next
 * case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/hazards/lavaEnemie.hpp"
#include "game/scenes/RaccoonSkeleton.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/anim/SkeletonRagdoll2D.hpp"
#include "platform/anim/SkeletonTrackEntry.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "tests/game/climbing/CharacterSceneFixture.hpp"

namespace {

using platform::Vector3;

class RacoonAnimTest : public CharacterSceneFixture {
  protected:
    void SetUp() override {
        CharacterSceneFixture::SetUp();
        Frame();  // the character's first frame
    }

    // Reads track 1, where a death plays the animation named after its type. An empty track gives
    // an empty string, so callers need no null check.
    std::string overlay() const {
        auto entry = raccoon().GetComponent<platform::SkeletonAnimation>()->state()->GetCurrent(1);
        return entry ? entry->animationName() : std::string();
    }

    // Asks the ragdoll component whether it is running now. That is not the same as activeRagdoll,
    // which holds the choice passed to setDead as soon as the character is killed.
    bool ragdollActive() const { return raccoon().GetComponent<platform::SkeletonRagdoll2D>()->isActive(); }

    // A contact as the physics hands it over, with another object of that tag.
    void Contact(const std::string& tag, float relativeX, platform::Vector2 point = {0.4f, -2.5f}) {
        // The handler takes both the object and its transform from the collision, so a real tagged
        // object is needed, if only for this one call.
        platform::GameObject* other = scene->CreateGameObject("Other");
        other->SetTag(tag);
        platform::Collision2D collision;
        collision.gameObject = other;
        collision.transform = other->transform();
        // Only the sideways part is filled in, because hits are graded by it. The sign gives the
        // direction.
        collision.relativeVelocity = {relativeX, 0.0f};
        collision.contacts.push_back({point, {-1.0f, 0.0f}, 0.0f});
        // Calling the handler directly leaves out the physics step, so the speed and contact point
        // arrive exactly as given.
        raccoon().collisionEnter(collision);
        platform::Object::Destroy(other);
    }

    // The fallback is -1 because 0 is a real value here: both parameters go back to 0 one frame
    // after a hit.
    static float Hit() { return Sound("event:/Gameplay/General/Hit Wall").LastValue("HIT").value_or(-1.0f); }
    static float Amb() { return Sound("event:/Gameplay/General/Hit Wall").LastValue("AMB").value_or(-1.0f); }
};

// One death type with what it must give. The type name serves twice, as the key for FindDeathType
// and as the name of the overlay animation.
struct DeathCase {
    const char* type;
    std::string_view animation;
    // Expected value of the death sound's parameter. It need not be whole: "bubbles" has 4.5.
    float deaths;
    float timeOut;
    float gravity;
    bool ragdoll;
};

// Several types share a base animation, for instance "drown" and "bubbles" both play kDieDrown, so
// the overlay and the sound value are what tell them apart.
TEST_F(RacoonAnimTest, EveryDeathTypePlaysItsAnimationAndSoundAndKeepsItsRagdoll) {
    const DeathCase cases[] = {
        {"default", RaccoonSkeleton::kDie, 1.0f, 4.0f, 1.0f, true},
        {"drown", RaccoonSkeleton::kDieDrown, 4.0f, 4.0f, 0.0f, true},
        {"shock", RaccoonSkeleton::kDieShock, 10.0f, 4.0f, 0.0f, true},
        {"bubbles", RaccoonSkeleton::kDieDrown, 4.5f, 4.0f, 0.0f, true},
        {"poison", RaccoonSkeleton::kDie, 6.0f, 4.0f, 0.5f, true},
        {"burn", RaccoonSkeleton::kDie, 2.0f, 5.0f, 0.5f, true},
        {"plant", RaccoonSkeleton::kDie, 5.0f, 4.0f, 1.0f, false},
        {"ovni", RaccoonSkeleton::kDie, 9.0f, 5.0f, 0.0f, true},
        {"rock", RaccoonSkeleton::kDie, 1.0f, 1.5f, 1.0f, true},
        {"shark", RaccoonSkeleton::kDie, 3.0f, 2.0f, 1.0f, true},
        {"impaled", RaccoonSkeleton::kDie, 7.0f, 1.5f, 1.0f, true},
        {"smoke", RaccoonSkeleton::kDie, 8.0f, 4.0f, 0.5f, true},
    };
    for (const DeathCase& c : cases) {
        SCOPED_TRACE(c.type);
        // A second setDead on a dead character changes nothing, so each case needs a living one.
        Respawn();
        const RacoonAnim::DeathType* row = RacoonAnim::FindDeathType(c.type);
        // Must be an ASSERT, since the row is dereferenced right after it.
        ASSERT_NE(row, nullptr);
        EXPECT_FLOAT_EQ(row->timeOut, c.timeOut);
        EXPECT_FLOAT_EQ(row->gravity, c.gravity);
        EXPECT_EQ(row->ragdoll, c.ragdoll);

        // setDead gets the time, gravity and ragdoll choice as arguments, so the row's values are
        // handed on here just as other tests pass theirs by hand.
        raccoon().setDead(row->timeOut, c.type, row->gravity, row->ragdoll);
        EXPECT_TRUE(raccoon().getDead());
        EXPECT_EQ(animation(), c.animation);
        EXPECT_EQ(overlay(), c.type);
        EXPECT_FLOAT_EQ(Deaths(), c.deaths);
        EXPECT_TRUE(Sound("event:/Gameplay/Deaths/Deaths").WasStarted());
        EXPECT_FLOAT_EQ(raccoon().ragdollGravity, c.gravity);
        EXPECT_EQ(raccoon().activeRagdoll, c.ragdoll);
    }
    // The lookup minds upper and lower case: "rock" has a row, "Rock" has none.
    EXPECT_EQ(RacoonAnim::FindDeathType("Rock"), nullptr);
}

// "shark" goes from 3 back to 0 within a tenth of a second, while "drown" still reads 4 after the
// same wait.
TEST_F(RacoonAnimTest, OnlyTheSharkSetsItsDeathsValueBackShortlyAfter) {
    raccoon().setDead(2.0f, "shark", 1.0f, true);
    EXPECT_FLOAT_EQ(Deaths(), 3.0f);
    RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(Deaths(), 0.0f);

    Respawn();
    raccoon().setDead(4.0f, "drown", 0.0f, true);
    RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(Deaths(), 4.0f);
}

// All that the first death set must stay. Had "rock" gone through, the sound value would be 1 and
// the ragdoll gravity 1 instead of 4 and 0, and a second game would be reported.
TEST_F(RacoonAnimTest, ASecondDeathChangesNothing) {
    raccoon().setDead(4.0f, "drown", 0.0f, true);
    raccoon().setDead(1.5f, "rock", 1.0f, true);

    EXPECT_EQ(animation(), RaccoonSkeleton::kDieDrown);
    EXPECT_FLOAT_EQ(Deaths(), 4.0f);
    EXPECT_FLOAT_EQ(raccoon().ragdollGravity, 0.0f);
    EXPECT_EQ(Sound("event:/Gameplay/Deaths/Deaths").Count(platform::LifecycleStep::Started), 1);
    EXPECT_EQ(Reports(MissionType::PLAY_GAMES), 1);
}

// The name only picks the animation and the sound. The kill itself and the report of a played game
// do not depend on finding it.
TEST_F(RacoonAnimTest, AnUnknownDeathTypeKillsWithoutAnAnimationOrSound) {
    raccoon().setDead(4.0f, "Rock", 1.0f, true);

    EXPECT_TRUE(raccoon().getDead());
    EXPECT_EQ(animation(), RaccoonSkeleton::kIdle);
    EXPECT_EQ(overlay(), "");
    EXPECT_FLOAT_EQ(Deaths(), 0.0f);
    EXPECT_EQ(Reports(MissionType::PLAY_GAMES), 1);
}

// "rock" and "plant" play the same base animation and end in the same pose, so the ragdoll
// argument is the difference that counts. One second is enough for that animation to finish.
TEST_F(RacoonAnimTest, TheDeathAnimationEndsInTheLimpPoseWithTheRagdollUnlessTheTypeSaysNo) {
    raccoon().setDead(1.5f, "rock", 1.0f, true);
    RunSeconds(1.0f);
    EXPECT_EQ(animation(), RaccoonSkeleton::kDead);
    EXPECT_TRUE(ragdollActive());

    Respawn();
    raccoon().setDead(4.0f, "plant", 1.0f, false);
    RunSeconds(1.0f);
    EXPECT_EQ(animation(), RaccoonSkeleton::kDead);
    EXPECT_FALSE(ragdollActive());
}

TEST_F(RacoonAnimTest, AStunLastsItsTimeAndARenewedStunStartsOver) {
    raccoon().SetUnconsious(2.0f);
    EXPECT_TRUE(raccoon().isUnconscious);
    EXPECT_EQ(animation(), RaccoonSkeleton::kStun);
    EXPECT_TRUE(raccoon().stars->isEmitting());
    // Kept so that the release of this first instance can be checked once the stun is renewed.
    const platform::InstanceRecord& first = Sound("event:/Gameplay/General/Unconscious");
    EXPECT_TRUE(first.WasStarted());

    RunSeconds(1.0f);
    // Renewed at 1 s for 2 s, so the stun now ends at 3 s and not at 2 s.
    raccoon().SetUnconsious(2.0f);
    EXPECT_TRUE(first.released);
    RunSeconds(1.5f);  // past the first stun's end
    EXPECT_TRUE(raccoon().isUnconscious);

    // 1.0 + 1.5 + 0.6 = 3.1 s, just past the renewed end.
    RunSeconds(0.6f);
    EXPECT_FALSE(raccoon().isUnconscious);
    EXPECT_FALSE(raccoon().stars->isEmitting());
    EXPECT_EQ(animation(), RaccoonSkeleton::kWake);
    RunSeconds(0.8f);  // the wake ends in "animEnd"
    EXPECT_EQ(animation(), RaccoonSkeleton::kIdle);
}

// How long the character is stunned and how long the test waits before destroying it. Together
// they choose whether it goes before, during or after a stun.
struct GoneCase {
    const char* name;
    float stun;  // 0: never stunned
    float wait;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the raw bytes of the struct.
void PrintTo(const GoneCase& c, std::ostream* out) {
    *out << c.name;
}

class RacoonAnimGoneTest : public RacoonAnimTest, public testing::WithParamInterface<GoneCase> {};

TEST_P(RacoonAnimGoneTest, TheCharacterTakesItsSoundsWithItWhenItGoes) {
    const GoneCase& c = GetParam();
    if (c.stun > 0.0f) {
        raccoon().SetUnconsious(c.stun);
    }
    RunSeconds(c.wait);
    // Checks that the case is in the state its name claims: 0.3 s is over after 0.6 s, while 5 s
    // still runs after 0.2 s.
    EXPECT_EQ(raccoon().isUnconscious, c.stun > c.wait);
    // The root is destroyed, not just the animated part below it, and the frame that follows lets
    // the clean-up run.
    platform::Object::Destroy(&root());
    Frame();
    // With no recorded instance the loop below would pass without checking anything.
    ASSERT_FALSE(platform::AudioSystem::Recording().Instances().empty());
    for (const platform::InstanceRecord& sound : platform::AudioSystem::Recording().Instances()) {
        SCOPED_TRACE(sound.path);
        EXPECT_TRUE(sound.released) << "an instance outlived the character";
        EXPECT_NE(sound.state, platform::PlaybackState::Playing);
    }
}

// The lambda turns each case's name into the end of a test name, so the names must be unique and
// hold no spaces.
INSTANTIATE_TEST_SUITE_P(Stuns, RacoonAnimGoneTest,
                         testing::Values(GoneCase{"NeverStunned", 0.0f, 0.1f},
                                         GoneCase{"AfterAStunEnded", 0.3f, 0.6f},
                                         GoneCase{"WhileStunned", 5.0f, 0.2f}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Death does not cut the stun short. The stun runs out at 0.3 s, the wake is playing at 0.5 s, and
// by 1.2 s the wake is over and the limp pose with its ragdoll has taken its place.
TEST_F(RacoonAnimTest, KilledWhileStunnedTheWakeStillPlaysAndThenTheLimpPose) {
    raccoon().SetUnconsious(0.3f);
    raccoon().setDead(1.5f, "rock", 1.0f, true);
    EXPECT_TRUE(raccoon().isUnconscious);
    const platform::InstanceRecord& stun = Sound("event:/Gameplay/General/Unconscious");
    // The stun sound is told of the death through its own parameter and let go at once, although
    // the stun itself goes on.
    EXPECT_EQ(stun.LastValue("DIE"), 1.0f);
    EXPECT_TRUE(stun.released);

    RunSeconds(0.5f);
    EXPECT_EQ(animation(), RaccoonSkeleton::kWake);
    EXPECT_FALSE(ragdollActive());
    RunSeconds(0.7f);
    EXPECT_EQ(animation(), RaccoonSkeleton::kDead);
    EXPECT_TRUE(ragdollActive());
}

// One contact with what it must give; wallHits is the number of mission reports this contact adds.
struct HitCase {
    const char* tag;
    float x;
    int wallHits;
    float hit;
    std::string_view animation;
};

// The pairs sit on both sides of the limits: 0.25 is no wall hit but 0.3 is, and 5.99 is a light
// hit while 6.0 is a big one. Negative speeds count by their size, and "rock" plays the hit
// without being reported as a wall.
TEST_F(RacoonAnimTest, HitsBySidewaysSpeed) {
    // Set before the contacts because the AMB value follows the stage.
    Game::gameStage = GameStage::SKY;
    const HitCase cases[] = {
        {"Collision_L", 0.25f, 0, 1.0f, RaccoonSkeleton::kHit},
        {"Collision_L", -0.3f, 1, 1.0f, RaccoonSkeleton::kHit},
        {"Collision_R", 5.99f, 1, 1.0f, RaccoonSkeleton::kHit},
        {"Collision_R", 6.0f, 1, 2.0f, RaccoonSkeleton::kHitBig},
        {"Collision_L", -6.0f, 1, 2.0f, RaccoonSkeleton::kHitBig},
        {"rock", 7.0f, 0, 2.0f, RaccoonSkeleton::kHitBig},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.x));
        Respawn();
        // The difference is used so that reports from earlier cases do not count.
        const int before = Reports(MissionType::HIT_WALL);
        Contact(c.tag, c.x, {0.4f, -2.5f});
        EXPECT_EQ(Reports(MissionType::HIT_WALL) - before, c.wallHits);
        EXPECT_FLOAT_EQ(Hit(), c.hit);
        EXPECT_FLOAT_EQ(Amb(), 4.0f);  // sky is the fourth stage
        EXPECT_EQ(animation(), c.animation);
        EXPECT_FLOAT_EQ(raccoon().woodPos.x, 0.4f);
        EXPECT_FLOAT_EQ(raccoon().woodPos.y, -2.5f);
        // HIT and AMB last a single frame, so they had to be read before this one.
        Frame();
        EXPECT_FLOAT_EQ(Hit(), 0.0f);
        EXPECT_FLOAT_EQ(Amb(), 0.0f);
    }
}

// Each wall side has its own particle system: a hit on "Collision_R" plays woodChips2, moved to
// the contact point, and leaves woodChips still.
TEST_F(RacoonAnimTest, AWallHitThrowsChipsFromTheContactPoint) {
    Contact("Collision_R", 8.0f, {2.3f, -2.0f});
    EXPECT_TRUE(raccoon().woodChips2->isPlaying());
    EXPECT_FALSE(raccoon().woodChips->isPlaying());
    EXPECT_FLOAT_EQ(raccoon().woodChips2->transform()->position().x, 2.3f);
    EXPECT_FLOAT_EQ(raccoon().woodChips2->transform()->position().y, -2.0f);
    EXPECT_FLOAT_EQ(raccoon().woodChips2->main.gravityModifier, 0.5f);
}

TEST_F(RacoonAnimTest, AStunnedOrDeadCharacterTakesNoHits) {
    raccoon().SetUnconsious(5.0f);
    // A speed of 8 is above the limit of 6, so a character that could be hit would play kHitBig
    // here.
    Contact("Collision_L", 8.0f);
    EXPECT_EQ(animation(), RaccoonSkeleton::kStun);
    EXPECT_TRUE(Sound("event:/Gameplay/General/Hit Wall").Values("HIT").size() == 1u);  // only the start's 0
    EXPECT_EQ(Reports(MissionType::HIT_WALL), 0);

    Respawn();
    raccoon().setDead(4.0f, "default", 1.0f, true);
    Contact("Collision_L", 8.0f);
    EXPECT_EQ(animation(), RaccoonSkeleton::kDie);
    EXPECT_EQ(Reports(MissionType::HIT_WALL), 0);
}

// Here the contact comes from the physics itself and not from Contact. The speed at the wall is
// not fixed in advance, so a light or a big hit will do.
TEST_F(RacoonAnimTest, SwungHardIntoAWallTheCharacterFeelsIt) {
    rootBody().AddImpulse({20.0f, 0.0f});
    RunSeconds(1.5f);
    EXPECT_GE(Reports(MissionType::HIT_WALL), 1);
    // The whole history is searched because the value falls back to 0 a frame after the hit, which
    // the last value alone would show.
    const std::vector<float> hits = Sound("event:/Gameplay/General/Hit Wall").Values("HIT");
    EXPECT_TRUE(std::find(hits.begin(), hits.end(), 2.0f) != hits.end() ||
                std::find(hits.begin(), hits.end(), 1.0f) != hits.end());
}

TEST_F(RacoonAnimTest, TheKillFloorWarmsTheCharacterAsItNears) {
    platform::GameObject* floor = scene->CreateGameObject("KillFloor");
    floor->transform()->localPosition = {0.0f, -4.0f, 0.0f};
    raccoon().lava = floor->transform();
    Frame();
    const float y = raccoon().transform()->position().y;
    // The height above the floor plus one: y - (-4) + 1 = y + 5, held between 0 and 9. At y = -2
    // that is 3, and the green of the tint becomes 0.6 + 0.4 * 3 / 10 = 0.72. A low value
    // therefore means near.
    const float expected = std::clamp(y + 5.0f, 0.0f, 9.0f);
    EXPECT_NEAR(raccoon().racoonMat->GetFloat("_fire"), expected, 1e-4f);
    EXPECT_NEAR(raccoon().tailMat->GetFloat("_fire"), expected, 1e-4f);
    const platform::Color tint = raccoon().GetComponent<platform::SkeletonAnimation>()->skeleton()->color();
    EXPECT_NEAR(tint.g, 0.6f + 0.4f * expected / 10.0f, 1e-4f);

    raccoon().setDead(5.0f, "burn", 0.5f, true);
    raccoon().initBurn();
    // Within 0.7 s the burn is complete, and burnColor has replaced the tint that followed the
    // distance.
    RunSeconds(0.7f);
    EXPECT_GE(raccoon().racoonMat->GetFloat("_burn"), 1.0f);
    EXPECT_EQ(raccoon().GetComponent<platform::SkeletonAnimation>()->skeleton()->color(),
              raccoon().burnColor);
}

// The floor is so far down that it alone gives the cold limit of 9, so a lower value must come
// from the geyser. At a distance of 3 the formula gives (4.5 - 3.5) * 3 = 3, and at 2 it falls
// below zero and is held at 0.
TEST_F(RacoonAnimTest, ANearGeyserGlowsHotterThanTheFarKillFloor) {
    platform::GameObject* floor = scene->CreateGameObject("KillFloor");
    floor->transform()->localPosition = {0.0f, -40.0f, 0.0f};
    raccoon().lava = floor->transform();
    platform::GameObject* jet = scene->CreateGameObject("Geyser");
    auto* geyser = jet->AddComponent<lavaEnemie>();
    geyser->SetEnabled(false);  // held still where it is put
    geyser->lavaAnimValue = 0.5f;
    // As the hazard scheduler hands it over.
    raccoon().gameObject()->SendMessage("SetLavaEnemy", static_cast<platform::Object*>(geyser));
    jet->transform()->SetPosition(raccoon().transform()->position() + Vector3(2.0f, 0.0f, 0.0f));
    Frame();
    // Measured after the frame, because the character may have moved during it.
    const float d = Vector3::Distance(raccoon().transform()->position(), jet->transform()->position());
    EXPECT_NEAR(raccoon().racoonMat->GetFloat("_fire"), std::clamp((d * 1.5f - 3.5f) * 3.0f, 0.0f, 9.0f),
                1e-3f);

    // A null takes the geyser away again. The cast keeps the argument the same type as in the
    // first message.
    raccoon().gameObject()->SendMessage("SetLavaEnemy", static_cast<platform::Object*>(nullptr));
    Frame();
    EXPECT_NEAR(raccoon().racoonMat->GetFloat("_fire"), 9.0f, 1e-4f);  // the floor alone, far below
}

TEST_F(RacoonAnimTest, TheRopeSnapSoundsForAMoment) {
    raccoon().SetRopeSoundParam(1.0f);
    EXPECT_EQ(Sound("event:/Gameplay/Deaths/Deaths").LastValue("ROPE"), 1.0f);
    RunSeconds(0.1f);
    EXPECT_EQ(Sound("event:/Gameplay/Deaths/Deaths").LastValue("ROPE"), 0.0f);
}

}  // namespace
