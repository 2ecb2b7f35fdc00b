#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Color.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"
#include "platform/render/Bounds.hpp"

namespace platform {

/// Triangles in the local space of their object, rewritable at any time (the next draw uses what is there).
/// uv and colors are per vertex and may be left empty (uv 0, white). Shared asset (std::shared_ptr).
class Mesh {
  public:
    static std::shared_ptr<Mesh> Create() { return std::make_shared<Mesh>(); }

    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    /// Three vertex indices per triangle.
    std::vector<int> triangles;
    std::string name;

    void Clear();
    /// Local box around the vertices (zero-sized at the origin when there are none).
    Bounds bounds() const;
    /// Throws std::logic_error when the triangles do not come in threes or point past the vertices, or when
    /// uv or colors are neither empty nor one per vertex.
    void Validate() const;
};

}  // namespace platform
