#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The sky's wind gust and its spikes.
///
/// Sprites: "wind_streak" (128 x 128, a soft white wisp across its middle, for particles), "wind_swirl" (96 x
/// 96, a curl of wind), "spike_wall" (64 x 360, a riveted steel rail standing on the right, a row of steel
/// spikes pointing left off it).
class WindArt {
  public:
    static constexpr int kSpikeWidth = 64;
    static constexpr int kSpikeHeight = 360;

    static void Register();

    static std::shared_ptr<platform::Texture2D> PaintStreak();
    static std::shared_ptr<platform::Texture2D> PaintSwirl();
    static std::shared_ptr<platform::Texture2D> PaintSpikes();
};

}  // namespace Art
