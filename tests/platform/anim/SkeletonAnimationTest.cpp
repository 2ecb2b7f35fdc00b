/*
 * Tests skeletal animation from authored data to posed bones, slots and raised events. The fixture
 * puts a SkeletonAnimation on a scene object, gives it the small arm skeleton and journals its
 * events with their frame numbers. Tests then either step whole frames with Run or call Advance on
 * the component for an exact time, and read the result from the skeleton, the track entry or the
 * journal. The last tests need no scene: they check the authoring errors and pose a bare Skeleton
 * through a clip.
 */
#include "platform/anim/SkeletonAnimation.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AnimTest.hpp"
#include "platform/anim/Skeleton.hpp"
#include "platform/anim/SkeletonAttachment.hpp"
#include "platform/anim/SkeletonClip.hpp"
#include "platform/anim/SkeletonData.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/Texture2D.hpp"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Journal = std::vector<std::string>;

std::shared_ptr<Sprite> Square() {
    auto texture = Texture2D::Create(64, 64);
    texture->Fill({255, 255, 255, 255});
    return Sprite::Create(texture, {0.5f, 0.5f}, 64.0f);
}

// root -> arm (length 1) -> hand (at the arm's end). "wave" turns the arm by 90 degrees over 1 s with keys at
// 0 and 0.5; "idle" loops every 0.5 s with a key at 0.25; "swap" keys the hand's attachment and colour.
std::shared_ptr<SkeletonData> ArmData() {
    // The order of the calls matters: a bone needs its parent, a slot its bone, and a timeline the
    // bone or attachment it keys to be there already, or the Add call throws a logic_error.
    auto data = std::make_shared<SkeletonData>("arm");
    data->AddBone("root").AddBone("arm", "root", {.length = 1.0f}).AddBone("hand", "arm", {.x = 1.0f});
    const auto sprite = Square();
    // The hand's grey setup colour differs from the white and red that "swap" starts and ends on,
    // so a test can tell a restored slot from one still showing those keys.
    data->AddSlot("Arm", "arm", "arm").AddSlot("Hand", "hand", "hand", Color(0.5f, 0.5f, 0.5f, 1.0f));
    data->AddRegion("Arm", "arm", sprite).AddRegion("Hand", "hand", sprite).AddRegion("Hand", "fist", sprite);
    data->AddAnimation("wave", 1.0f)
        .AddRotate("arm", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 90.0f))
        .AddEvent(0.0f, "start", 1)
        .AddEvent(0.5f, "mid", 7, 0.5f, "half");
    data->AddAnimation("idle", 0.5f).AddEvent(0.25f, "tick");
    data->AddAnimation("swap", 1.0f)
        .AddAttachmentKeys("Hand", {{0.0f, "hand"}, {0.5f, "fist"}, {0.75f, ""}})
        .AddColorKeys("Hand", {{0.0f, Color::white()}, {1.0f, Color::red()}});
    // Three keys and the end lie within 0.1 s, so a single 0.25 s frame has all of them to raise.
    // The tests that replace the entry or destroy the object from inside a handler rely on this.
    data->AddAnimation("burst", 0.1f).AddEvent(0.0f, "a").AddEvent(0.05f, "b").AddEvent(0.1f, "c");
    return data;
}

// Writes an event as one journal line. The number appears when it is not zero or when a string
// follows it, so "tick" in frame 1 gives "tick @1" and "mid" gives "mid 7 half @2". The frame is
// read when the handler runs, which makes the journal show timing as well as order.
std::string Describe(const SkeletonEvent& event) {
    std::string text = event.name;
    if (event.intValue != 0 || !event.stringValue.empty()) {
        text += " " + std::to_string(event.intValue);
    }
    if (!event.stringValue.empty()) {
        text += " " + event.stringValue;
    }
    return text + " @" + std::to_string(Time::frameCount());
}

// Each test starts with "Raccoon" holding the arm data, nothing set on a track by the fixture, and
// the journal already listening. Handlers a test adds later come after that listener.
class SkeletonAnimationTest : public AnimTest {
  protected:
    void SetUp() override {
        AnimTest::SetUp();
        object = scene->CreateGameObject("Raccoon");
        animation = object->AddComponent<SkeletonAnimation>();
        animation->SetSkeletonData(ArmData());
        Listen();
    }
    void Listen() {
        events = animation->state()->event.Subscribe(
            [this](const SkeletonEvent& event) { journal.push_back(Describe(event)); });
    }
    Skeleton& skeleton() const { return *animation->skeleton(); }
    // An empty track gives -1, which no check can mistake for an entry that has just started at 0.
    float TrackTime() const {
        const auto entry = animation->state()->GetCurrent(0);
        return entry != nullptr ? entry->trackTime() : -1.0f;
    }

