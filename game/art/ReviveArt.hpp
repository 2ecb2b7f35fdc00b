#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The revive's light: "revive_burst" (256 x 256), a warm glow with rays that the revive effect swells
/// and fades, and "revive_halo" (128 x 48), the golden ring that floats over a revived character.
class ReviveArt {
  public:
    static constexpr int kBurstSize = 256;
    static constexpr int kHaloWidth = 128;
    static constexpr int kHaloHeight = 48;

    static void Register();
    static std::shared_ptr<platform::Texture2D> PaintBurst();
    static std::shared_ptr<platform::Texture2D> PaintHalo();
};

}  // namespace Art
