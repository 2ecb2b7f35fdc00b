#pragma once

namespace platform {

/// A hinge motor: the speed it drives toward and the torque it may use.
struct JointMotor2D {
    /// Degrees per second.
    float motorSpeed = 0.0f;
    /// Newton meters.
    float maxMotorTorque = 10000.0f;
};

}  // namespace platform
