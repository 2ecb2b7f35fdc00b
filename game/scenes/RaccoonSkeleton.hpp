#pragma once

#include <memory>
#include <string_view>

namespace platform {
class SkeletonData;
}

/// The raccoon's body skeleton: bones for the body, chest, head with ears, the raised arms with the paws
/// that grip the rope, and the legs; slots for every part, its faces and the clothes; and its animations.
/// Skeleton space is the character's root: the paws close on the rope at about (0, 0.44).
///
/// Animations on track 0 (the names the character's fields take): idle, swings, hits, stun, wake, the
/// death animations (which end in "animEnd", the drowning one raising "bubbles", the shock one flickering
/// "shock" / "notShock") and the final limp pose. Each death type also has a look of its own, named after
/// the type ("default", "drown", ... "smoke"), that the character plays over the body on track 1.
class RaccoonSkeleton {
  public:
    static constexpr std::string_view kIdle = "idle";
    static constexpr std::string_view kSwingRight = "swing_right";
    static constexpr std::string_view kSwingLeft = "swing_left";
    static constexpr std::string_view kHit = "hit";
    static constexpr std::string_view kHitBig = "hit_big";
    static constexpr std::string_view kStun = "stun";
    static constexpr std::string_view kWake = "wake";
    static constexpr std::string_view kDie = "die";
    static constexpr std::string_view kDieDrown = "die_drown";
    static constexpr std::string_view kDieShock = "die_shock";
    static constexpr std::string_view kDead = "dead";
    /// The death types with a look of their own.
    static constexpr std::string_view kDeathLooks[] = {"default", "drown", "shock",   "bubbles",
                                                       "poison",  "burn",  "plant",   "ovni",
                                                       "rock",    "shark", "impaled", "smoke"};
    /// Where the root's hinge meets the rope's last link, in the root's space.
    static constexpr float kGripX = 0.0f;
    static constexpr float kGripY = 0.44f;

    /// Built once per process (it needs the painted parts) and shared by every character.
    static std::shared_ptr<const platform::SkeletonData> Data();
    /// A new skeleton description; Data() keeps one of these.
    static std::shared_ptr<platform::SkeletonData> Build();
};
