/*
 * Takes sharks from the scheduler through their whole life, a pass in the background, a pause and
 * then a dive down a lane, and checks motion, contacts, sound and scoring on the way. Spawn
 * returns a shark after its first frame, Diving carries it to the moment its dive is armed, and
 * RunUntil steps frames and returns the seconds used, so phases can be timed one after another. A
 * shark destroys its root when the dive ends, so tests hold a Ref to that root and wait for it to
 * turn false. Sounds and achievements are read from recordings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/art/SharkArt.hpp"
#include "game/hazards/shark.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/audio/AudioRecording.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/render/Material.hpp"
#include "tests/game/hazards/HazardFixture.hpp"

namespace {

constexpr const char* kSharks = "event:/Gameplay/Enemies/Sharks";
constexpr float kFrame = HazardFixture::kFrame;

class SharkTest : public HazardFixture {
  protected:
    void SetUp() override {
        HazardFixture::SetUp();
        Game::gameStage = GameStage::UNDERWATER;
    }
    void TearDown() override {
        // The time scale is global and one test leaves it at 0, which would freeze whatever test
        // runs next.
        platform::Time::SetTimeScale(1.0f);
        HazardFixture::TearDown();
    }

    // A shark from the scheduler, after its first frame.
    platform::Ref<shark> Spawn() {
        // The new shark is found by comparing the list before and after, so this also works while
        // other sharks are alive.
        const std::vector<shark*> before = Sharks();
        gen->spawnShark();
        // Any further spawn that is pending is dropped, so no second shark turns up in the middle
        // of a test.
        gen->CancelInvoke("spawnShark");
        Frame();
        for (shark* found : Sharks()) {
            if (std::find(before.begin(), before.end(), found) == before.end()) {
                return found;
            }
        }
        ADD_FAILURE() << "no shark was spawned";
        return nullptr;
    }
    // A shark whose dive has just been armed and begins next frame.
    platform::Ref<shark> Diving() {
        platform::Ref<shark> made = Spawn();
        // The limit of 4 s covers the longest wait: a pass of about 2.4 s and a pause of up to 1.2
        // s.
        RunUntil([&] { return made->attack; }, 4.0f);
        return made;
    }
    std::vector<shark*> Sharks() const {
        std::vector<shark*> found;
        for (platform::GameObject* root : scene->GetRootGameObjects()) {
            // The script sits on a child of the root object, so the search has to go below each
            // root. It yields at most one shark per root.
            if (auto* script = root->GetComponentInChildren<shark>()) {
                found.push_back(script);
            }
        }
        return found;
    }
    // Game seconds until the condition holds (checked after each frame); fails past the limit.
    float RunUntil(const std::function<bool()>& done, float limit) {
        float elapsed = 0.0f;
        while (!done()) {
            // Running out of time records a failure but does not stop the test. The sum grows by a
            // whole frame even at time scale 0, so the loop ends there too; it equals game time
            // only at scale 1.
            if (elapsed > limit) {
                ADD_FAILURE() << "still waiting after " << limit << " s";
                break;
            }
            Frame();
            elapsed += kFrame;
        }
        return elapsed;
    }

    // The run controller's game-over steps follow a death after its time-out and need saved data; these
    // tests outlive the time-out and are about the shark only.
    void HoldTheGameOver() { env->CancelInvoke("screenFade"); }

    // The pass, the dive and the final removal all act on this parent, not on the object that
    // carries the script.
    static platform::Transform* RootOf(const shark& s) { return s.transform()->parent(); }
    // This is a lane only once the dive is armed. During the background pass posIni.x is the
    // starting edge, 6 or -6.
    static float LaneOf(const shark& s) { return s.posIni.x; }
    static int CannedFood() {
        int count = 0;
        for (const SocialHelper::Request& request : SocialHelper::Requests()) {
            // Steps are added up instead of requests, so one request carrying several steps would
            // show as more than one.
            count += request.label == "Achievement: CANNED_FOOD" ? request.steps : 0;
        }
        return count;
    }
    static bool DeathsEverWas(float value) {
        // The whole history is searched, so a value that was overwritten later is still found.
        for (const platform::ParameterChange& change :
             platform::AudioSystem::Recording().ParameterHistory("event:/Gameplay/Deaths/Deaths", "DEATHS")) {
            if (change.value == value) {
                return true;
            }
        }
        return false;
    }
    static const platform::InstanceRecord& SoundOf(int index) {
        // Instances are numbered across the whole test, including those of sharks already gone,
        // and at() throws for an index that does not exist.
        return *platform::AudioSystem::Recording().InstancesOf(kSharks).at(static_cast<std::size_t>(index));
    }
};

TEST_F(SharkTest, TheBackgroundPassKeepsItsOwnPaceWhateverTheClimbSpeed) {
    for (const float q : {0.0f, 1.0f, 3.0f}) {
        SetSpeedFactor(q);
        platform::Ref<shark> s = Spawn();
        platform::Transform* root = RootOf(*s);
        const platform::Vector3 from = s->posIni;
        const platform::Vector3 to = s->posFinal;
        EXPECT_FLOAT_EQ(std::abs(from.x), 6.0f);
        EXPECT_FLOAT_EQ(to.x, -from.x);
        EXPECT_FLOAT_EQ(from.z, 3.21f);
        // A shark with side set starts on the right and swims left; the other kind is its mirror
        // image.
        EXPECT_EQ(from.x > 0.0f, s->side);
        // Facing the way it swims.
        EXPECT_FLOAT_EQ(root->localScale.x, s->side ? 0.75f : -0.75f);

        RunSeconds(1.0f - kFrame);  // one second of the pass, its first frame included
        // The pass covers 0.42 of its path each second whatever q is. From 6 to -6 that puts the
        // shark at 6 - 12 * 0.42 = 0.96 after one second.
        EXPECT_NEAR(root->localPosition.x, from.x + (to.x - from.x) * 0.42f, 1e-3f) << "q " << q;
        EXPECT_NEAR(root->localPosition.y, from.y + (to.y - from.y) * 0.42f, 1e-3f) << "q " << q;

        const float passEnd = 1.0f + RunUntil([&] { return !s->swimming; }, 3.0f);
        // The whole pass takes 1 / 0.42, about 2.38 s. Its end only schedules the attack, which is
        // armed after a pause of 0.2 to 1.2 s.
        EXPECT_NEAR(passEnd, 1.0f / 0.42f, 2.0f * kFrame) << "q " << q;
        EXPECT_TRUE(s->IsInvoking("initAttack"));
        EXPECT_FALSE(s->attack);
        const float pause = RunUntil([&] { return s->attack; }, 2.0f);
        EXPECT_GE(pause, 0.2f - kFrame);
        EXPECT_LE(pause, 1.2f + kFrame);
        // The shark is removed before it dives, and the extra frame lets the removal take effect
        // before the next speed is tried.
        platform::Object::Destroy(root->gameObject());
        Frame();
    }
}

TEST_F(SharkTest, TheDiveAndTheMouthFollowTheClimbSpeed) {
    struct Case {
        float q;
        float diveSeconds;   // 1 / L(0.18, 0.45, q)
        float mouthSeconds;  // L(0.22, 0.12, q) / L(0.18, 0.45, q)
    };
    // L runs linearly from its first value at q = 0 to its second at q = 1. At q = 0.5 the dive
    // covers 0.315 of its path a second and the mouth opens at 0.17 of it, so 0.54 s into a dive
    // of 3.17 s.
    const Case cases[] = {{0.0f, 1.0f / 0.18f, 0.22f / 0.18f},
                          {0.5f, 1.0f / 0.315f, 0.17f / 0.315f},
                          {1.0f, 1.0f / 0.45f, 0.12f / 0.45f}};
    for (const Case& c : cases) {
        SetSpeedFactor(c.q);
        platform::Ref<shark> s = Diving();
        const platform::Ref<platform::GameObject> root = RootOf(*s)->gameObject();
        // The newest instance belongs to this shark, since the sharks of earlier cases have left
        // theirs in the recording.
        const int sound = InstancesOf(kSharks) - 1;
        const float lane = LaneOf(*s);
        EXPECT_TRUE(lane == -1.8f || lane == 0.0f || lane == 1.8f) << lane;
        EXPECT_FLOAT_EQ(root->transform()->localScale.x, s->side ? 1.0f : -1.0f);
        // The root is turned a quarter either way to point along the lane; a turn of -90 degrees
        // reads back as 270.
        EXPECT_NEAR(root->transform()->localEulerAngles().z, s->side ? 90.0f : 270.0f, 1e-3f);
        EXPECT_TRUE(s->GetComponent<platform::PolygonCollider2D>()->enabled());
        EXPECT_TRUE(s->GetComponent<platform::CircleCollider2D>()->enabled());

        const float mouth = RunUntil([&] { return s->mouthOpen; }, 6.0f);
        EXPECT_NEAR(mouth, c.mouthSeconds, 2.0f * kFrame) << "q " << c.q;
        EXPECT_EQ(s->skeletonAnimation->AnimationName(), Art::SharkArt::kEat);
        // The time to the mouth is added so that the total counts from the arming of the dive.
        const float end = mouth + RunUntil([&] { return !root; }, 6.0f);
        EXPECT_NEAR(end, c.diveSeconds, 2.0f * kFrame) << "q " << c.q;
        // The skeleton's bite drives the shark's own "ATTACK": open, then shut.
        EXPECT_EQ(SoundOf(sound).Values("ATTACK"), (std::vector<float>{0.0f, 1.0f, -1.0f})) << "q " << c.q;
    }
}

TEST_F(SharkTest, ASwallowedCharacterDiesIsCarriedDownAndIsLeftBehindWhenTheSharkGoes) {
    MissionManager& missions = MakeMissions(MissionType::NEARMISS_SHARK);
    SetSpeedFactor(1.0f);
    platform::Ref<shark> s = Diving();
    const float lane = LaneOf(*s);
    RacoonAnim& character = MakeCharacter({lane, -2.2f, 0.0f});
    const platform::Ref<platform::GameObject> body = &HazardFixture::RootOf(character);
    const platform::Ref<platform::GameObject> root = RootOf(*s)->gameObject();
    // Stunned by something else on the way: the bite still takes it, and wakes it to die.
    character.SetUnconsious(10.0f);

    RunUntil([&] { return s->eating; }, 2.0f);
    EXPECT_TRUE(character.getDead());
    EXPECT_TRUE(DeathsEverWas(3.0f));
    EXPECT_FALSE(character.isUnconscious);
    // With the joint off, the body kinematic and the shark as parent, physics no longer moves the
    // character and it follows the dive.
    EXPECT_FALSE(JointEnabled(character));
    EXPECT_TRUE(body->GetComponent<platform::Rigidbody2D>()->isKinematic());
    EXPECT_EQ(body->transform()->parent(), root->transform());
    // The polygon is the collider whose touch stuns, so it is switched off once the character has
    // been swallowed.
    EXPECT_FALSE(s->GetComponent<platform::PolygonCollider2D>()->enabled());

    RunSeconds(0.25f);
    // The character is drawn to a fixed place in the shark's own space and has reached it within a
    // quarter of a second.
    const platform::Vector3 inMouth = body->transform()->localPosition;
    EXPECT_NEAR(inMouth.x, -0.2f, 1e-4f);
    EXPECT_NEAR(inMouth.y, 0.0f, 1e-4f);

    RunUntil([&] { return !root; }, 3.0f);
    // Destroying an object takes its children along, so the character must be detached before the
    // root goes.
    ASSERT_TRUE(body) << "the character went with the shark";
    EXPECT_EQ(body->transform()->parent(), nullptr);
    EXPECT_NEAR(body->transform()->position().y, -16.0f, 0.3f);
    EXPECT_NEAR(body->transform()->position().x, lane, 0.3f);
    // Eaten is not a near miss.
    EXPECT_EQ(CannedFood(), 0);
    EXPECT_EQ(Reports(missions, MissionType::NEARMISS_SHARK), 0);
}

TEST_F(SharkTest, ABumpStunsForThreeSecondsAndCountsOnceWhenTheDiveEnds) {
    MissionManager& missions = MakeMissions(MissionType::NEARMISS_SHARK);
    SetSpeedFactor(1.0f);
    platform::Ref<shark> s = Diving();
    platform::Transform* root = RootOf(*s);
    const platform::Ref<platform::GameObject> rootObject = root->gameObject();
    // Beside the lane on the dorsal fin's side: the fin reaches the character, the mouth does not.
    const float finSide = root->TransformVector({0.0f, 1.0f, 0.0f}).x > 0.0f ? 1.0f : -1.0f;
    RacoonAnim& character = MakeCharacter({LaneOf(*s) + finSide * 0.95f, -2.2f, 0.0f});

    RunUntil([&] { return character.isUnconscious; }, 2.0f);
    // The bump only sets this mark. The achievement and the mission are counted when the dive
    // ends, so both still read 0 below.
    EXPECT_TRUE(s->achv);
    EXPECT_FALSE(character.getDead());
    // One bump only, so the stun's length shows.
    s->GetComponent<platform::PolygonCollider2D>()->SetEnabled(false);
    EXPECT_EQ(CannedFood(), 0);
    EXPECT_EQ(Reports(missions, MissionType::NEARMISS_SHARK), 0);

    // The stun is bracketed: it still holds two frames short of 3 s and is over two frames later.
    RunSeconds(3.0f - 2.0f * kFrame);
    EXPECT_TRUE(character.isUnconscious);
    RunSeconds(2.0f * kFrame);
    EXPECT_FALSE(character.isUnconscious);

    RunUntil([&] { return !rootObject; }, 3.0f);
    EXPECT_EQ(CannedFood(), 1);
    EXPECT_EQ(Reports(missions, MissionType::NEARMISS_SHARK), 1);
    EXPECT_FALSE(character.getDead());
}

TEST_F(SharkTest, ASharkThatNeitherBumpsNorEatsLeavesTheCharacterAloneAndCountsNothing) {
    enum class Who { OutOfReach, DeadInTheLane, ShieldedInTheLane };
    struct Case {
        const char* name;
        Who who;
    };
    const Case cases[] = {{"out of reach", Who::OutOfReach},
                          {"dead in the lane", Who::DeadInTheLane},
                          {"shielded in the lane", Who::ShieldedInTheLane}};
    MissionManager& missions = MakeMissions(MissionType::NEARMISS_SHARK);
    SetSpeedFactor(1.0f);
    for (const Case& c : cases) {
        platform::Ref<shark> s = Diving();
        const platform::Ref<platform::GameObject> root = RootOf(*s)->gameObject();
        const float lane = LaneOf(*s);
        // The character is put 3.6 units off, toward the far side when the lane is an outer one:
        // lane 1.8 gives -1.8, lane -1.8 gives 1.8, and the middle lane gives 3.6.
        const float x = c.who == Who::OutOfReach ? (lane > 0.0f ? lane - 3.6f : lane + 3.6f) : lane;
        RacoonAnim& character = MakeCharacter({x, -2.2f, 0.0f});
        platform::GameObject& body = HazardFixture::RootOf(character);
        if (c.who == Who::DeadInTheLane) {
            character.setDead(1.5f, "rock", 1.0f, true);
            // This death sets off the game-over steps, and the dive that follows lasts long enough
            // to reach them.
            HoldTheGameOver();
        } else if (c.who == Who::ShieldedInTheLane) {
            // The tag alone is enough to keep the shark off; no shield object is made.
            body.SetTag("Shield");
        }

        RunUntil([&] { return !root; }, 3.0f);
        EXPECT_EQ(body.transform()->parent(), nullptr) << c.name;
        EXPECT_FALSE(body.GetComponent<platform::Rigidbody2D>()->isKinematic()) << c.name;
        EXPECT_TRUE(JointEnabled(character)) << c.name;
        EXPECT_FALSE(character.isUnconscious) << c.name;
        EXPECT_EQ(character.getDead(), c.who == Who::DeadInTheLane) << c.name;
        // A swallow records the value 3, as the test of the swallowed character shows, so its
        // absence means that no bite took place here.
        EXPECT_FALSE(DeathsEverWas(3.0f)) << c.name;
        EXPECT_EQ(CannedFood(), 0) << c.name;
        EXPECT_EQ(Reports(missions, MissionType::NEARMISS_SHARK), 0) << c.name;
        // The character is removed so that the next case has only its own in the scene.
        platform::Object::Destroy(&body);
        Frame();
    }
}

TEST_F(SharkTest, DistanceFollowsTheCharacterDuringTheDive) {
    struct Case {
        float distance;
        float value;
    };
    // The value is (distance - 1) / 9 held between 0 and 1: 5.5 units give 4.5 / 9 = 0.5, and from
    // 10 units on it stays at 1.
    const Case cases[] = {{0.5f, 0.0f}, {1.0f, 0.0f}, {5.5f, 0.5f}, {10.0f, 1.0f}, {14.0f, 1.0f}};
    platform::Ref<shark> s = Diving();
    // The armed dive begins in this frame, so the shark is under way before time is frozen.
    Frame();
    RacoonAnim& character = MakeCharacter({9.0f, 9.0f, 0.0f});
    // Frozen time: the shark holds its place and only measures.
    platform::Time::SetTimeScale(0.0f);
    const platform::Vector3 at = RootOf(*s)->position();
    for (const Case& c : cases) {
        HazardFixture::RootOf(character).transform()->SetPosition(at +
                                                                  platform::Vector3(0.0f, c.distance, 0.0f));
        Frame();
        // The fallback of -1 lies outside the range, so a parameter that was never set fails
        // instead of passing as 0.
        EXPECT_NEAR(LastSound(kSharks, "DISTANCE").value_or(-1.0f), c.value, 1e-4f) << c.distance;
    }
}

TEST_F(SharkTest, EachSharkHasItsOwnSoundUntilItGoes) {
    platform::Ref<shark> first = Spawn();
    platform::Ref<shark> second = Spawn();
    ASSERT_EQ(InstancesOf(kSharks), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(SoundOf(i).WasStarted());
        // There is no character in this scene, and the distance then reads as its farthest value.
        EXPECT_EQ(SoundOf(i).LastValue("DISTANCE"), 1.0f);
        EXPECT_EQ(SoundOf(i).LastValue("ATTACK"), 0.0f);
    }
    // And its own tint.
    EXPECT_NE(first->skeletonAnimation->material(), second->skeletonAnimation->material());

    // Removed mid-pass (a stage change, a reload) or at the end of its dive, it lets its sound fade out.
    platform::Object::Destroy(RootOf(*first)->gameObject());
    Frame();
    EXPECT_EQ(SoundOf(0).Count(platform::LifecycleStep::StoppedWithFadeout), 1);
    EXPECT_TRUE(SoundOf(0).released);
    // Letting go of the first shark's sound must not touch the second one's.
    EXPECT_FALSE(SoundOf(1).released);

    const platform::Ref<platform::GameObject> root = RootOf(*second)->gameObject();
    // The limit leaves room for the slowest dive: a pass of 2.4 s, a pause of 1.2 s and 5.6 s of
    // diving make about 9.2 s.
    RunUntil([&] { return !root; }, 12.0f);
    EXPECT_EQ(SoundOf(1).Count(platform::LifecycleStep::StoppedWithFadeout), 1);
    EXPECT_TRUE(SoundOf(1).released);
}

TEST_F(SharkTest, ACharacterDestroyedUnderTheSharkIsNeverTouchedAgain) {
    SetSpeedFactor(1.0f);
    // Swallowed, then removed while inside: the shark finishes its dive without it.
    {
        platform::Ref<shark> s = Diving();
        RacoonAnim& character = MakeCharacter({LaneOf(*s), -2.2f, 0.0f});
        const platform::Ref<platform::GameObject> body = &HazardFixture::RootOf(character);
        const platform::Ref<platform::GameObject> root = RootOf(*s)->gameObject();
        RunUntil([&] { return s->eating; }, 2.0f);
        HoldTheGameOver();
        // The character is a child of the shark at this point, so the end of the dive has to cope
        // with a passenger that no longer exists.
        platform::Object::Destroy(body.Get());
        EXPECT_NO_THROW(RunUntil([&] { return !root; }, 3.0f));
        EXPECT_FALSE(body);
    }
    // On its way out in the frame the mouth meets it: left alone.
    {
        platform::Ref<shark> s = Diving();
        RacoonAnim& character = MakeCharacter({LaneOf(*s), -2.2f, 0.0f});
        platform::GameObject& body = HazardFixture::RootOf(character);
        platform::Object::Destroy(&body);
        // Destroy takes effect at the end of a frame, so until then the body and its collider can
        // still be reached. Calling the trigger by hand hits exactly that moment.
        s->OnTriggerEnter2D(body.GetComponent<platform::CircleCollider2D>());
        EXPECT_FALSE(character.getDead());
        EXPECT_FALSE(s->eating);
        EXPECT_EQ(body.transform()->parent(), nullptr);
        Frame();
        const platform::Ref<platform::GameObject> root = RootOf(*s)->gameObject();
        EXPECT_NO_THROW(RunUntil([&] { return !root; }, 3.0f));
    }
}

}  // namespace
