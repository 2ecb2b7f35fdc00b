#include "platform/physics/TransformChainPose.hpp"

#include <cstring>
#include <type_traits>

#include "platform/engine/Transform.hpp"

namespace platform {
namespace {

// Bit-for-bit compares: the engine's own == on vectors and rotations is approximate. Equal bits give the
// same world pose; a zero of the other sign only costs a fresh read.
template <class T>
bool Same(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0, "floats, no padding");
    return std::memcmp(&a, &b, sizeof(T)) == 0;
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
