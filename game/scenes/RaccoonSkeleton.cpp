/*
 * Builds the raccoon's skeleton data in code: bones, slots with their pictures, and the animation
 * clips that move them. Joints are written as points and angles in the root's space, and a layout
 * helper turns each into its parent bone's frame and remembers it, so that pictures can be placed
 * in the same space. The build has a fixed order: art is registered before sprites are looked up
 * by name, and bones are laid out before slots and placements refer to them. Clips then add
 * curves, face changes and named events by bone and slot name. One finished copy is built on first
 * use and shared read-only by later callers.
 */
#include "game/scenes/RaccoonSkeleton.hpp"

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/art/RaccoonArt.hpp"
#include "game/art/RopeArt.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/anim/AnimationCurve.hpp"
#include "platform/anim/SkeletonClip.hpp"
#include "platform/anim/SkeletonData.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Vector2.hpp"

namespace {

using platform::AnimationCurve;
using platform::Color;
using platform::SkeletonClip;
using platform::SkeletonData;
using platform::Vector2;
using Placement = platform::Attachment::Placement;

// Arms run from the shoulders up to the paws on the rope; their bones point along them.
constexpr float kArmLAngle = 75.2f;
// Angle and length restate the line from shoulder to paw, so they change together with those
// points. Left arm: (-0.06, 0.47) minus (-0.28, -0.36) is (0.22, 0.83), which is 0.859 long at
// about 75.2 degrees.
constexpr float kArmLLength = 0.859f;
constexpr float kArmRAngle = 106.1f;
constexpr float kArmRLength = 0.791f;
// The face pictures and the head clothes share this anchor. It lies 0.38 below the crown joint at
// y 0.21, which is the head bone's length.
constexpr Vector2 kHeadCentre{0.0f, -0.17f};
constexpr Vector2 kShoulderL{-0.28f, -0.36f};
constexpr Vector2 kShoulderR{0.28f, -0.36f};
constexpr Vector2 kPawL{-0.06f, 0.47f};
constexpr Vector2 kPawR{0.06f, 0.40f};
// Straight down is -90, so the legs spread five degrees to either side of it.
constexpr float kLegLAngle = -95.0f;
constexpr float kLegRAngle = -85.0f;
constexpr float kLegLength = 0.28f;

// Finds a picture by its registered name, so the art must be registered before the slots are
// filled.
const std::shared_ptr<platform::Sprite>& Sprite(std::string_view name) {
    return Art::SpriteLibrary::Get(name);
}

// A smooth back-and-forth: amplitude at the quarters, repeating over duration.
AnimationCurve Sway(float duration, float amplitude, float offset = 0.0f) {
    // First and last keys are equal, so a repeat has no jump. Sway(1.2, 5, -8) starts at -8,
    // reaches -3 at 0.3 s and -13 at 0.9 s, then returns to -8.
    return AnimationCurve({{0.0f, offset},
                           {duration * 0.25f, offset + amplitude},
                           {duration * 0.75f, offset - amplitude},
                           {duration, offset}});
}

// Out to a value and back, for knocks and flinches.
AnimationCurve Knock(float peakAt, float value, float duration) {
    // peakAt must lie strictly between 0 and duration to keep the keys in order.
    return AnimationCurve({{0.0f, 0.0f}, {peakAt, value}, {duration, 0.0f}});
}

// A single key keeps the value for the whole clip.
AnimationCurve Hold(float value) {
    return AnimationCurve({{0.0f, value}});
}

// Sets one expression for a whole clip. The names must match pictures registered on the Eyes and
// Mouth slots; the two slots may use the same name, such as "open", for different pictures.
void Face(SkeletonClip& clip, std::string eyes, std::string mouth) {
    clip.AddAttachmentKeys("Eyes", {{0.0f, std::move(eyes)}});
    clip.AddAttachmentKeys("Mouth", {{0.0f, std::move(mouth)}});
}

// Bones laid out where they stand in the root's space, each pointing away from the joint it hangs from, so
// the limp body's pieces weigh the right way. Kept by name for the slots' placements.
class Layout {
  public:
    // A bone's joint and direction in the root's space, before any animation; rotation is in
    // degrees.
    struct World {
        Vector2 position;
        float rotation = 0.0f;
    };