    GameObject* object = nullptr;
    SkeletonAnimation* animation = nullptr;
    Journal journal;
    // Declared after the journal and so destroyed before it, since the handler behind this
    // subscription writes to the journal.
    Subscription events;
};

TEST_F(SkeletonAnimationTest, SettingTheNameStartsReplacesKeepsOrClearsTrackZero) {
    animation->SetAnimationName("idle");
    Run(1, 0.1f);
    // Holding the shared pointer keeps the entry readable after it has left the track, both to
    // compare identity and to ask whether it has ended.
    const std::shared_ptr<SkeletonTrackEntry> idle = animation->state()->GetCurrent(0);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(animation->AnimationName(), "idle");
    EXPECT_NEAR(idle->trackTime(), 0.1f, 1e-5f);

    // The same name again changes nothing: same entry, time goes on.
    animation->SetAnimationName("idle");
    Run(1, 0.1f);
    EXPECT_EQ(animation->state()->GetCurrent(0), idle);
    EXPECT_NEAR(TrackTime(), 0.2f, 1e-5f);

    // A different name starts it from its start.
    animation->SetAnimationName("wave");
    EXPECT_TRUE(idle->ended());
    EXPECT_EQ(animation->AnimationName(), "wave");
    EXPECT_FLOAT_EQ(TrackTime(), 0.0f);
    Run(1, 0.1f);
    EXPECT_NEAR(TrackTime(), 0.1f, 1e-5f);
    // Going away and back within one frame is not the same as setting the current name again:
    // "wave" gets a new entry, so its time drops from 0.1 to 0.
    animation->SetAnimationName("idle");
    animation->SetAnimationName("wave");
    EXPECT_FLOAT_EQ(TrackTime(), 0.0f);

    // An empty name clears the track; an unknown one is logged and changes nothing.
    animation->SetAnimationName("");
    EXPECT_EQ(animation->state()->GetCurrent(0), nullptr);
    EXPECT_EQ(animation->AnimationName(), "");
    ScopedLogCapture log;
    animation->SetAnimationName("cartwheel");
    EXPECT_TRUE(log.Contains("cartwheel"));
    EXPECT_EQ(animation->state()->GetCurrent(0), nullptr);
}

// Without data there is nothing to play, so the component keeps the name and starts it when the
// data arrives. The loop flag set beforehand reaches the new entry too.
TEST_F(SkeletonAnimationTest, ANameSetBeforeTheDataStartsWithIt) {
    auto* later = scene->CreateGameObject("Later")->AddComponent<SkeletonAnimation>();
    later->loop = true;
    later->SetAnimationName("idle");
    EXPECT_EQ(later->AnimationName(), "idle");
    later->SetSkeletonData(ArmData());
    ASSERT_NE(later->state()->GetCurrent(0), nullptr);
    EXPECT_EQ(later->state()->GetCurrent(0)->animationName(), "idle");
    EXPECT_TRUE(later->state()->GetCurrent(0)->loop);
}

