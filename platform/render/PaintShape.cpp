/*
 * Describes shapes as signed distance functions: a point in pixels gives a negative value inside,
 * zero on the edge and a positive value outside. Each shape pairs such a function with a rectangle
 * for its extent. The combining methods wrap copies of their operands' functions in a new one, so
 * the operands stay unchanged and every step adds work per sample. Cached cuts that cost by
 * storing the distances in a MaskField grid, the same structure FromMask fills from a texture's
 * alpha.
 */
#include "platform/render/PaintShape.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include "platform/render/Texture2D.hpp"

namespace platform {
namespace {

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

Rect Expanded(const Rect& r, float amount) {
    return Rect::MinMaxRect(r.xMin() - amount, r.yMin() - amount, r.xMax() + amount, r.yMax() + amount);
}

Rect Joined(const Rect& a, const Rect& b) {
    return Rect::MinMaxRect(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()),
                            std::max(a.xMax(), b.xMax()), std::max(a.yMax(), b.yMax()));
}

// Rectangles that do not meet give zero size instead of a negative one: 0..4 and 6..9 yield x0 = 6
// and width 0.
Rect Common(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin());
    const float y0 = std::max(a.yMin(), b.yMin());
    return Rect::MinMaxRect(x0, y0, std::max(x0, std::min(a.xMax(), b.xMax())),
                            std::max(y0, std::min(a.yMax(), b.yMax())));
}

