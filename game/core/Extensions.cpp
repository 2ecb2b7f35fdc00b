/*
 * Each function builds a new vector from its by-value argument, so calls can be nested to replace
 * several components.
 */
#include "game/core/Extensions.hpp"

platform::Vector3 Extensions::WithX(platform::Vector3 v, float x) {
    return {x, v.y, v.z};
}

platform::Vector3 Extensions::WithY(platform::Vector3 v, float y) {
    return {v.x, y, v.z};
}

platform::Vector3 Extensions::WithZ(platform::Vector3 v, float z) {
    return {v.x, v.y, z};
}
