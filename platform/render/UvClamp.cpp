#include "platform/render/UvClamp.hpp"

#include <algorithm>

namespace platform {
namespace {

// A uv this close past an edge is the edge (float noise of the mesh builders).
constexpr float kTolerance = 1e-4f;
// The far edge is sampled just inside it: at exactly 1 the device reads past the last texel.
constexpr float kFarEdge = 1.0f - 1e-6f;

using Polygon = std::vector<RenderVertex>;

RenderVertex Between(const RenderVertex& a, const RenderVertex& b, float t) {
    return {Vector3::LerpUnclamped(a.position, b.position, t), Vector2::LerpUnclamped(a.uv, b.uv, t),
            Color::LerpUnclamped(a.color, b.color, t)};
}

float Coordinate(const RenderVertex& v, int axis) {
    return axis == 0 ? v.uv.x : v.uv.y;
}

// The two sides of a convex polygon cut by the line uv[axis] = at; a side of less than a triangle is
// left empty.
void Cut(const Polygon& polygon, int axis, float at, Polygon& below, Polygon& above) {
    below.clear();
    above.clear();
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const RenderVertex& a = polygon[i];
        const RenderVertex& b = polygon[(i + 1) % n];
        const float da = Coordinate(a, axis) - at;
        const float db = Coordinate(b, axis) - at;
        if (da <= 0.0f) {
            below.push_back(a);
        }
        if (da >= 0.0f) {
            above.push_back(a);
        }
        if ((da < 0.0f && db > 0.0f) || (da > 0.0f && db < 0.0f)) {
            const RenderVertex crossing = Between(a, b, da / (da - db));
            below.push_back(crossing);
            above.push_back(crossing);
        }
    }
    if (below.size() < 3) {
        below.clear();
    }
    if (above.size() < 3) {
        above.clear();
    }
}

// Cuts every piece along uv[axis] = at where the line passes through it.
void CutAll(std::vector<Polygon>& pieces, int axis, float at) {
    std::vector<Polygon> result;
    Polygon below;
    Polygon above;
    for (const Polygon& piece : pieces) {
        Cut(piece, axis, at, below, above);
        if (!below.empty()) {
            result.push_back(below);
        }
        if (!above.empty()) {
            result.push_back(above);
        }
    }
    pieces = std::move(result);
}

bool Outside(const RenderVertex& v) {
    return v.uv.x < -kTolerance || v.uv.x > 1.0f + kTolerance || v.uv.y < -kTolerance ||
           v.uv.y > 1.0f + kTolerance;
}

}  // namespace

bool UvClamp::Needed(std::span<const RenderVertex> vertices) {
    return std::any_of(vertices.begin(), vertices.end(), Outside);
}

void UvClamp::Apply(std::span<const RenderVertex> vertices, std::span<const int> indices,
                    std::vector<RenderVertex>& outVertices, std::vector<int>& outIndices) {
    std::vector<Polygon> pieces;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        pieces.assign(1, {vertices[static_cast<std::size_t>(indices[i])],
                          vertices[static_cast<std::size_t>(indices[i + 1])],
                          vertices[static_cast<std::size_t>(indices[i + 2])]});
        if (std::any_of(pieces[0].begin(), pieces[0].end(), Outside)) {
            for (const int axis : {0, 1}) {
                CutAll(pieces, axis, 0.0f);
                CutAll(pieces, axis, 1.0f);
            }
        }
        for (Polygon& piece : pieces) {
            const int base = static_cast<int>(outVertices.size());
            for (RenderVertex& v : piece) {
                v.uv = {std::clamp(v.uv.x, 0.0f, kFarEdge), std::clamp(v.uv.y, 0.0f, kFarEdge)};
                outVertices.push_back(v);
            }
            for (int k = 1; k + 1 < static_cast<int>(piece.size()); ++k) {
                outIndices.insert(outIndices.end(), {base, base + k, base + k + 1});
            }
        }
    }
}

}  // namespace platform
