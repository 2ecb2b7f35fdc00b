#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The photo booth's set, "photo_booth_backdrop" (384 x 256, the booth picture's size): a warm studio
/// wall under a spotlight, red curtains drawn to both sides, a plank stage and a brass frame with rivets.
class PhotoBoothArt {
  public:
    static constexpr int kWidth = 384;
    static constexpr int kHeight = 256;

    /// Painted when the booth first takes a picture, never ahead.
    static void Register();
    static std::shared_ptr<platform::Texture2D> PaintBackdrop();
};

}  // namespace Art
