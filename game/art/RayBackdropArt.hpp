#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The backdrop of reward moments: "special_rays" (512 x 512, sixteen golden rays fanning out from the
/// centre and fading at their tips, to turn) and "special_glow" (256 x 256, a warm glow for its heart).
class RayBackdropArt {
  public:
    static constexpr int kRaysSize = 512;
    static constexpr int kGlowSize = 256;
    static constexpr int kRays = 16;

    static void Register();
    static std::shared_ptr<platform::Texture2D> PaintRays();
    static std::shared_ptr<platform::Texture2D> PaintGlow();
};

}  // namespace Art
