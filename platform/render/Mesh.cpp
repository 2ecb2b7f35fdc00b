/*
 * Empties, measures and checks a mesh whose arrays callers fill directly. Since nothing is checked
 * on writing, Validate has to run before the indices are trusted for drawing.
 */
#include "platform/render/Mesh.hpp"

#include <stdexcept>

namespace platform {

void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
}

Bounds Mesh::bounds() const {
    if (vertices.empty()) {
        return {};
    }
    // Starts from the first vertex, not the origin, which would otherwise be pulled into the box
    // of a mesh lying far from it.
    Bounds result(vertices.front(), Vector3::zero());
    for (const Vector3& v : vertices) {
        result.Encapsulate(v);
    }
    return result;
}

void Mesh::Validate() const {
    if (triangles.size() % 3 != 0) {
        throw std::logic_error("Mesh \"" + name + "\": triangle indices must come in threes");
    }
    for (int index : triangles) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
            throw std::logic_error("Mesh \"" + name + "\": a triangle points past the vertices");
        }
    }
    if (!uv.empty() && uv.size() != vertices.size()) {
        throw std::logic_error("Mesh \"" + name + "\": uv needs one entry per vertex");
    }
    if (!colors.empty() && colors.size() != vertices.size()) {
        throw std::logic_error("Mesh \"" + name + "\": colors needs one entry per vertex");
    }
}

}  // namespace platform
