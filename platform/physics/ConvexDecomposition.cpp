/*
 * Turns a polygon outline into convex pieces: it welds and straightens the corners, makes the
 * outline counter-clockwise, cuts it into triangles and then joins neighbours back together. From
 * the cutting on, pieces are lists of indices into the cleaned corners, so a shared edge is found
 * by comparing integers, not floats. The convexity and ear tests read a positive cross product as
 * a left turn and so rely on the counter-clockwise order set up first. Nothing is kept between
 * calls.
 */
#include "platform/physics/ConvexDecomposition.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/engine/Log.hpp"

namespace platform {
namespace {

constexpr float kWeld = 1e-6f;

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a.
// For (0,0), (1,0), (0,1) it is 1 * 1 - 0 * 0 = 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Tolerance for "collinear" that scales with the edges involved, so tiny and huge outlines behave alike.
float CollinearTolerance(Vector2 o, Vector2 a, Vector2 b) {
    const float la = (a - o).SqrMagnitude();
    const float lb = (b - o).SqrMagnitude();
    // A cross product equals both edge lengths times the sine of the angle between them, so this
    // bound amounts to a sine of about 1e-6 at any size.
    return 1e-6f * std::sqrt(la * lb);
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Boundary counts as inside so a reflex corner lying on the ear's edge blocks it.
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

std::vector<Vector2> Clean(const std::vector<Vector2>& input) {
    std::vector<Vector2> points;
    for (Vector2 p : input) {
        if (points.empty() || (p - points.back()).SqrMagnitude() > kWeld * kWeld) {
            points.push_back(p);
        }
    }
    // The outline closes by itself, so a last corner that repeats the first goes too.
    while (points.size() > 1 && (points.front() - points.back()).SqrMagnitude() <= kWeld * kWeld) {
        points.pop_back();
    }
    // Drop collinear corners until none is left (removing one can make its neighbour collinear).
    bool removed = true;
    // An outline lying on one straight line shrinks to two corners here, which Decompose answers
    // with no pieces.
    while (removed && points.size() >= 3) {
        removed = false;
        for (std::size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
            const Vector2 prev = points[(i + points.size() - 1) % points.size()];
            const Vector2 next = points[(i + 1) % points.size()];
            if (std::fabs(Cross(prev, points[i], next)) <= CollinearTolerance(prev, points[i], next)) {
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
                // The next corner has moved into slot i, so step back to test it; at i = 0 the
                // unsigned index wraps and the loop's ++i brings it back to 0.
                --i;
            }
        }
    }
    return points;
}

// Tests each corner b with its neighbours and fails on a right turn; the tolerance lets nearly
// straight corners pass, since joining triangles can produce them. It looks at turns only, so
// callers must supply counter-clockwise pieces.
bool ConvexPiece(const std::vector<Vector2>& points, const std::vector<int>& piece) {
    const std::size_t n = piece.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 a = points[static_cast<std::size_t>(piece[(i + n - 1) % n])];
        const Vector2 b = points[static_cast<std::size_t>(piece[i])];
        const Vector2 c = points[static_cast<std::size_t>(piece[(i + 1) % n])];
        if (Cross(a, b, c) < -CollinearTolerance(b, a, c)) {
            return false;
        }
    }
    return true;
}

// Triangles as index triples of a counter-clockwise outline. False when no ear could be found.
bool EarClip(const std::vector<Vector2>& points, std::vector<std::vector<int>>& triangles) {
    std::vector<int> remaining(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        remaining[i] = static_cast<int>(i);
    }
    // Each pass cuts one corner off, so n corners end as n - 2 triangles: 5 corners take two
    // passes plus the triangle left over, 3 in all.
    while (remaining.size() > 3) {
        const std::size_t n = remaining.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n; ++i) {
            const int ia = remaining[(i + n - 1) % n];
            const int ib = remaining[i];
            const int ic = remaining[(i + 1) % n];
            const Vector2 a = points[static_cast<std::size_t>(ia)];
            const Vector2 b = points[static_cast<std::size_t>(ib)];
            const Vector2 c = points[static_cast<std::size_t>(ic)];
            if (Cross(a, b, c) <= CollinearTolerance(b, a, c)) {
                continue;  // reflex or flat corner: not an ear
            }
            bool blocked = false;
            for (int other : remaining) {
                if (other == ia || other == ib || other == ic) {
                    continue;
                }
                const Vector2 p = points[static_cast<std::size_t>(other)];
                if ((p - a).SqrMagnitude() <= kWeld * kWeld || (p - c).SqrMagnitude() <= kWeld * kWeld) {
                    continue;  // a corner repeated where the outline touches itself
                }
                if (InTriangle(p, a, b, c)) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) {
                continue;
            }
            // The triangle holds the cut as c to a and the remaining outline holds it as a to c,
            // the opposite directions that MergeAcrossDiagonals looks for.
            triangles.push_back({ia, ib, ic});
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) {
            return false;
        }
    }
    if (remaining.size() == 3) {
        triangles.push_back(remaining);
    }
    return true;
}

// Joins two counter-clockwise pieces that share the edge a->b in `first` (b->a in `second`).
std::vector<int> Join(const std::vector<int>& first, std::size_t edgeInFirst, const std::vector<int>& second,
                      std::size_t edgeInSecond) {
    // Triangles {0, 1, 2} and {0, 2, 3} share 2->0, at index 2 of the first and, reversed, at
    // index 0 of the second: the loops give 0, 1, 2 and then 3.
    std::vector<int> merged;
    const std::size_t n1 = first.size();
    const std::size_t n2 = second.size();
    // first from b round to a, then second's corners strictly between a and b.
    for (std::size_t k = 0; k < n1; ++k) {
        merged.push_back(first[(edgeInFirst + 1 + k) % n1]);
    }
    for (std::size_t k = 0; k + 2 < n2; ++k) {
        merged.push_back(second[(edgeInSecond + 2 + k) % n2]);
    }
    return merged;
}

// Greedy: takes the first pair that fits, then starts the scan again, until a full scan joins
// nothing. Each join removes a piece, so it ends.
void MergeAcrossDiagonals(const std::vector<Vector2>& points, std::vector<std::vector<int>>& pieces,
                          int maxVertices) {
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < pieces.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                const auto& p = pieces[i];
                const auto& q = pieces[j];
                // The two shared corners count once: 5 + 5 - 2 = 8 fits a limit of 8, 5 + 6 - 2 =
                // 9 does not.
                if (static_cast<int>(p.size() + q.size()) - 2 > maxVertices) {
                    continue;
                }
                for (std::size_t e = 0; e < p.size() && !merged; ++e) {
                    const int a = p[e];
                    const int b = p[(e + 1) % p.size()];
                    for (std::size_t f = 0; f < q.size(); ++f) {
                        if (q[f] != b || q[(f + 1) % q.size()] != a) {
                            continue;
                        }
                        std::vector<int> joined = Join(p, e, q, f);
                        if (ConvexPiece(points, joined)) {
                            pieces[i] = std::move(joined);
                            // j is greater than i, so the erase leaves pieces[i] in place, but q
                            // no longer names the same piece; the merged flag ends the loops
                            // before q is read again.
                            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                            merged = true;
                        }
                        break;
                    }
                }
            }
        }
    }
}

}  // namespace