    // Keeps a reference, so the skeleton data must outlive the layout.
    explicit Layout(SkeletonData& data) : data_(data) {}

    // Takes position and rotation in the root's space and stores them relative to the parent. The
    // parent must already be laid out, or the lookup throws. An empty parent marks the root, whose
    // values are stored as given.
    void Bone(const std::string& name, const std::string& parent, Vector2 position, float rotation,
              float length = 0.0f) {
        SkeletonData::BoneSetup setup;
        setup.length = length;
        if (parent.empty()) {
            setup.x = position.x;
            setup.y = position.y;
            setup.rotation = rotation;
        } else {
            const World& p = bones_.at(parent);
            // Undoing the parent's rotation gives the offset along its own axes. For the chest,
            // the neck is (0, -0.55) from the crown; turned back by the head's -90 degrees it
            // becomes (0.55, 0), straight along the head bone.
            const Vector2 local = Rotated(position - p.position, -p.rotation);
            setup.x = local.x;
            setup.y = local.y;
            setup.rotation = rotation - p.rotation;
        }
        data_.AddBone(name, parent, setup);
        // The root-space values are kept, not the local ones, because children and placements are
        // converted from them.
        bones_[name] = {position, rotation};
    }

    /// A picture standing at worldRotation degrees, its pivot at a world point, on the bone's slot.
    Placement On(const std::string& bone, Vector2 at, float worldRotation = 0.0f) const {
        const World& b = bones_.at(bone);
        // Same conversion as for a child bone. The head's centre is (0, -0.38) from the crown, so
        // on the head bone it becomes (0.38, 0), and the upright picture gets a rotation of 0 -
        // (-90) = 90.
        const Vector2 local = Rotated(at - b.position, -b.rotation);
        Placement placement;
        placement.x = local.x;
        placement.y = local.y;
        placement.rotation = worldRotation - b.rotation;
        return placement;
    }

    // Throws for a bone that has not been laid out.
    const World& operator[](const std::string& bone) const { return bones_.at(bone); }

  private:
    // Turns counter-clockwise for positive degrees.
    static Vector2 Rotated(Vector2 v, float degrees) {
        const float r = degrees * platform::Mathf::Deg2Rad;
        const float c = std::cos(r);
        const float s = std::sin(r);
        return {v.x * c - v.y * s, v.x * s + v.y * c};
    }