// Reads the first point unchecked, so the list must not be empty.
Rect BoundsOf(const std::vector<Vector2>& points) {
    Vector2 lo = points.front();
    Vector2 hi = points.front();
    for (const Vector2& p : points) {
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

// Squared distance transform of one line (Felzenszwalb and Huttenlocher); "far" cells hold kFar.
constexpr double kFar = 1e20;

// Sets d[q] to the smallest (q - i)² + f[i] over all cells i, so {0, far, far} becomes {0, 1, 4}.
// Each cell is a parabola; v lists those forming the lower envelope, and v[k] is lowest between
// z[k] and z[k + 1]. v needs n entries and z needs n + 1. f and d must be separate buffers, as f
// is still read while d is written.
void Transform1D(const double* f, int n, double* d, int* v, double* z) {
    int k = 0;
    v[0] = 0;
    z[0] = -kFar;
    z[1] = kFar;
    for (int q = 1; q < n; ++q) {
        const double fq = f[q] + static_cast<double>(q) * q;
        double s = (fq - (f[v[k]] + static_cast<double>(v[k]) * v[k])) / (2.0 * q - 2.0 * v[k]);
        // If the new parabola overtakes the last one before that one's range begins, the last is
        // never lowest and is dropped. The divisor is at least 2, so s stays above z[0] and k does
        // not fall below 0.
        while (s <= z[k]) {
            --k;
            s = (fq - (f[v[k]] + static_cast<double>(v[k]) * v[k])) / (2.0 * q - 2.0 * v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = kFar;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        // q only rises, so k never has to step back and the pass stays linear in n.
        while (z[k + 1] < q) {
            ++k;
        }
        const double dq = q - v[k];
        d[q] = dq * dq + f[v[k]];
    }
}

// Euclidean distance from every cell to the nearest cell where seed is true.
std::vector<float> DistanceTo(const std::vector<bool>& seed, int w, int h) {
    const int n = std::max(w, h);
    std::vector<double> grid(static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < grid.size(); ++i) {
        grid[i] = seed[i] ? 0.0 : kFar;
    }
    // Sized for the longer side because the column and the row pass share these buffers.
    std::vector<double> f(n), d(n), z(n + 1);
    std::vector<int> v(n);
    // Squared distances add up across axes, so a pass over columns followed by one over rows is
    // exact: 3 cells down and 4 across gives 9, then 25, then 5. The root must wait until the row
    // pass is done.
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            f[y] = grid[static_cast<std::size_t>(y) * w + x];
        }
        Transform1D(f.data(), h, d.data(), v.data(), z.data());
        for (int y = 0; y < h; ++y) {
            grid[static_cast<std::size_t>(y) * w + x] = d[y];
        }
    }
    std::vector<float> result(grid.size());
    for (int y = 0; y < h; ++y) {
        const double* row = grid.data() + static_cast<std::size_t>(y) * w;
        std::copy(row, row + w, f.begin());
        Transform1D(f.data(), w, d.data(), v.data(), z.data());
        for (int x = 0; x < w; ++x) {
            // Capped so a mask with no seed at all stays a finite, far distance.
            result[static_cast<std::size_t>(y) * w + x] = static_cast<float>(std::sqrt(std::min(d[x], 1e12)));
        }
    }
    return result;
}

// A grid of distances in pixels, stored row by row. Sample expects points relative to the grid's
// top-left corner, so callers subtract their origin first.
struct MaskField {
    int w = 0;
    int h = 0;
    float step = 1.0f;  // pixels per grid cell
    std::vector<float> distance;

    float At(int x, int y) const { return distance[static_cast<std::size_t>(y) * w + x]; }

    float Sample(Vector2 p) const {
        // Cell centres sit at +0.5; outside the grid, add the distance to its edge.
        const float fx = p.x / step - 0.5f;
        // With a step of 2, a coordinate of 3 gives 1.0, the exact centre of cell 1.
        const float fy = p.y / step - 0.5f;
        const float cx = std::clamp(fx, 0.0f, static_cast<float>(w - 1));
        const float cy = std::clamp(fy, 0.0f, static_cast<float>(h - 1));
        const int x0 = std::min(static_cast<int>(cx), w - 1);
        const int y0 = std::min(static_cast<int>(cy), h - 1);
        // On the last column or row the neighbour is the cell itself, which keeps the reads inside
        // the grid.
        const int x1 = std::min(x0 + 1, w - 1);
        const int y1 = std::min(y0 + 1, h - 1);
        const float tx = cx - static_cast<float>(x0);
        const float ty = cy - static_cast<float>(y0);
        const float top = At(x0, y0) + (At(x1, y0) - At(x0, y0)) * tx;
        const float bottom = At(x0, y1) + (At(x1, y1) - At(x0, y1)) * tx;
        const float inside = top + (bottom - top) * ty;
        // The overshoot is counted in cells, so step turns it into pixels like the stored values.
        return inside + Length({fx - cx, fy - cy}) * step;
    }
};

}  // namespace

PaintShape::PaintShape(Distance distance, Rect bounds) : distance_(std::move(distance)), bounds_(bounds) {
    // Tests the member, since the parameter has already been moved from.
    if (!distance_) {
        throw std::logic_error("PaintShape: a shape needs a distance function");
    }
}

PaintShape PaintShape::Circle(Vector2 center, float radius) {
    return PaintShape([center, radius](Vector2 p) { return Length(p - center) - radius; },
                      Rect(center.x - radius, center.y - radius, 2 * radius, 2 * radius));
}

PaintShape PaintShape::Ellipse(Vector2 center, Vector2 radii) {
    // A tiny minimum radius keeps the divisions below finite.
    const float rx = std::max(radii.x, 0.001f);
    const float ry = std::max(radii.y, 0.001f);
    return PaintShape(
        [center, rx, ry](Vector2 p) {
            const Vector2 q = p - center;
            // k0 is 1 on the edge, and dividing by k1 scales the result to pixels. This is exact
            // for a circle and an estimate elsewhere. With radii 10 and 5, the point (12, 0) has
            // k0 = 1.2 and k1 = 0.12, giving 2.
            const float k0 = Length({q.x / rx, q.y / ry});
            const float k1 = Length({q.x / (rx * rx), q.y / (ry * ry)});
            // k1 vanishes at the centre, where the nearest edge is the shorter radius away.
            if (k1 < 1e-6f) {
                return -std::min(rx, ry);
            }
            return k0 * (k0 - 1.0f) / k1;
        },
        Rect(center.x - rx, center.y - ry, 2 * rx, 2 * ry));
}

PaintShape PaintShape::RoundedRect(Rect rect, float cornerRadius) {
    const Vector2 center = rect.center();
    const Vector2 half(std::abs(rect.width) * 0.5f, std::abs(rect.height) * 0.5f);
    // Limited to half the shorter side; a larger radius would turn the inner rectangle inside out.
    const float r = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
    return PaintShape(
        [center, half, r](Vector2 p) {
            // Taking absolute values folds the four corners into one, measured from the centre of
            // its rounding circle.
            const float qx = std::abs(p.x - center.x) - half.x + r;
            const float qy = std::abs(p.y - center.y) - half.y + r;
            // The first term counts outside the inner rectangle, the second within it. At the
            // centre of a 20 by 10 rectangle with r = 2, qx is -8 and qy is -3, so the result is
            // -3 - 2 = -5.
            return Length({std::max(qx, 0.0f), std::max(qy, 0.0f)}) + std::min(std::max(qx, qy), 0.0f) - r;
        },
        Rect::MinMaxRect(rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax()));
}

PaintShape PaintShape::Polygon(std::vector<Vector2> points) {
    if (points.size() < 3) {
        throw std::logic_error("PaintShape::Polygon needs at least three points");
    }
    const Rect bounds = BoundsOf(points);
    // Plain floats and edges worked out once: this runs for every pixel of every pass.
    struct Edge {
        float x, y, ex, ey, inverseLength2;
        float nextY;
    };
    auto edges = std::make_shared<std::vector<Edge>>();
    // j trails i and starts at the last point, so the outline closes itself without repeating the
    // first point.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i, ++i) {
        const float ex = points[j].x - points[i].x;
        const float ey = points[j].y - points[i].y;
        const float ee = ex * ex + ey * ey;
        // A zero-length edge from a repeated point stores 0 here, which makes t 0 and measures to
        // the point itself.
        edges->push_back({points[i].x, points[i].y, ex, ey, ee > 0.0f ? 1.0f / ee : 0.0f, points[j].y});
    }
    return PaintShape(
        [edges](Vector2 p) {
            float best = 1e30f;
            bool inside = false;
            const Edge* end = edges->data() + edges->size();
            for (const Edge* edge = edges->data(); edge != end; ++edge) {
                const Edge& e = *edge;
                const float wx = p.x - e.x;
                const float wy = p.y - e.y;
                float t = (wx * e.ex + wy * e.ey) * e.inverseLength2;
                t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
                const float bx = wx - e.ex * t;
                const float by = wy - e.ey * t;
                const float d = bx * bx + by * by;
                // Compares squares, so one root at the end is enough.
                best = d < best ? d : best;
                // The height test includes one end of the edge and excludes the other, so a ray
                // through a shared corner is not counted twice. Each crossing flips inside, so
                // areas the outline covers twice count as outside.
                const bool c1 = p.y >= e.y;
                const bool c2 = p.y < e.nextY;
                const bool c3 = e.ex * wy > e.ey * wx;
                if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
                    inside = !inside;
                }
            }
            return inside ? -std::sqrt(best) : std::sqrt(best);
        },
        bounds);
}

