#pragma once

#include <memory>

#include "platform/render/Sprite.hpp"

namespace Art {

/// The raccoon's ringed tail cut across into the pieces its hinged segments carry: "raccoon_tail_seg_0" to
/// "raccoon_tail_seg_9", top to bottom. Each piece is pivoted on the hinge at its top and reaches a little
/// past its neighbours, so the tail stays whole while it bends.
class TailSegmentArt {
  public:
    static constexpr int kPieces = 10;
    /// World units between two hinges (the tail's length over its pieces).
    static float Spacing();

    static void Register();
    static std::shared_ptr<platform::Sprite> Piece(int index);
};

}  // namespace Art
