/*
 * Tests the raccoon's skeleton data against the names that other code relies on: clothes slots,
 * animation events and death types. The tests look animations up by name in the shared data and
 * read their event lists; nothing is played. The main rule is that a one-shot animation closes
 * with animEnd at its very end, while a looping one never raises it.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/climbing/RacoonAnim.hpp"
#include "game/scenes/RaccoonSkeleton.hpp"
#include "platform/anim/SkeletonClip.hpp"
#include "platform/anim/SkeletonData.hpp"

namespace {

// Looks for an exact name and stops at the first match; a clip without events gives false.
bool Raises(const platform::SkeletonClip& clip, std::string_view event) {
    for (const platform::SkeletonEvent& e : clip.events()) {
        if (e.name == event) {
            return true;
        }
    }
    return false;
}

// Throws on an unknown name, so that the test fails with that name in its message instead of
// dereferencing null. The reference points into the skeleton data and is not a copy.
const platform::SkeletonClip& Animation(std::string_view name) {
    const platform::SkeletonClip* clip = RaccoonSkeleton::Data()->FindAnimation(name);
    if (clip == nullptr) {
        throw std::logic_error("no animation " + std::string(name));
    }
    return *clip;
}

TEST(RaccoonSkeletonTest, TheWardrobeFindsEveryClothesSlotAndThePartsItNames) {
    // Six slots take clothes and four are parts of the body itself; a renamed slot is reported by
    // its name.
    for (const char* slot : {"HeadCustom", "EyesCustom", "MouthCustom", "ChestCustom", "PawLCustom",
                             "PawRCustom", "Ear_L", "Ear_R", "Paw_L", "Paw_R"}) {
        EXPECT_NE(RaccoonSkeleton::Data()->FindSlot(slot), nullptr) << slot;
    }
}

TEST(RaccoonSkeletonTest, EveryOneShotAnimationEndsInAnimEndAndTheLoopsDoNot) {
    // A one-shot without its end would leave the character stuck in that pose.
    for (const std::string_view name :
         {RaccoonSkeleton::kSwingRight, RaccoonSkeleton::kSwingLeft, RaccoonSkeleton::kHit,
          RaccoonSkeleton::kHitBig, RaccoonSkeleton::kWake, RaccoonSkeleton::kDie, RaccoonSkeleton::kDieDrown,
          RaccoonSkeleton::kDieShock}) {
        const platform::SkeletonClip& clip = Animation(name);
        // Must be fatal, because calling back() on an empty list is undefined.
        ASSERT_FALSE(clip.events().empty()) << name;
        EXPECT_EQ(clip.events().back().name, "animEnd") << name;
        // The event has to sit exactly at the clip's duration: earlier would cut the pose short.
        EXPECT_FLOAT_EQ(clip.events().back().time, clip.duration()) << name;
    }
    for (const std::string_view name :
         {RaccoonSkeleton::kIdle, RaccoonSkeleton::kStun, RaccoonSkeleton::kDead}) {
        EXPECT_FALSE(Raises(Animation(name), "animEnd")) << name;
    }
}

TEST(RaccoonSkeletonTest, TheDeathAnimationsRaiseTheirLooks) {
    EXPECT_TRUE(Raises(Animation(RaccoonSkeleton::kDieShock), "shock"));
    EXPECT_TRUE(Raises(Animation(RaccoonSkeleton::kDieShock), "notShock"));
    // The last flash before the end leaves the body burnt.
    const auto& shock = Animation(RaccoonSkeleton::kDieShock).events();
    // The last event is animEnd, as the one-shot test requires, so the one before it sits at size
    // minus 2: with six events, index 4.
    EXPECT_EQ(shock[shock.size() - 2].name, "shock");
    for (const platform::SkeletonEvent& e : Animation(RaccoonSkeleton::kDieDrown).events()) {
        if (e.name == "bubbles") {
            EXPECT_GT(e.intValue, 0);
        }
    }
    // The loop above also passes when there are no bubbles at all, so this line makes sure there
    // is at least one such event.
    EXPECT_TRUE(Raises(Animation(RaccoonSkeleton::kDieDrown), "bubbles"));
}

TEST(RaccoonSkeletonTest, EveryDeathTypeHasALookOfItsOwn) {
    for (const std::string_view type : RaccoonSkeleton::kDeathLooks) {
        // One string serves as both the death type and the animation name, so the two tables must
        // use the same spelling.
        EXPECT_NE(RacoonAnim::FindDeathType(type), nullptr) << type;
        EXPECT_NE(RaccoonSkeleton::Data()->FindAnimation(type), nullptr) << type;
    }
}

}  // namespace