TEST_F(SkeletonAnimationTest, ARotationTimelineMovesTheChildBoneInSkeletonAndWorldSpace) {
    // The object turns skeleton space by 90 degrees, doubles it and moves it to (2, 1).
    object->transform()->localPosition = {2.0f, 1.0f, 0.0f};
    object->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    object->transform()->localScale = {2.0f, 2.0f, 1.0f};
    struct Case {
        float time;
        float degrees;
    };
    // The turn is 90 degrees per second, so 0.25 s gives 22.5. The last case runs past the 1 s end
    // without looping and holds the final 90 degrees.
    for (const Case c : {Case{0.25f, 22.5f}, Case{0.5f, 45.0f}, Case{1.0f, 90.0f}, Case{3.0f, 90.0f}}) {
        SCOPED_TRACE(c.time);
        // Starting the clip again puts the track back at 0, so each case's time counts from the
        // start and not from the case before.
        animation->state()->SetAnimation(0, "wave", false);
        animation->Advance(c.time);
        const Bone* hand = skeleton().FindBone("hand");
        const float radians = c.degrees * Mathf::Deg2Rad;
        EXPECT_NEAR(hand->skeletonPosition().x, std::cos(radians), 1e-4f);
        EXPECT_NEAR(hand->skeletonPosition().y, std::sin(radians), 1e-4f);
        EXPECT_NEAR(hand->skeletonRotation(), c.degrees, 1e-3f);
        // (cos, sin) doubled, turned by 90 degrees, moved by (2, 1).
        const Vector3 expected(2.0f - 2.0f * std::sin(radians), 1.0f + 2.0f * std::cos(radians), 0.0f);
        // The position is read in two ways, from the bone's own calculation and from its scene
        // object, and both must agree. At 90 degrees the hand is at (0, 1) in the skeleton, (0, 2)
        // doubled, (-2, 0) turned and (0, 1) once moved.
        const Vector3 world = hand->WorldPosition();
        const Vector3 placed = hand->transform()->position();
        EXPECT_NEAR(world.x, expected.x, 1e-4f);
        EXPECT_NEAR(world.y, expected.y, 1e-4f);
        EXPECT_NEAR(placed.x, expected.x, 1e-4f);
        EXPECT_NEAR(placed.y, expected.y, 1e-4f);
    }
}

TEST_F(SkeletonAnimationTest, BoneObjectsNestLikeTheBonesWithTheRootFirst) {
    auto* other = scene->CreateGameObject("Other");
    // "Decor" is there before the skeleton is built, so the root bone has to be put in front of an
    // existing child to come first.
    scene->CreateGameObject("Decor", other->transform());
    auto* rebuilt = other->AddComponent<SkeletonAnimation>();
    rebuilt->SetSkeletonData(ArmData());
    const Skeleton& bones = *rebuilt->skeleton();
    EXPECT_EQ(other->transform()->GetChild(0), bones.rootBone()->transform());
    EXPECT_EQ(bones.rootBone()->transform()->gameObject()->name(), "root");
    EXPECT_EQ(bones.FindBone("hand")->transform()->parent(), bones.FindBone("arm")->transform());

    // Building again replaces the bone objects, and what hung on them.
    GameObject* hung = scene->CreateGameObject("Jaw", bones.FindBone("hand")->transform());
    // The Ref reads as null once its object is destroyed, while the plain pointer must not be used
    // after the rebuild.
    const Ref<GameObject> hungRef(hung);
    rebuilt->Initialize(true);
    EXPECT_EQ(hungRef.Get(), nullptr);
    // Two children are "Decor" and the new root. A third would mean that the old bone objects were
    // still attached.
    EXPECT_EQ(other->transform()->childCount(), 2);
    EXPECT_EQ(other->transform()->GetChild(0), rebuilt->skeleton()->rootBone()->transform());
}

TEST_F(SkeletonAnimationTest, SlotTimelinesSetTheAttachmentAndBlendTheColour) {
    struct Case {
        float time;
        const char* attachment;  // nullptr: none
        float greenBlue;
    };
    // Attachments switch in steps and a key counts from its exact time, so 0.5 already shows
    // "fist", and the empty name at 0.75 removes it. Colour blends from white to red: red stays 1
    // while green and blue are 1 - t, giving 0.75 at 0.25 s, and stay 0 after the end.
    for (const Case c : {Case{0.25f, "hand", 0.75f}, Case{0.5f, "fist", 0.5f}, Case{0.8f, nullptr, 0.2f},
                         Case{2.0f, nullptr, 0.0f}}) {
        SCOPED_TRACE(c.time);
        animation->state()->SetAnimation(0, "swap", false);
        animation->Advance(c.time);
        const Slot* hand = skeleton().FindSlot("Hand");
        if (c.attachment == nullptr) {
            EXPECT_EQ(hand->attachment(), nullptr);
        } else {
            ASSERT_NE(hand->attachment(), nullptr);
            EXPECT_EQ(hand->attachment()->name(), c.attachment);
        }
        EXPECT_FLOAT_EQ(hand->color.r, 1.0f);
        EXPECT_NEAR(hand->color.g, c.greenBlue, 1e-5f);
        EXPECT_NEAR(hand->color.b, c.greenBlue, 1e-5f);
    }
}

