#include "platform/physics/TransformChainPose.hpp"

#include "platform/engine/Transform.hpp"

namespace platform {
namespace {

// Exact compares: the engine's own == on vectors and rotations is approximate.
bool Same(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool Same(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace

void TransformChainPose::Remember(const Transform* transform) {
    links_.clear();
    for (const Transform* t = transform; t != nullptr; t = t->parent()) {
        links_.push_back({t, t->localPosition, t->localRotation, t->localScale});
    }
}

bool TransformChainPose::Unchanged(const Transform* transform) const {
    const Transform* t = transform;
    for (const Link& link : links_) {
        if (t != link.transform || !Same(t->localPosition, link.position) ||
            !Same(t->localRotation, link.rotation) || !Same(t->localScale, link.scale)) {
            return false;
        }
        t = t->parent();
    }
    return t == nullptr && !links_.empty();
}

}  // namespace platform
