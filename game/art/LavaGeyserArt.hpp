#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The lava geyser's art.
///
/// Sprites: "lava_pool" (140 x 70, a bubbling mound of molten rock with a dark crust), "lava_bubble"
/// (48 x 48, one swelling bubble), "lava_glow" (160 x 160, soft orange light, drawn additively),
/// "lava_jet" (90 x 640, the eruption column, white-hot at its core, pivot at its foot) and "lava_spark"
/// (24 x 24, an ember for particles).
class LavaGeyserArt {
  public:
    static constexpr int kJetWidth = 90;
    static constexpr int kJetHeight = 640;

    /// Registers every sprite; later calls do nothing.
    static void Register();

    static std::shared_ptr<platform::Texture2D> PaintPool();
    static std::shared_ptr<platform::Texture2D> PaintBubble();
    static std::shared_ptr<platform::Texture2D> PaintGlow();
    static std::shared_ptr<platform::Texture2D> PaintJet();
    static std::shared_ptr<platform::Texture2D> PaintSpark();
};

}  // namespace Art