PaintShape PaintShape::Capsule(Vector2 a, Vector2 b, float radius) {
    const Rect bounds = Rect::MinMaxRect(std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius,
                                         std::max(a.x, b.x) + radius, std::max(a.y, b.y) + radius);
    return PaintShape(
        [a, b, radius](Vector2 p) {
            const Vector2 pa = p - a;
            const Vector2 ba = b - a;
            const float bb = Vector2::Dot(ba, ba);
            // Clamping t to the segment gives the round ends; when a equals b it becomes a circle.
            const float t = bb > 0.0f ? std::clamp(Vector2::Dot(pa, ba) / bb, 0.0f, 1.0f) : 0.0f;
            return Length(pa - ba * t) - radius;
        },
        bounds);
}

PaintShape PaintShape::Gear(Vector2 center, float outerRadius, float rootRadius, int teeth,
                            float phaseDegrees) {
    if (teeth < 3) {
        throw std::logic_error("PaintShape::Gear needs at least three teeth");
    }
    std::vector<Vector2> points;
    const float step = 2.0f * 3.14159265f / static_cast<float>(teeth);
    const float phase = phaseDegrees * 3.14159265f / 180.0f;
    auto at = [&](float angle, float radius) {
        points.push_back({center.x + std::cos(angle) * radius, center.y + std::sin(angle) * radius});
    };
    for (int i = 0; i < teeth; ++i) {
        // A tooth is narrower at its tip than at its root, like a cut gear.
        const float a = phase + step * static_cast<float>(i);
        at(a - step * 0.30f, rootRadius);
        at(a - step * 0.17f, outerRadius);
        at(a + step * 0.17f, outerRadius);
        at(a + step * 0.30f, rootRadius);
        at(a + step * 0.50f, rootRadius);
    }
    return Polygon(std::move(points));
}

