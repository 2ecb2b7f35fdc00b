#pragma once

#include <array>
#include <memory>

#include "platform/engine/Color.hpp"
#include "platform/render/Texture2D.hpp"

namespace Art {

/// The underwater air bubble's art.
///
/// Sprites: "air_bubble" (128 x 128, a clear soap-film bubble with a rim, a window highlight and a glint;
/// white enough to take a tint) and "air_bubble_pop" (128 x 128, the film torn into a ring of droplets, the
/// burst's frame).
class BubbleArt {
  public:
    static constexpr int kSize = 128;
    /// The bubble's tints as it takes the character in: a cool blue at the touch, brighter halfway, a pale
    /// clear shell once settled.
    static constexpr std::array<platform::Color, 3> kTints{{
        {0.55f, 0.8f, 1.0f, 0.75f},
        {0.8f, 0.95f, 1.0f, 0.9f},
        {0.92f, 1.0f, 1.0f, 0.7f},
    }};

    /// Registers every sprite; later calls do nothing.
    static void Register();

    static std::shared_ptr<platform::Texture2D> PaintBubble();
    static std::shared_ptr<platform::Texture2D> PaintPop();
};

}  // namespace Art
