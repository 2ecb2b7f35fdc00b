#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Texture2D.hpp"

namespace platform {
class SkeletonData;
}

namespace Art {

/// The forest's carnivorous plant: a trap of two toothed lobes on a long stalk with two leaves. The trap is
/// a skeleton (the right lobe, drawn again mirrored for the left); the stalk ("plant_stem", 44 x 680,
/// upright) and its leaves ("plant_leaf", 120 x 60, stalk end at the left) are sprites of their own, so they
/// can be drawn behind the character the trap closes over.
///
/// Skeleton space is the plant object's, one world unit per unit: the lobes hinge at kHingeY and close over
/// the point kGulletY above it. Bones: "root", its first child "mouth" (at the hinge, with no bones under
/// it: the jaw colliders and a swallowed character hang there), "jawL", "jawR". Animations (each raises
/// "sound" at its start): kIdleAttack (open, waiting), kAttack (the snap; "animEnd" at its end), kEat
/// (chewing), kIdle (closed, at rest).
class PlantArt {
  public:
    static constexpr std::string_view kIdleAttack = "idleAttack";
    static constexpr std::string_view kAttack = "attack";
    static constexpr std::string_view kEat = "eat";
    static constexpr std::string_view kIdle = "idle";
    static constexpr float kHingeY = -2.6f;
    /// Above the hinge: where a swallowed character's root rests in the closed trap.
    static constexpr float kGulletY = 1.25f;
    /// Above the hinge: the middle of the open trap, where the body of a character hanging in it is.
    static constexpr float kMouthY = 0.7f;

    /// Registers the sprites ("plant_lobe", "plant_stem", "plant_leaf"); later calls do nothing.
    static void Register();
    /// Built once per process and shared by every plant.
    static std::shared_ptr<const platform::SkeletonData> Skeleton();

    static std::shared_ptr<platform::Texture2D> PaintLobe();
    static std::shared_ptr<platform::Texture2D> PaintStem();
    static std::shared_ptr<platform::Texture2D> PaintLeaf();
};

}  // namespace Art