// A key at time 0 fires in the first frame, and a key or end that a frame lands on exactly belongs
// to that frame. "wave" therefore completes once, in frame 4, while six frames of 0.25 s take
// "idle" through three passes of 0.5 s.
TEST_F(SkeletonAnimationTest, EventKeysFireOnceWhenPassedAndEachPassEndsWithACompletion) {
    struct Case {
        const char* name;
        bool loop;
        Journal expected;  // frames of 0.25 s
    };
    const std::string done(SkeletonEvent::kCompleteName);
    const Case cases[] = {
        {"wave", false, {"start 1 @1", "mid 7 half @2", done + " @4"}},
        {"idle", true, {"tick @1", done + " @2", "tick @3", done + " @4", "tick @5", done + " @6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected lines hold frame numbers counted from 1, so the clock and the journal both
        // start afresh for each case.
        Time::Reset();
        journal.clear();
        auto entry = animation->state()->SetAnimation(0, c.name, c.loop);
        int completions = 0;
        const Subscription counted = entry->complete.Subscribe([&](SkeletonTrackEntry&) { ++completions; });
        Run(6, 0.25f);
        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(completions, c.loop ? 3 : 1);
        // Completing is not ending: a finished entry stays on its track, looping or not, until it
        // is replaced or cleared.
        EXPECT_TRUE(entry->isComplete());
        EXPECT_FALSE(entry->ended());
    }
}

TEST_F(SkeletonAnimationTest, ReplacingAnEntryEndsItAndDropsWhatItHadLeftToRaise) {
    auto burst = animation->state()->SetAnimation(0, "burst", false);
    Journal hooks;
    const Subscription ended =
        burst->end.Subscribe([&](SkeletonTrackEntry& e) { hooks.push_back(e.animationName()); });
    // The fixture's listener subscribed first, so "a" reaches the journal before this handler
    // replaces the entry.
    const Subscription replace = animation->state()->event.Subscribe([this](const SkeletonEvent& event) {
        if (event.name == "a") {
            animation->SetAnimationName("idle");
        }
    });
    Run(1, 0.25f);  // "a", "b", "c" and the end of "burst" are all due in this frame
    EXPECT_THAT(journal, ElementsAre("a @1"));
    EXPECT_THAT(hooks, ElementsAre("burst"));
    EXPECT_TRUE(burst->ended());
    // "idle" began at 0 during the previous frame without using any of that frame's time, so its
    // key at 0.25 falls in frame 2.
    Run(1, 0.25f);
    EXPECT_THAT(journal, ElementsAre("a @1", "tick @2"));
}

// Destroying the object from its own event takes the component away in the middle of raising
// events. The update must stop there: "b" and "c" stay silent, and so do the later frames. After
// Run, the fixture's object and animation pointers are stale, so only the Ref is read.
TEST_F(SkeletonAnimationTest, AHandlerMayDestroyTheObject) {
    const Subscription destroy = animation->state()->event.Subscribe([this](const SkeletonEvent& event) {
        if (event.name == "a") {
            Object::DestroyImmediate(object);
        }
    });
    const Ref<GameObject> ref(object);
    animation->state()->SetAnimation(0, "burst", false);
    Run(3, 0.25f);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_THAT(journal, ElementsAre("a @1"));
}

TEST_F(SkeletonAnimationTest, TimeScalesAndTheUpdateModeDecideHowFastItPlays) {
    struct Case {
        float componentScale;
        float gameScale;
        AnimatorUpdateMode mode;
        float expectedTime;  // after 4 frames of 0.25 s
        int expectedTicks;   // "idle" has a key at 0.25 of every 0.5 s
    };
    // Normal mode multiplies both scales and UnscaledTime leaves out the game's. In the last row 4
    // * 0.25 * 5 * 0.5 = 2.5 s, which passes the key at 0.25, 0.75, 1.25, 1.75 and 2.25, so one
    // frame may have to raise more than one tick.
    const Case cases[] = {
        {1.0f, 1.0f, AnimatorUpdateMode::Normal, 1.0f, 2},
        {0.0f, 1.0f, AnimatorUpdateMode::Normal, 0.0f, 0},
        {2.0f, 1.0f, AnimatorUpdateMode::Normal, 2.0f, 4},
        {1.0f, 0.0f, AnimatorUpdateMode::Normal, 0.0f, 0},
        {1.0f, 0.0f, AnimatorUpdateMode::UnscaledTime, 1.0f, 2},
        {5.0f, 0.5f, AnimatorUpdateMode::Normal, 2.5f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedTime);
        Time::Reset();
        Time::SetTimeScale(c.gameScale);
        animation->timeScale = c.componentScale;
        animation->updateMode = c.mode;
        animation->state()->SetAnimation(0, "idle", true);
        int ticks = 0;
        const Subscription counted = animation->state()->event.Subscribe(
            [&](const SkeletonEvent& event) { ticks += event.name == "tick" ? 1 : 0; });
        Run(4, 0.25f);
        // Track time keeps counting across loops instead of wrapping, so a 0.5 s clip can stand at
        // 2.5.
        EXPECT_NEAR(TrackTime(), c.expectedTime, 1e-4f);
        EXPECT_EQ(ticks, c.expectedTicks);
    }
}

TEST_F(SkeletonAnimationTest, SetupPoseRestoresBonesAndSlots) {
    animation->state()->SetAnimation(0, "wave", false);
    // Two tracks pose the same skeleton together. At 0.6 s "wave" has turned the arm by 0.6 * 90 =
    // 54 degrees and "swap" has passed its "fist" key.
    animation->state()->SetAnimation(1, "swap", false);
    animation->Advance(0.6f);
    Bone* arm = skeleton().FindBone("arm");
    Slot* hand = skeleton().FindSlot("Hand");
    ASSERT_NEAR(arm->rotation, 54.0f, 1e-3f);
    ASSERT_EQ(hand->attachment()->name(), "fist");

    // Resets slots only, so the arm must keep its 54 degrees.
    skeleton().SetSlotsToSetupPose();
    EXPECT_EQ(hand->attachment()->name(), "hand");
    EXPECT_FLOAT_EQ(hand->color.g, 0.5f);
    EXPECT_NEAR(arm->rotation, 54.0f, 1e-3f);

    hand->SetAttachment(nullptr);
    hand->SetToSetupPose();
    EXPECT_EQ(hand->attachment()->name(), "hand");

    skeleton().SetToSetupPose();
    // The setup pose restores the bones' local values; positions in the skeleton and on the scene
    // objects are read after this call has worked them out again.
    skeleton().UpdateWorldTransform();
    EXPECT_FLOAT_EQ(arm->rotation, 0.0f);
    EXPECT_NEAR(skeleton().FindBone("hand")->skeletonPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(skeleton().FindBone("hand")->transform()->position().y, 0.0f, 1e-5f);
}

TEST_F(SkeletonAnimationTest, ReplacingAnAnimationResetsWhatItKeyedWhileClearingKeepsThePose) {
    animation->state()->SetAnimation(0, "wave", false);
    animation->Advance(0.5f);
    // Clearing leaves the arm where the clip had it, at 45 degrees, even after another Advance.
    // Below, a replacing clip that does not key the arm lets it return to its setup rotation of 0.
    animation->state()->ClearTrack(0);
    animation->Advance(0.1f);
    EXPECT_NEAR(skeleton().FindBone("arm")->rotation, 45.0f, 1e-3f);

    animation->state()->SetAnimation(0, "wave", false);
    animation->Advance(0.5f);
    animation->state()->SetAnimation(0, "idle", true);  // does not key the arm
    animation->Advance(0.1f);
    EXPECT_FLOAT_EQ(skeleton().FindBone("arm")->rotation, 0.0f);
}

TEST_F(SkeletonAnimationTest, SlotsAndAttachmentsAreFoundByName) {
    ScopedLogCapture log;
    skeleton().SetAttachment("Hand", "fist");
    EXPECT_EQ(skeleton().FindSlot("Hand")->attachment(), skeleton().GetAttachment("Hand", "fist"));
    // An unknown attachment or slot is logged and the slot keeps what it shows. An empty name is
    // no mistake: it removes the attachment. The Find calls answer an unknown name with null.
    skeleton().SetAttachment("Hand", "glove");
    skeleton().SetAttachment("Tail", "fist");
    EXPECT_TRUE(log.Contains("glove"));
    EXPECT_TRUE(log.Contains("Tail"));
    EXPECT_EQ(skeleton().FindSlot("Hand")->attachment()->name(), "fist");
    skeleton().SetAttachment("Hand", "");
    EXPECT_EQ(skeleton().FindSlot("Hand")->attachment(), nullptr);
    EXPECT_EQ(skeleton().FindSlot("Tail"), nullptr);
    EXPECT_EQ(skeleton().FindBone("tail"), nullptr);
}

TEST(SkeletonDataTest, AuthoringMistakesAreLogicErrors) {
    const auto sprite = Square();
    // EXPECT_THROW wraps the whole chain and cannot tell which call threw, so a new entry should
    // be wrong in its last call only.
    const std::vector<std::pair<const char*, std::function<void(SkeletonData&)>>> mistakes = {
        {"root with a parent", [](SkeletonData& d) { d.AddBone("root", "nowhere"); }},
        {"second root", [](SkeletonData& d) { d.AddBone("root").AddBone("other"); }},
        {"unknown parent", [](SkeletonData& d) { d.AddBone("root").AddBone("arm", "body"); }},
        {"repeated bone", [](SkeletonData& d) { d.AddBone("root").AddBone("root", "root"); }},
        {"slot on no bone", [](SkeletonData& d) { d.AddBone("root").AddSlot("Arm", "arm"); }},
        {"region without sprite",
         [](SkeletonData& d) { d.AddBone("root").AddSlot("Arm", "root").AddRegion("Arm", "arm", nullptr); }},
        {"repeated attachment",
         [&](SkeletonData& d) {
             d.AddBone("root")
                 .AddSlot("Arm", "root")
                 .AddRegion("Arm", "arm", sprite)
                 .AddRegion("Arm", "arm", sprite);
         }},
        {"negative duration", [](SkeletonData& d) { d.AddBone("root").AddAnimation("a", -1.0f); }},
        {"event after the end",
         [](SkeletonData& d) { d.AddBone("root").AddAnimation("a", 1.0f).AddEvent(1.5f, "e"); }},
        {"timeline on no bone",
         [](SkeletonData& d) {
             d.AddBone("root").AddAnimation("a", 1.0f).AddRotate("arm", AnimationCurve::Linear(0, 0, 1, 1));
         }},
        {"unknown attachment key",
         [](SkeletonData& d) {
             d.AddBone("root")
                 .AddSlot("Arm", "root")
                 .AddAnimation("a", 1.0f)
                 .AddAttachmentKeys("Arm", {{0.0f, "x"}});
         }},
        {"keys out of order",
         [](SkeletonData& d) {
             d.AddBone("root")
                 .AddSlot("Arm", "root")
                 .AddAnimation("a", 1.0f)
                 .AddColorKeys("Arm", {{0.5f, Color::red()}, {0.2f, Color::blue()}});
         }},
    };
    for (const auto& [what, mistake] : mistakes) {
        SCOPED_TRACE(what);
        // Fresh data for each mistake, so that bones or slots from one entry cannot cause the
        // error in the next.
        SkeletonData data("test");
        EXPECT_THROW(mistake(data), std::logic_error);
    }
}

TEST(SkeletonDataTest, AClipOnlyPosesSkeletonsOfItsOwnData) {
    // Both hold the same content but are separate objects, and a clip accepts a skeleton by the
    // identity of its data, not by matching names.
    const auto one = ArmData();
    const auto other = ArmData();
    Skeleton skeleton(other);
    EXPECT_THROW(one->FindAnimation("wave")->Apply(skeleton, 0.0, 0.5, false, nullptr), std::logic_error);
    // Without events and without an object, as the photo booth poses its model.
    other->FindAnimation("wave")->Apply(skeleton, 0.0, 0.5, false, nullptr);
    skeleton.UpdateWorldTransform();
    EXPECT_NEAR(skeleton.FindBone("hand")->WorldPosition().y, std::sin(45.0f * Mathf::Deg2Rad), 1e-4f);
}

// Bones keep what their rotation turned into while it holds; a new one, even a zero of the other sign, is
// worked out again.
TEST(SkeletonDataTest, AChangedBoneRotationIsPlacedAnew) {
    Skeleton skeleton(ArmData());
    Bone* arm = skeleton.FindBone("arm");
    // The repeated 30 covers the kept result, and the 30 at the end a return to an earlier value
    // after others. -0.0 and 0.0 compare equal with ==, so the pair covers a change that such a
    // comparison misses.
    const float turns[] = {30.0f, 30.0f, 90.0f, -0.0f, 0.0f, -45.0f, 30.0f};
    for (float degrees : turns) {
        arm->rotation = degrees;
        skeleton.UpdateWorldTransform();
        const Vector2 hand = skeleton.FindBone("hand")->WorldPosition();
        EXPECT_NEAR(hand.x, std::cos(degrees * Mathf::Deg2Rad), 1e-5f) << degrees;
        EXPECT_NEAR(hand.y, std::sin(degrees * Mathf::Deg2Rad), 1e-5f) << degrees;
    }
}

}  // namespace
}  // namespace platform
