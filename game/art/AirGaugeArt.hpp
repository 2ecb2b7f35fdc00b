#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The underwater air gauge's art: a brass-capped glass tube drawn upright (the gauge lies on its side in
/// the scene), in three layers of the same size, 56 x 400.
///
/// Sprites: "air_gauge_back" (the dark inside of the tube), "air_gauge_fill" (the column of air, light
/// at the top of the tube; the gauge's fill effect cuts it to the breath left) and "air_gauge_frame" (the
/// glass with its shine, the brass end caps with rivets, the scale's ticks and a bubble mark on the cap
/// at the full end).
class AirGaugeArt {
  public:
    static constexpr int kWidth = 56;
    static constexpr int kHeight = 400;
    /// The tube's inside, in pixels from the top: the fill runs from kInnerBottom up to kInnerTop.
    static constexpr float kInnerTop = 46.0f;
    static constexpr float kInnerBottom = 354.0f;

    /// Registers every sprite; later calls do nothing.
    static void Register();

    static std::shared_ptr<platform::Texture2D> PaintBack();
    static std::shared_ptr<platform::Texture2D> PaintFill();
    static std::shared_ptr<platform::Texture2D> PaintFrame();
};

}  // namespace Art
