#pragma once

#include <span>
#include <vector>

#include "platform/engine/Color.hpp"
#include "platform/engine/Vector3.hpp"
#include "platform/render/RenderVertex.hpp"
#include "platform/render/Renderer.hpp"

namespace platform {

/// How a line's texture runs along it: once over the whole line, or once per world unit.
enum class LineTextureMode { Stretch, Tile };

/// A polyline drawn as a ribbon in the xy plane: width and colour go from the start values to the end values
/// along its length. Positions are world points, or local to the object when useWorldSpace is off.
class LineRenderer : public Renderer {
  public:
    /// World units.
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    /// Joins the last point back to the first.
    bool loop = false;
    LineTextureMode textureMode = LineTextureMode::Stretch;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    /// New points start at the origin; existing ones are kept.
    void SetPositionCount(int count);
    /// Throws std::logic_error out of range.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    /// Replaces every point (and the count).
    void SetPositions(std::span<const Vector3> positions);

    Bounds bounds() const override;
    void Draw(RenderContext& context) override;

  private:
    Vector3 WorldPoint(int index) const;

    std::vector<Vector3> positions_;
    std::vector<Vector3> world_;
    std::vector<RenderVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform
