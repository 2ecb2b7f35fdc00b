#pragma once

#include <vector>

#include "platform/engine/Color.hpp"
#include "platform/engine/Vector2.hpp"

namespace platform {

/// The geometry a Graphic builds for one frame, in its own local space (canvas units around its pivot).
/// The canvas places it in the world and draws it.
class UIMesh {
  public:
    struct Vertex {
        Vector2 position;
        /// Texture coordinates, 0..1 from the bottom-left.
        Vector2 uv;
        Color color = Color::white();
    };

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    /// Adds a vertex; returns its index.
    int AddVertex(Vector2 position, Vector2 uv, Color color) {
        vertices.push_back({position, uv, color});
        return static_cast<int>(vertices.size()) - 1;
    }
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    /// A quad from min to max with uv from uvMin to uvMax.
    void AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color color) {
        const int a = AddVertex(min, uvMin, color);
        AddVertex({min.x, max.y}, {uvMin.x, uvMax.y}, color);
        AddVertex(max, uvMax, color);
        AddVertex({max.x, min.y}, {uvMax.x, uvMin.y}, color);
        AddTriangle(a, a + 1, a + 2);
        AddTriangle(a, a + 2, a + 3);
    }
    /// Total area of the triangles, canvas units squared.
    float Area() const {
        float area = 0.0f;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector2 a = vertices[indices[i]].position;
            const Vector2 b = vertices[indices[i + 1]].position;
            const Vector2 c = vertices[indices[i + 2]].position;
            const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            area += cross < 0.0f ? -cross * 0.5f : cross * 0.5f;
        }
        return area;
    }

    std::vector<Vertex> vertices;
    /// Three per triangle.
    std::vector<int> indices;
};

}  // namespace platform