float ConvexDecomposition::SignedArea(const std::vector<Vector2>& polygon) {
    // Summed in double because the products can nearly cancel for small outlines far from the
    // origin; a unit square sums to 2 and gives 1.
    double twice = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[(i + 1) % polygon.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(twice * 0.5);
}

bool ConvexDecomposition::IsConvex(const std::vector<Vector2>& polygon) {
    if (polygon.size() < 3 || SignedArea(polygon) <= 0.0f) {
        return false;
    }
    std::vector<int> all(polygon.size());
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        all[i] = static_cast<int>(i);
    }
    return ConvexPiece(polygon, all);
}

std::vector<std::vector<Vector2>> ConvexDecomposition::Decompose(const std::vector<Vector2>& polygon,
                                                                 int maxVertices) {
    std::vector<Vector2> points = Clean(polygon);
    std::vector<std::vector<Vector2>> result;
    if (points.size() < 3) {
        return result;
    }
    if (SignedArea(points) < 0.0f) {
        std::reverse(points.begin(), points.end());
    }
    // A triangle is the smallest piece there is, so a lower limit could not be met.
    maxVertices = std::max(maxVertices, 3);
    // Convex outlines with too many corners still go through the clipping, which splits them to
    // fit the limit.
    if (static_cast<int>(points.size()) <= maxVertices && IsConvex(points)) {
        result.push_back(points);
        return result;
    }
    std::vector<std::vector<int>> pieces;
    if (!EarClip(points, pieces)) {
        Log::Warning("Polygon outline with {} corners crosses itself; only part of it collides",
                     points.size());
    }
    MergeAcrossDiagonals(points, pieces, maxVertices);
    for (const auto& piece : pieces) {
        std::vector<Vector2> corners;
        corners.reserve(piece.size());
        for (int index : piece) {
            corners.push_back(points[static_cast<std::size_t>(index)]);
        }
        result.push_back(std::move(corners));
    }
    return result;
}

}  // namespace platform
