#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The falling boulders' art.
///
/// Sprites: "rock_boulder_0" to "rock_boulder_2" (110 x 110, three craggy boulders), "rock_piece_0" to
/// "rock_piece_2" (56 x 56, their shards), "rock_dust" (a soft dust puff for particles), "rock_warning"
/// (the red-and-yellow warning triangle of the drop mark, without its "!") and "smoke_trail" (128 x 32, a
/// soft band that repeats along a smoke line).
class RockArt {
  public:
    static constexpr int kBoulderSize = 110;
    static constexpr int kPieceSize = 56;

    /// Registers every sprite; later calls do nothing.
    static void Register();

    static std::shared_ptr<platform::Texture2D> PaintBoulder(int variant);
    static std::shared_ptr<platform::Texture2D> PaintPiece(int variant);
    static std::shared_ptr<platform::Texture2D> PaintDust();
    static std::shared_ptr<platform::Texture2D> PaintWarning();
    static std::shared_ptr<platform::Texture2D> PaintSmokeTrail();
};

}  // namespace Art
