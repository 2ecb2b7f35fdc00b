/*
 * Derives the drawing clip from the rect's world corners, but tests pointers against the rect
 * itself, so under rotation the clip covers more than the area that accepts pointers.
 */
#include "platform/ui/RectMask2D.hpp"

#include <algorithm>

#include "platform/ui/RectTransform.hpp"
#include "platform/ui/RectTransformUtility.hpp"

namespace platform {

Rect RectMask2D::WorldClipRect() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        return {};
    }
    const auto corners = rect->GetWorldCorners();
    float xMin = corners[0].x;
    float xMax = corners[0].x;
    float yMin = corners[0].y;
    float yMax = corners[0].y;
    // Rotation can make any corner the extreme: a 2 by 2 square turned 45 degrees gives bounds
    // about 2.83 wide.
    for (const Vector3& corner : corners) {
        xMin = std::min(xMin, corner.x);
        xMax = std::max(xMax, corner.x);
        yMin = std::min(yMin, corner.y);
        yMax = std::max(yMax, corner.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
    const RectTransform* rect = GetComponent<RectTransform>();
    return rect == nullptr ||
           RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

}  // namespace platform
