/*
 * Tests against the sorted edges, so negative sizes work; rectangles that merely share an edge do
 * not overlap.
 */
#include "platform/engine/Rect.hpp"

namespace platform {

bool Rect::Contains(Vector2 point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

}  // namespace platform
