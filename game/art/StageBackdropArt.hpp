#pragma once

#include <memory>
#include <string>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The stage backdrop behind the shaft, in parallax layers of tiles that stack top to bottom without a
/// seam (painted at kWidth x kHeight pixels and kPixelsPerUnit, kept at half that in each direction: 7.2 x
/// 10.24 world units).
///
/// Sprites: "backdrop_far_<stage>_<variant>" (variants 0 and 1; stages underground, underwater, forest,
/// sky, space), the far layer's way from one stage into the next "backdrop_far_into_<stage>" (underwater
/// ... space: the lower part is the stage left behind, the upper part the stage ahead),
/// "backdrop_mid_<stage>" (silhouettes on a clear ground: chains and pipes, kelp and fish, branches,
/// clouds, rocks adrift) and "backdrop_nebula_0", "backdrop_nebula_1" (pale wisps for space, tinted in the
/// scene).
class StageBackdropArt {
  public:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 512;
    static constexpr float kPixelsPerUnit = 50.0f;
    static constexpr int kStages = 5;

    static void Register();
    /// The stage's name in sprite names: "underground" ... "space".
    static const char* StageName(int stage);

    static std::shared_ptr<platform::Texture2D> PaintFar(int stage, int variant);
    /// From stage - 1 (below) into stage (above); stage 1 to 4.
    static std::shared_ptr<platform::Texture2D> PaintInto(int stage);
    static std::shared_ptr<platform::Texture2D> PaintMid(int stage);
    static std::shared_ptr<platform::Texture2D> PaintNebula(int variant);
};

}  // namespace Art
