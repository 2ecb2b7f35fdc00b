#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Vector3.hpp"

/// A steady spin about the object's y axis at 100 degrees per game second; it stops while the game is
/// frozen and keeps the x and z angles the object had in its first frame.
class Rotate : public platform::Component {
  public:
    static constexpr float kDegreesPerSecond = 100.0f;

    /// Euler angles, degrees.
    platform::Vector3 angle;

    void Start() override;
    void Update() override;
};
