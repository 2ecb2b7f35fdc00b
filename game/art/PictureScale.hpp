#pragma once

#include <memory>

#include "platform/render/Sprite.hpp"
#include "platform/render/Texture2D.hpp"

namespace Art {

/// The art is painted at its reference size (100 pixels per world unit, a 720 x 1280 interface) and the
/// screen shows it at 3/4 of that (540 x 960). Big pictures are kept at the size they are shown: a quarter
/// of the pixels would otherwise be painted, kept and copied to the device only to be averaged away.
class PictureScale {
  public:
    PictureScale() = delete;

    static constexpr float kScreenScale = 960.0f / 1280.0f;
    /// Pictures smaller than this many pixels (icons, sparks) gain too little to be worth a resample.
    static constexpr int kMinimumPixels = 64 * 64;

    /// source at width x height: each new pixel averages the source area it covers, weighted by coverage
    /// and opacity (so soft edges keep their hue). Each footprint lies inside the picture, so a repeating
    /// picture still tiles; its filter and wrap modes and name are kept.
    static std::shared_ptr<platform::Texture2D> Resampled(const platform::Texture2D& source, int width,
                                                          int height);

    /// The sprite as the screen shows it: a big, smoothly filtered picture at the reference's 100 pixels
    /// per unit is resampled by kScreenScale (same size in the world, same pivot, borders scaled); anything
    /// else (pixel art, small pictures, pictures a painter already sized itself) is returned as it is.
    static std::shared_ptr<platform::Sprite> AtScreenScale(std::shared_ptr<platform::Sprite> sprite);
};

}  // namespace Art
