#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The forest's falling logs.
///
/// Sprites: "log_body_0" and "log_body_1" (160 x 56, a charred, mossy log lying along x, its cut ends
/// showing rings), "log_piece_0" to "log_piece_2" (64 x 40, splintered chunks), "log_dust" (a soft puff of
/// ash for particles).
class LogArt {
  public:
    static constexpr int kBodyWidth = 160;
    static constexpr int kBodyHeight = 56;
    static constexpr int kPieceWidth = 64;
    static constexpr int kPieceHeight = 40;
    static constexpr int kVariants = 2;

    /// Registers every sprite; later calls do nothing.
    static void Register();

    static std::shared_ptr<platform::Texture2D> PaintBody(int variant);
    static std::shared_ptr<platform::Texture2D> PaintPiece(int variant);
    static std::shared_ptr<platform::Texture2D> PaintDust();
};

}  // namespace Art
