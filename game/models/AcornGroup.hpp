#pragma once

#include <vector>

#include "platform/engine/Vector2.hpp"

namespace Models {

/// One acorn pattern of the spawner's scene data.
struct AcornGroup {
    /// The acorns' places, local to the group.
    std::vector<platform::Vector2> acornsPositions;
    /// World height at which the group is laid.
    float startPos = 0.0f;
    /// World height below which the group is put away.
    float endPos = 0.0f;
    /// World height the newest group must come down to before another may be laid.
    float nextPos = 0.0f;
};

}  // namespace Models