// Reads the pixels once into a grid, so the shape does not need the mask afterwards.
PaintShape PaintShape::FromMask(const Texture2D& mask, Vector2 topLeft) {
    const int w = mask.width();
    const int h = mask.height();
    std::vector<bool> inside(static_cast<std::size_t>(w) * h);
    std::vector<bool> outside(inside.size());
    const std::span<const Color32> pixels = mask.pixels();
    for (std::size_t i = 0; i < inside.size(); ++i) {
        inside[i] = pixels[i].a >= 128;
        outside[i] = !inside[i];
    }
    const std::vector<float> toInside = DistanceTo(inside, w, h);
    const std::vector<float> toOutside = DistanceTo(outside, w, h);
    auto field = std::make_shared<MaskField>();
    field->w = w;
    field->h = h;
    field->distance.resize(inside.size());
    for (std::size_t i = 0; i < inside.size(); ++i) {
        const float alpha = static_cast<float>(pixels[i].a) / 255.0f;
        // Distances run between pixel centres while the edge lies halfway, hence the half pixel:
        // touching pixels on either side get -0.5 and 0.5, putting zero between them.
        float d = inside[i] ? 0.5f - toOutside[i] : toInside[i] - 0.5f;
        if (alpha > 0.02f && alpha < 0.98f) {
            d = 0.5f - alpha;  // edge pixels: the coverage places the edge better than the grid can
        }
        field->distance[i] = d;
    }
    return PaintShape([field, topLeft](Vector2 p) { return field->Sample(p - topLeft); },
                      Rect(topLeft.x, topLeft.y, static_cast<float>(w), static_cast<float>(h)));
}

PaintShape PaintShape::Cached(float margin, float step) const {
    // The lower limit bounds the grid's size and rules out a zero or negative step.
    step = std::max(step, 0.25f);
    const Rect area = Expanded(bounds_, std::max(0.0f, margin));
    auto field = std::make_shared<MaskField>();
    field->step = step;
    const float x0 = std::floor(area.xMin());
    const float y0 = std::floor(area.yMin());
    // The extra cell carries the last centre past the far edge: an area of 0..10 with step 2 gets
    // 6 cells, the last centred at 11.
    field->w = std::max(2, static_cast<int>(std::ceil((area.xMax() - x0) / step)) + 1);
    field->h = std::max(2, static_cast<int>(std::ceil((area.yMax() - y0) / step)) + 1);
    field->distance.resize(static_cast<std::size_t>(field->w) * field->h);
    for (int y = 0; y < field->h; ++y) {
        for (int x = 0; x < field->w; ++x) {
            // Evaluated at cell centres, matching the half-cell shift in MaskField::Sample;
            // without it the shape would move by half a step.
            field->distance[static_cast<std::size_t>(y) * field->w + x] = distance_(
                {x0 + (static_cast<float>(x) + 0.5f) * step, y0 + (static_cast<float>(y) + 0.5f) * step});
        }
    }
    const Vector2 origin(x0, y0);
    // Keeps the original bounds, as the margin widens only the grid. Points beyond the grid get an
    // estimate from its border.
    return PaintShape([field, origin](Vector2 p) { return field->Sample(p - origin); }, bounds_);
}

// The smaller distance wins, so a point inside either shape is inside the result.
PaintShape PaintShape::Union(const PaintShape& other) const {
    return PaintShape([a = distance_, b = other.distance_](Vector2 p) { return std::min(a(p), b(p)); },
                      Joined(bounds_, other.bounds_));
}

// Negating b swaps its inside and outside, leaving points in a but not in b. Cutting cannot extend
// a shape, so the bounds stay.
PaintShape PaintShape::Subtract(const PaintShape& other) const {
    return PaintShape([a = distance_, b = other.distance_](Vector2 p) { return std::max(a(p), -b(p)); },
                      bounds_);
}

PaintShape PaintShape::Intersect(const PaintShape& other) const {
    return PaintShape([a = distance_, b = other.distance_](Vector2 p) { return std::max(a(p), b(p)); },
                      Common(bounds_, other.bounds_));
}

// Lowering every distance moves the edge outwards: a point 3 pixels outside is on the edge after
// growing by 3. A negative amount shrinks the shape, and the old bounds still cover it.
PaintShape PaintShape::Grown(float amount) const {
    return PaintShape([a = distance_, amount](Vector2 p) { return a(p) - amount; },
                      amount > 0.0f ? Expanded(bounds_, amount) : bounds_);
}

// Moves the sample point back by offset, which shifts the shape forward by it.
PaintShape PaintShape::Translated(Vector2 offset) const {
    return PaintShape([a = distance_, offset](Vector2 p) { return a(p - offset); },
                      Rect(bounds_.x + offset.x, bounds_.y + offset.y, bounds_.width, bounds_.height));
}

}  // namespace platform
