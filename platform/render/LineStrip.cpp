/*
 * Builds a flat ribbon along a polyline: it drops repeated points, closes a loop, measures the
 * length, then emits two vertices per point and two triangles per segment. Directions and lengths
 * use x and y; z is just carried along. Results are appended, so several lines can share the same
 * lists.
 */
#include "platform/render/LineStrip.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

Vector2 Direction(Vector3 from, Vector3 to) {
    return Vector2(to.x - from.x, to.y - from.y).Normalized();
}

}  // namespace

void LineStrip::Build(std::span<const Vector3> input, const Style& style, std::vector<RenderVertex>& vertices,
                      std::vector<int>& indices, std::span<const float> pointT) {
    if (!pointT.empty() && pointT.size() != input.size()) {
        throw std::logic_error("LineStrip: pointT needs one value per point");
    }
    // Repeated points have no direction; drop them. The lists are kept between calls: lines are rebuilt
    // every frame.
    static thread_local std::vector<Vector3> points;
    static thread_local std::vector<float> given;
    static thread_local std::vector<float> distance;
    points.clear();
    given.clear();
    for (std::size_t i = 0; i < input.size(); ++i) {
        const Vector3& p = input[i];
        // The limit is squared, so points within a millionth of a unit of the last kept one are
        // dropped, even if their z differs.
        if (points.empty() || Vector2(p.x - points.back().x, p.y - points.back().y).SqrMagnitude() > 1e-12f) {
            points.push_back(p);
            if (!pointT.empty()) {
                given.push_back(pointT[i]);
            }
        }
    }
    // Repeats the first point at the end, so A, B, C becomes A, B, C, A; a line already ending on
    // its start is left alone.
    if (style.loop && points.size() > 2 &&
        Vector2(points.front().x - points.back().x, points.front().y - points.back().y).SqrMagnitude() >
            1e-12f) {
        points.push_back(points.front());
        if (!given.empty()) {
            // The repeated point ends the line, so its value is 1 and not the first point's.
            given.push_back(1.0f);
        }
    }
    const std::size_t n = points.size();
    if (n < 2) {
        return;
    }
    distance.assign(n, 0.0f);
    for (std::size_t i = 1; i < n; ++i) {
        distance[i] = distance[i - 1] +
                      Vector2(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y).Magnitude();
    }
    const float total = std::max(distance.back(), 1e-6f);
    // Four points are three corners plus the repeated start; a mere there-and-back line keeps open
    // ends.
    const bool closed = style.loop && n > 3;
    // Indices must skip vertices already in the list.
    const int base = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 before;
        Vector2 after;
        if (i == 0) {
            after = Direction(points[0], points[1]);
            // The last point repeats the first, so the one before it leads in. Both ends get the
            // same tangent and the seam meets.
            before = closed ? Direction(points[n - 2], points[0]) : after;
        } else if (i == n - 1) {
            before = Direction(points[n - 2], points[n - 1]);
            after = closed ? Direction(points[0], points[1]) : before;
        } else {
            before = Direction(points[i - 1], points[i]);
            after = Direction(points[i], points[i + 1]);
        }
        Vector2 tangent = (before + after).Normalized();
        if (tangent.SqrMagnitude() < 1e-12f) {
            tangent = after;  // a full turn back: square end
        }
        const Vector2 normal(-tangent.y, tangent.x);
        const Vector2 segmentNormal(-after.y, after.x);
        const float cosine = std::abs(Vector2::Dot(normal, segmentNormal));
        // Widens corners so the ribbon keeps its width: a right-angle turn has cosine 0.71 and
        // factor 1.41.
        const float miter = 1.0f / std::max(cosine, 0.5f);  // at most twice the width at sharp turns
        // Distances 0, 1 and 4 give t 0, 0.25 and 1.
        const float t = given.empty() ? distance[i] / total : given[i];
        const float half = style.widthAt(t) * 0.5f * miter;
        const Color color = style.colorAt(t);
        const float u = style.tile ? distance[i] : t;
        const Vector3 offset(normal.x * half, normal.y * half, 0.0f);
        vertices.push_back({points[i] - offset, {u, 0.0f}, color});
        vertices.push_back({points[i] + offset, {u, 1.0f}, color});
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // With base 10, segment 1 starts at 12 and gives triangles 12, 14, 13 and 13, 14, 15.
        const int a = base + static_cast<int>(i) * 2;
        indices.insert(indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
}

}  // namespace platform
