#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class LineRenderer;
class Material;
}  // namespace platform

/// A thin smoke line of up to `numberOfPoints` points: a new point leaves the object every `updateSpeed`
/// seconds and every point drifts upward with a random sway, the texture sliding along the line.
class swirlySmoke : public platform::Component {
  public:
    platform::Ref<platform::LineRenderer> line;
    platform::Ref<platform::Transform> tr;
    /// World positions of the points; point 0 is the object itself.
    std::vector<platform::Vector3> positions;
    /// Drift of each point, units per second.
    std::vector<platform::Vector3> directions;
    int i = 0;
    /// Seconds since the last new point.
    float timeSinceUpdate = 0.0f;
    /// The line's own material.
    std::shared_ptr<platform::Material> lineMaterial;
    float lineSegment = 0.0f;
    int currentNumberOfPoints = 2;
    bool allPointsAdded = false;
    int numberOfPoints = 10;
    /// Seconds between new points.
    float updateSpeed = 0.1f;
    /// Upward drift added to every direction, units per second.
    float riseSpeed = 0.45f;
    /// Length of the random part of every direction.
    float spread = 0.2f;
    platform::Vector3 smokeVec;
    platform::Vector3 tempVec;

    void Start() override;
    void Update() override;

    /// A new drift direction: a random unit vector with y ≥ 0, times `spread`, raised by `riseSpeed`.
    platform::Vector3 getSmokeVec();
};
