#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Texture2D.hpp"

namespace platform {
class SkeletonData;
}

namespace Art {

/// The space UFO and its beam: a riveted saucer with a glass dome and a ring of lights, in parts for its
/// skeleton, the skeleton, and the beam.
///
/// Skeleton space is the saucer object's, one world unit per unit, the saucer 2 wide around (0, 0). Bones
/// "root", "body", "dome". Animations: kFlyIdle (hovering, lights chasing round), kShoot (lights flashing,
/// the dome glowing). Sprites: "ufo_saucer" (200 x 80), "ufo_dome" (110 x 70), "ufo_light" (24 x 24, a
/// glowing bulb), "ufo_beam" (110 x 600, a cone of light fading downward, pivot at its top).
class UfoArt {
  public:
    static constexpr std::string_view kFlyIdle = "flyIdle";
    static constexpr std::string_view kShoot = "shoot";
    static constexpr int kLights = 5;
    /// The beam's size in world units.
    static constexpr float kBeamWidth = 1.1f;
    static constexpr float kBeamLength = 6.0f;

    static void Register();
    static std::shared_ptr<const platform::SkeletonData> Skeleton();

    static std::shared_ptr<platform::Texture2D> PaintSaucer();
    static std::shared_ptr<platform::Texture2D> PaintDome();
    static std::shared_ptr<platform::Texture2D> PaintLight();
    static std::shared_ptr<platform::Texture2D> PaintBeam();
};

}  // namespace Art
