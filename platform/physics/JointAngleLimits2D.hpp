#pragma once

namespace platform {

/// Angle range of a hinge, degrees, relative to the angle at which the joint was made.
struct JointAngleLimits2D {
    float min = 0.0f;
    float max = 359.0f;
};

}  // namespace platform
