#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/engine/Color.hpp"
#include "platform/engine/Vector3.hpp"
#include "platform/render/RenderVertex.hpp"

namespace platform {

/// Turns a polyline into a ribbon of triangles in the xy plane (world units), for lines and trails.
/// Joins are mitred (limited, so sharp turns do not spike). t runs 0..1 along the line's length; width
/// and colour are asked for at each point's t. u is t (stretch) or the distance from the start (tile);
/// v is 0 on the right side and 1 on the left.
class LineStrip {
  public:
    struct Style {
        std::function<float(float)> widthAt;
        std::function<Color(float)> colorAt;
        bool loop = false;
        bool tile = false;
    };

    /// Appends to vertices and indices (which it does not clear). Fewer than two distinct points give
    /// nothing. pointT, when given (one per point), replaces the length-based t (a trail passes each point's
    /// age).
    static void Build(std::span<const Vector3> points, const Style& style,
                      std::vector<RenderVertex>& vertices, std::vector<int>& indices,
                      std::span<const float> pointT = {});
};

}  // namespace platform
