#pragma once

#include <deque>
#include <vector>

#include "platform/engine/Color.hpp"
#include "platform/engine/Vector3.hpp"
#include "platform/render/RenderVertex.hpp"
#include "platform/render/Renderer.hpp"

namespace platform {

/// A ribbon left behind by its moving object: a point is recorded (after LateUpdate movement) each time the
/// object has moved minVertexDistance, and each point fades out over time seconds of game time. Width and
/// colour go from the start values at the object to the end values at the oldest point.
class TrailRenderer : public Renderer {
  public:
    /// Seconds a point lives.
    float time = 5.0f;
    /// World units.
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    /// World units the object moves before a new point is recorded.
    float minVertexDistance = 0.1f;
    /// When off no new points are recorded; the old ones still fade.
    bool emitting = true;

    /// Forgets every point.
    void Clear();
    /// Recorded points (without the object's current position).
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;

    void OnEnable() override;
    void LateUpdate() override;
    Bounds bounds() const override;
    void Draw(RenderContext& context) override;

  private:
    struct Point {
        Vector3 position;
        float birth;
    };

    void Expire(float now);

    std::deque<Point> points_;
    std::vector<Vector3> line_;
    std::vector<float> ages_;
    std::vector<RenderVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform
