#pragma once

#include "platform/engine/Component.hpp"

namespace platform {
class Rigidbody2D;
}

/// One link of a rope: a small body hinged to the link above it. Its rank is its place in the rope,
/// 1 for the link under the hook; the fire on a burning rope reads it.
class RopePieceController : public platform::Component {
  public:
    /// Links from this rank on swing within limits that narrow toward the character.
    static constexpr int kFirstLimitedRank = 20;

    int rank = 0;

    /// Hangs this link under connectedTo: top anchor (0, 0.17) on it, bottom anchor (0, -0.17) on the link
    /// above. From rank 20 on the hinge turns at most 180 / (rank - 19) degrees either way (whole degrees).
    /// The flag changes nothing; callers pass false.
    void Setup(int r, platform::Rigidbody2D* connectedTo, bool s);
    /// Makes the link float up slowly (gravity scale -0.15), for a rope let go in space.
    void RemoveGravity();

    /// The swing limit in degrees either way for a rank, or 0 for a rank that swings freely.
    static int LimitForRank(int r);
};