    SkeletonData& data_;
    std::map<std::string, World> bones_;
};

// The far end of a bone. The left foot's joint comes out near (-0.174, -1.139) from the hip at
// (-0.15, -0.86), so it follows when leg angle or length changes.
Vector2 EndOf(Vector2 from, float degrees, float length) {
    const float r = degrees * platform::Mathf::Deg2Rad;
    return from + Vector2(std::cos(r), std::sin(r)) * length;
}

// The character hangs by its paws, so the bones hang from the grip: the arms from the paws down to the
// shoulders, the head from its crown, the chest from the neck and the body below it. Animations turn them
// about those joints, and the limp body swings from the rope the same way.
void Bones(Layout& bones) {
    const Vector2 grip{RaccoonSkeleton::kGripX, RaccoonSkeleton::kGripY};
    const Vector2 crown{0.0f, 0.21f};
    const Vector2 neck{0.0f, -0.34f};
    const Vector2 head = kHeadCentre;
    const Vector2 hipL{-0.15f, -0.86f};
    const Vector2 hipR{0.15f, -0.86f};
    bones.Bone("root", "", grip, 0.0f);
    bones.Bone("grip", "root", {grip.x, 0.30f}, 0.0f);
    // The arm angles are measured from shoulder to paw. Taking off 180 reverses them, so the bone
    // starts at the paw: 75.2 becomes -104.8, pointing down to the shoulder.
    bones.Bone("arm_l", "root", kPawL, kArmLAngle - 180.0f, kArmLLength);
    bones.Bone("paw_l", "arm_l", kPawL, 0.0f);
    bones.Bone("arm_r", "root", kPawR, kArmRAngle - 180.0f, kArmRLength);
    bones.Bone("paw_r", "arm_r", kPawR, 0.0f);
    bones.Bone("head", "root", crown, -90.0f, 0.38f);
    bones.Bone("ear_l", "head", head + Vector2(-0.25f, 0.25f), 112.0f);
    bones.Bone("ear_r", "head", head + Vector2(0.25f, 0.25f), 68.0f);
    // Chest and body share the neck joint, and both descend from the head. Turning the head
    // therefore also carries ears, chest, body and legs, while the arms stay with the root.
    bones.Bone("chest", "head", neck, -90.0f, 0.1f);
    bones.Bone("body", "chest", neck, -90.0f, 0.5f);
    bones.Bone("leg_l", "body", hipL, kLegLAngle, kLegLength);
    bones.Bone("foot_l", "leg_l", EndOf(hipL, kLegLAngle, kLegLength), 0.0f);
    bones.Bone("leg_r", "body", hipR, kLegRAngle, kLegLength);
    bones.Bone("foot_r", "leg_r", EndOf(hipR, kLegRAngle, kLegLength), 0.0f);
}

// Needs all bones laid out first. The order of the AddSlot calls is the drawing order, so moving
// one changes what covers what.
void Slots(SkeletonData& data, const Layout& bones) {
    // Back to front: the rope end and arms behind the head, legs behind the body, paws over the rope.
    data.AddSlot("Rope", "grip", "rope");
    data.AddSlot("Arm_L", "arm_l", "arm");
    data.AddSlot("Arm_R", "arm_r", "arm");
    data.AddSlot("Leg_L", "leg_l", "leg");
    data.AddSlot("Leg_R", "leg_r", "leg");
    data.AddSlot("Foot_L", "foot_l", "foot");
    data.AddSlot("Foot_R", "foot_r", "foot");
    data.AddSlot("Body", "body", "body");
    data.AddSlot("ChestCustom", "chest");
    data.AddSlot("Ear_L", "ear_l", "ear");
    data.AddSlot("Ear_R", "ear_r", "ear");
    data.AddSlot("Head", "head", "head");
    data.AddSlot("Eyes", "head", "open");
    data.AddSlot("Mouth", "head", "smile");
    data.AddSlot("EyesCustom", "head");
    data.AddSlot("MouthCustom", "head");
    data.AddSlot("HeadCustom", "head");
    data.AddSlot("Paw_L", "paw_l", "paw");
    data.AddSlot("Paw_R", "paw_r", "paw");
    data.AddSlot("PawLCustom", "paw_l");
    data.AddSlot("PawRCustom", "paw_r");
    // Clothes are painted upright around their anchors (the head's centre, the neck, each paw's centre),
    // which is where the wardrobe's pictures go, whatever way their bones point.
    for (const char* slot : {"HeadCustom", "EyesCustom", "MouthCustom"}) {
        // The three head pieces share the face's anchor, so they line up with the eyes and mouth
        // drawn there.
        data.SetSpritePlacement(slot, bones.On("head", kHeadCentre));
    }
    data.SetSpritePlacement("ChestCustom", bones.On("chest", bones["chest"].position));
    data.SetSpritePlacement("PawLCustom", bones.On("paw_l", bones["paw_l"].position));
    data.SetSpritePlacement("PawRCustom", bones.On("paw_r", bones["paw_r"].position));

    Placement rope = bones.On("grip", bones["grip"].position);
    rope.width = 0.13f;
    rope.height = 0.48f;
    data.AddRegion("Rope", "rope", Sprite("rope_stub"), rope);
    // The limbs stand along their bones, stretched to the bone's length.
    for (const auto& [slot, bone, length, shoulder] :
         {std::tuple{"Arm_L", "arm_l", kArmLLength, kShoulderL},
          std::tuple{"Arm_R", "arm_r", kArmRLength, kShoulderR}}) {
        // The picture stands from the shoulder up to the paw.
        Placement arm = bones.On(bone, shoulder, bones[bone].rotation + 90.0f);
        // The picture is made taller than the bone: the left arm's 0.859 gives about 1.026 and the
        // right arm's 0.791 about 0.949. Both arms use the same picture, so the height is what
        // tells them apart.
        arm.height = length / 0.88f + 0.05f;
        data.AddRegion(slot, "arm", Sprite("raccoon_arm"), arm);
    }
    for (const auto& [slot, bone] : {std::pair{"Leg_L", "leg_l"}, std::pair{"Leg_R", "leg_r"}}) {
        // An upright picture hangs along -90, so adding 90 to the bone's angle lines it up: -95
        // gives a tilt of -5.
        data.AddRegion(slot, "leg", Sprite("raccoon_leg"),
                       bones.On(bone, bones[bone].position, bones[bone].rotation + 90.0f));
    }
    Placement footL = bones.On("foot_l", bones["foot_l"].position);
    // One foot picture serves both sides; the left is mirrored. For the paws it is the right one.
    footL.scaleX = -1.0f;
    data.AddRegion("Foot_L", "foot", Sprite("raccoon_foot"), footL);
    data.AddRegion("Foot_R", "foot", Sprite("raccoon_foot"), bones.On("foot_r", bones["foot_r"].position));
    data.AddRegion("Body", "body", Sprite("raccoon_body"), bones.On("body", {0.0f, -0.62f}));
    // The tilt is the ear bone's angle less 90: 112 gives 22 and 68 gives -22. Change the two
    // together, or the ear no longer stands along its bone.
    data.AddRegion("Ear_L", "ear", Sprite("raccoon_ear"), bones.On("ear_l", bones["ear_l"].position, 22.0f));
    data.AddRegion("Ear_R", "ear", Sprite("raccoon_ear"), bones.On("ear_r", bones["ear_r"].position, -22.0f));
    const Placement face = bones.On("head", kHeadCentre);
    data.AddRegion("Head", "head", Sprite("raccoon_head"), face);
    // Every expression is registered under its bare name, which is what the clips' keys use; the
    // sprite name adds a prefix. Eyes, mouths and head share one placement, so they are drawn to
    // the same centre.
    for (const std::string_view eyes : Art::RaccoonArt::kEyes) {
        data.AddRegion("Eyes", std::string(eyes), Sprite("raccoon_eyes_" + std::string(eyes)), face);
    }
    for (const std::string_view mouth : Art::RaccoonArt::kMouths) {
        data.AddRegion("Mouth", std::string(mouth), Sprite("raccoon_mouth_" + std::string(mouth)), face);
    }
    data.AddRegion("Paw_L", "paw", Sprite("raccoon_paw"), bones.On("paw_l", bones["paw_l"].position));
    Placement pawR = bones.On("paw_r", bones["paw_r"].position);
    pawR.scaleX = -1.0f;
    data.AddRegion("Paw_R", "paw", Sprite("raccoon_paw"), pawR);
}

void Idle(SkeletonData& data) {
    const float d = 2.4f;
    SkeletonClip& idle = data.AddAnimation(std::string(RaccoonSkeleton::kIdle), d);
    idle.AddRotate("body", Sway(d, 2.5f));
    idle.AddRotate("head", Sway(d, -2.0f));
    idle.AddRotate("leg_l", Sway(d, 7.0f));
    idle.AddRotate("leg_r", Sway(d, -6.0f));
    // The ear twitch and the later blink are over before the 2.4 s loop ends.
    idle.AddRotate("ear_l", AnimationCurve({{0.0f, 0.0f}, {1.5f, 0.0f}, {1.6f, 14.0f}, {1.75f, 0.0f}}));
    idle.AddAttachmentKeys("Eyes", {{0.0f, "open"}, {1.95f, "closed"}, {2.1f, "open"}});
    idle.AddAttachmentKeys("Mouth", {{0.0f, "smile"}});
}

// Side is 1 or -1 and mirrors every turn: the body peaks at -9 degrees for the right swing and 9
// for the left.
void Swing(SkeletonData& data, std::string_view name, float side) {
    const float d = 0.6f;
    SkeletonClip& swing = data.AddAnimation(std::string(name), d);
    // The body leans into the push and the legs trail behind it.
    swing.AddRotate("body", Knock(0.15f, side * -9.0f, d));
    // The peaks are staggered, body at 0.15 s, head and left leg at 0.2 s, right leg at 0.25 s, so
    // the push seems to travel down the body. All return to zero, and the face is back to idle's
    // by 0.45 s.
    swing.AddRotate("head", Knock(0.2f, side * 6.0f, d));
    swing.AddRotate("leg_l", Knock(0.2f, side * -28.0f, d));
    swing.AddRotate("leg_r", Knock(0.25f, side * -22.0f, d));
    swing.AddAttachmentKeys("Eyes", {{0.0f, "wide"}, {0.45f, "open"}});
    swing.AddAttachmentKeys("Mouth", {{0.0f, "open"}, {0.45f, "smile"}});
    // Placed at the clip's full length, so it marks the end after the curves have come to rest. A
    // new duration must move it too.
    swing.AddEvent(d, "animEnd");
}

void Hits(SkeletonData& data) {
    SkeletonClip& hit = data.AddAnimation(std::string(RaccoonSkeleton::kHit), 0.4f);
    hit.AddRotate("head", Knock(0.08f, -8.0f, 0.4f));
    hit.AddRotate("body", Knock(0.08f, 5.0f, 0.4f));
    Face(hit, "squint", "grit");
    hit.AddEvent(0.4f, "animEnd");

    SkeletonClip& big = data.AddAnimation(std::string(RaccoonSkeleton::kHitBig), 0.65f);
    big.AddRotate("head", Knock(0.1f, -14.0f, 0.65f));
    big.AddRotate("body", Knock(0.1f, 12.0f, 0.65f));
    // Left and right legs take opposite signs, so they move against each other instead of swinging
    // together.
    big.AddRotate("leg_l", Knock(0.12f, 30.0f, 0.65f));
    big.AddRotate("leg_r", Knock(0.12f, -30.0f, 0.65f));
    // The head stands on its bone's x axis: x squashes it, y widens it.
    big.AddScale("head", AnimationCurve({{0.0f, 1.0f}, {0.08f, 0.9f}, {0.2f, 1.05f}, {0.65f, 1.0f}}),
                 AnimationCurve({{0.0f, 1.0f}, {0.08f, 1.1f}, {0.2f, 0.96f}, {0.65f, 1.0f}}));
    Face(big, "squint", "open");
    big.AddEvent(0.65f, "animEnd");
}

void StunAndWake(SkeletonData& data) {
    const float d = 1.2f;
    SkeletonClip& stun = data.AddAnimation(std::string(RaccoonSkeleton::kStun), d);
    // The head's sway is centred on -8, so it hangs to one side. The body's opposite sway cancels
    // most of it lower down: -3 with -4 makes -7 at 0.3 s, and -13 with 4 makes -9 at 0.9 s.
    stun.AddRotate("head", Sway(d, 5.0f, -8.0f));
    stun.AddRotate("body", Sway(d, -4.0f));
    stun.AddRotate("leg_l", Hold(18.0f));
    stun.AddRotate("leg_r", Hold(-14.0f));
    Face(stun, "dizzy", "open");

    SkeletonClip& wake = data.AddAnimation(std::string(RaccoonSkeleton::kWake), 0.7f);
    // A shake that dies out: the swings shrink from 12 to 9, 7 and 4 degrees before reaching zero.
    wake.AddRotate(
        "head", AnimationCurve({{0.0f, -12.0f}, {0.15f, 9.0f}, {0.3f, -7.0f}, {0.45f, 4.0f}, {0.7f, 0.0f}}));
    // Eyes and mouth change at the same moment and end on the face that idle starts with.
    wake.AddAttachmentKeys("Eyes", {{0.0f, "closed"}, {0.4f, "open"}});
    wake.AddAttachmentKeys("Mouth", {{0.0f, "frown"}, {0.4f, "smile"}});
    wake.AddEvent(0.7f, "animEnd");
}

void Deaths(SkeletonData& data) {
    SkeletonClip& die = data.AddAnimation(std::string(RaccoonSkeleton::kDie), 0.8f);
    die.AddRotate("head", Knock(0.15f, -18.0f, 0.8f));
    // Body and legs do not return to zero as in a hit; they settle at 4, 10 and -10 degrees, a
    // slumped pose.
    die.AddRotate("body", AnimationCurve({{0.0f, 0.0f}, {0.1f, 10.0f}, {0.8f, 4.0f}}));
    die.AddRotate("leg_l", AnimationCurve({{0.0f, 0.0f}, {0.15f, 35.0f}, {0.8f, 10.0f}}));
    die.AddRotate("leg_r", AnimationCurve({{0.0f, 0.0f}, {0.15f, -35.0f}, {0.8f, -10.0f}}));
    Face(die, "dead", "dead");
    die.AddEvent(0.8f, "animEnd");

    const float drownFor = 1.4f;
    SkeletonClip& drown = data.AddAnimation(std::string(RaccoonSkeleton::kDieDrown), drownFor);
    drown.AddRotate("head", AnimationCurve({{0.0f, 0.0f}, {0.4f, 14.0f}, {1.4f, -18.0f}}));
    drown.AddRotate("leg_l", Sway(drownFor, 14.0f));
    drown.AddRotate("leg_r", Sway(drownFor, -14.0f));
    Face(drown, "closed", "open");
    // Each of the three events carries the number 6 along with its name.
    for (const float at : {0.2f, 0.6f, 1.0f}) {
        drown.AddEvent(at, "bubbles", 6);
    }
    drown.AddEvent(drownFor, "animEnd");

    const float shockFor = 1.2f;
    SkeletonClip& shock = data.AddAnimation(std::string(RaccoonSkeleton::kDieShock), shockFor);
    // Stiff and jittering, flashing burnt and back.
    shock.AddRotate("leg_l", AnimationCurve({{0.0f, 30.0f}, {0.05f, 40.0f}, {0.1f, 28.0f}, {1.2f, 35.0f}}));
    shock.AddRotate("leg_r",
                    AnimationCurve({{0.0f, -30.0f}, {0.05f, -40.0f}, {0.1f, -28.0f}, {1.2f, -35.0f}}));
    // The jitter is packed into the first 0.1 s; after that the long last key lets the head ease
    // to zero while the legs stay stiff.
    shock.AddRotate("head", AnimationCurve({{0.0f, -4.0f}, {0.05f, 4.0f}, {0.1f, -4.0f}, {1.2f, 0.0f}}));
    shock.AddScale("head", AnimationCurve({{0.0f, 1.08f}}), AnimationCurve({{0.0f, 1.08f}}));
    Face(shock, "wide", "grit");
    // Even steps send "shock" and odd ones "notShock", from 0 to 0.9 s. The last of them is
    // "notShock", so the extra event at 1.0 s leaves the shocked look on when the clip ends.
    for (int i = 0; i < 10; ++i) {
        shock.AddEvent(0.1f * static_cast<float>(i), i % 2 == 0 ? "shock" : "notShock");
    }
    shock.AddEvent(1.0f, "shock");
    shock.AddEvent(shockFor, "animEnd");

    const float limpFor = 3.0f;
    SkeletonClip& limp = data.AddAnimation(std::string(RaccoonSkeleton::kDead), limpFor);
    // Matching first and last keys let the limp sway repeat without a jump, and no end event is
    // sent.
    limp.AddRotate("head", Sway(limpFor, 2.0f, -12.0f));
    limp.AddRotate("body", Sway(limpFor, 1.5f, 5.0f));
    limp.AddRotate("leg_l", Hold(8.0f));
    limp.AddRotate("leg_r", Hold(-6.0f));
    limp.AddRotate("ear_l", Hold(-25.0f));
    limp.AddRotate("ear_r", Hold(25.0f));
    Face(limp, "dead", "dead");
}

// Each death type's own face, and for some a stain of the coat, over whatever the body plays.
void DeathLooks(SkeletonData& data) {
    // One row per death type: the type doubles as the animation's name, and the eyes and mouth
    // must be registered expressions.
    struct Look {
        std::string_view type;
        const char* eyes;
        const char* mouth;
        Color coat;
    };
    const Color plain = Color::white();
    const Look looks[] = {
        {"default", "dead", "dead", plain},
        {"drown", "closed", "open", Color(0.8f, 0.88f, 1.0f, 1.0f)},
        {"shock", "wide", "grit", plain},
        {"bubbles", "dizzy", "open", Color(0.78f, 0.9f, 1.0f, 1.0f)},
        {"poison", "dizzy", "frown", Color(0.72f, 1.0f, 0.7f, 1.0f)},
        {"burn", "dead", "open", Color(0.55f, 0.48f, 0.42f, 1.0f)},
        {"plant", "wide", "open", plain},
        {"ovni", "closed", "smile", Color(0.85f, 1.0f, 0.9f, 1.0f)},
        {"rock", "dizzy", "dead", plain},
        {"shark", "wide", "grit", plain},
        {"impaled", "dead", "grit", plain},
        {"smoke", "squint", "frown", Color(0.62f, 0.62f, 0.64f, 1.0f)},
    };
    for (const Look& look : looks) {
        // These clips hold no bone curves, just keys at time 0, so they leave the body's movement
        // to the other clip.
        SkeletonClip& clip = data.AddAnimation(std::string(look.type), 1.0f);
        Face(clip, look.eyes, look.mouth);
        // A plain coat gets no colour keys at all, so those clips leave the colours untouched. A
        // stain covers head, body and ears, not the limbs.
        if (!(look.coat == plain)) {
            for (const char* slot : {"Head", "Body", "Ear_L", "Ear_R"}) {
                clip.AddColorKeys(slot, {{0.0f, look.coat}});
            }
        }
    }
}

}  // namespace

// Makes a new, separate skeleton on each call. The layout is needed just for the set-up and goes
// away on return, while the data lives on through the returned pointer.
std::shared_ptr<SkeletonData> RaccoonSkeleton::Build() {
    Art::RaccoonArt::Register();
    Art::RopeArt::Register();
    auto data = std::make_shared<SkeletonData>("raccoon");
    Layout bones(*data);
    Bones(bones);
    Slots(*data, bones);
    Idle(*data);
    Swing(*data, kSwingRight, 1.0f);
    Swing(*data, kSwingLeft, -1.0f);
    Hits(*data);
    StunAndWake(*data);
    Deaths(*data);
    DeathLooks(*data);
    return data;
}

std::shared_ptr<const platform::SkeletonData> RaccoonSkeleton::Data() {
    // Built on the first call and kept until the program ends; the language makes this first build
    // happen once even with several threads. Callers share the same object, so it is handed out as
    // const.
    static const std::shared_ptr<const SkeletonData> data = Build();
    return data;
}
