#pragma once

#include <vector>

#include "platform/engine/Quaternion.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {

class Transform;

/// The local placements of a transform and its ancestors up to the root, as when last remembered. While
/// they all hold, the transform's world pose is the one of that moment to the bit, so it need not be worked
/// out again from the chain.
class TransformChainPose {
  public:
    void Remember(const Transform* transform);
    /// After only the transform's own position and rotation were set, its ancestors still as remembered.
    void RememberOwn(Vector3 position, Quaternion rotation) {
        links_.front().position = position;
        links_.front().rotation = rotation;
    }
    /// False until remembered, and once any level's parent or local values differ.
    bool Unchanged(const Transform* transform) const;
    /// Ancestors above the transform when remembered.
    int depth() const { return static_cast<int>(links_.size()) - 1; }

  private:
    struct Link {
        const Transform* transform;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    std::vector<Link> links_;
};

}  // namespace platform
