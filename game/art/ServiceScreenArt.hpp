#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The pictures of the games service's own screens and the sandbox ad: "service_trophy" (128 x 128, a gold
/// cup on a brass disc: an unlocked achievement), "service_trophy_locked" (128 x 128, the cup greyed with a
/// padlock), "service_rank" (96 x 96, a brass disc a rank number sits on), "service_close" (96 x 96, a red
/// round button with a cross), "ad_play" (256 x 256, a glossy teal play button) and "ad_glow" (256 x 256, a
/// soft white light fading out from the centre, to tint).
class ServiceScreenArt {
  public:
    /// Registers every sprite; later calls do nothing.
    static void Register();
    static std::shared_ptr<platform::Texture2D> PaintTrophy(bool unlocked);
    static std::shared_ptr<platform::Texture2D> PaintRank();
    static std::shared_ptr<platform::Texture2D> PaintClose();
    static std::shared_ptr<platform::Texture2D> PaintPlay();
    static std::shared_ptr<platform::Texture2D> PaintGlow();
};

}  // namespace Art
