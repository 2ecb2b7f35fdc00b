#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The shaft's side walls, "wall_left" and "wall_right" (128 x 710 each, tiling top to bottom): rough
/// stone blocks in mortar, lit from the shaft so the face toward the climb is bright and the far side
/// falls into shadow. The right wall is the left one mirrored.
class WallArt {
  public:
    static constexpr int kWidth = 128;
    static constexpr int kHeight = 710;

    static void Register();
    /// The left wall (its shaft side is on the right).
    static std::shared_ptr<platform::Texture2D> PaintLeftWall();
    static std::shared_ptr<platform::Texture2D> Mirrored(const platform::Texture2D& source);
};

}  // namespace Art
