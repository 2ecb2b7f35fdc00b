#pragma once

#include <span>
#include <vector>

#include "platform/render/RenderVertex.hpp"

namespace platform {

/// Clamp-to-edge sampling for geometry whose uv runs past [0, 1], which the device refuses outright: each
/// triangle is cut along u and v = 0 and 1, and the parts outside take the edge's uv, so they show the
/// edge texels as a clamping sampler would. (Repeating textures are cut into repeats before this.)
class UvClamp {
  public:
    UvClamp() = delete;

    /// True when some vertex lies outside [0, 1] in u or v (beyond a small tolerance).
    static bool Needed(std::span<const RenderVertex> vertices);
    /// Appends the triangles of (vertices, indices) to out, cut and clamped so every uv is in [0, 1]; out's
    /// indices refer to out's vertices.
    static void Apply(std::span<const RenderVertex> vertices, std::span<const int> indices,
                      std::vector<RenderVertex>& outVertices, std::vector<int>& outIndices);
};

}  // namespace platform
