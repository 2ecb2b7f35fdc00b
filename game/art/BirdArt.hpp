#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Texture2D.hpp"

namespace platform {
class SkeletonData;
}

namespace Art {

/// The sky's bird and its gas: a round, grumpy blue bird seen from the front, in parts for its skeleton
/// (the body with head, eyes, beak and feet; a wing, drawn again mirrored), the skeleton, and the gas puff.
///
/// Skeleton space is the bird object's, one world unit per unit, the body about 1.1 wide around (0, 0).
/// Bones "root", "body", "wingL", "wingR". Animations: kFlyDown (gliding, wings in a V; "slowWing_on" and
/// "slowWing_off"), kFlyUp (fast flapping; "fastWing_on", "fastWing_off", "animEnd" at its end), kBlowUp
/// (it swells and bursts; "attack", "explode", "animEnd" at its end).
///
/// Sprites: "bird_body", "bird_wing", "gas_puff" (64 x 64, a soft green cloud for particles).
class BirdArt {
  public:
    static constexpr std::string_view kFlyDown = "flyDown";
    static constexpr std::string_view kFlyUp = "flyUp";
    static constexpr std::string_view kBlowUp = "blowUp";
    /// The bird's touch circle, skeleton space.
    static constexpr float kRadius = 0.5f;

    static void Register();
    static std::shared_ptr<const platform::SkeletonData> Skeleton();

    static std::shared_ptr<platform::Texture2D> PaintBody();
    static std::shared_ptr<platform::Texture2D> PaintWing();
    static std::shared_ptr<platform::Texture2D> PaintGas();
};

}  // namespace Art
