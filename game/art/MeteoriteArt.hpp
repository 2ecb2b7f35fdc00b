#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The meteorites of space.
///
/// Sprites: "meteorite_0" to "meteorite_2" (120 x 120, charred rocks split by glowing magma seams),
/// "meteorite_piece_0" to "meteorite_piece_2" (54 x 54, their smouldering chunks) and "meteorite_ember" (a
/// soft orange ember for the fiery tail's particles, meant for an additive material).
class MeteoriteArt {
  public:
    static constexpr int kSize = 120;
    static constexpr int kPieceSize = 54;

    /// Registers every sprite; later calls do nothing.
    static void Register();

    static std::shared_ptr<platform::Texture2D> PaintMeteorite(int variant);
    static std::shared_ptr<platform::Texture2D> PaintPiece(int variant);
    static std::shared_ptr<platform::Texture2D> PaintEmber();
};

}  // namespace Art
