/*
 * Casts a ray from a screen pixel onto the plane of a rect, then converts the hit into the rect's
 * local space for containment tests. Each step builds on the one before, and a plane seen edge-on
 * makes all of them return false.
 */
#include "platform/ui/RectTransformUtility.hpp"

#include <cmath>

#include "platform/engine/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/RectTransform.hpp"

namespace platform {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    Vector3 origin{screenPoint.x, screenPoint.y, 0.0f};
    Vector3 direction = Vector3::forward();
    if (camera != nullptr) {
        origin = camera->ScreenToWorldPoint(origin);
        // Every pixel gets the same direction, so the rays are parallel and only their origins
        // differ.
        direction = camera->transform()->forward();
    }
    const Transform* placement = rect.transform();
    const Vector3 normal = placement->forward();
    const float facing = Vector3::Dot(direction, normal);
    // Guards the division below; worldPoint is left unwritten in this case.
    if (std::fabs(facing) < 1e-6f) {
        return false;
    }
    // Example: origin z 0, plane at z 5 and facing 1 give distance 5. A plane behind the origin
    // gives a negative distance and still counts as a hit.
    const float distance = Vector3::Dot(placement->position() - origin, normal) / facing;
    worldPoint = origin + direction * distance;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) {
        return false;
    }
    const Vector3 local = rect.transform()->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (camera == nullptr) {
        return {worldPoint.x, worldPoint.y};
    }
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

}  // namespace platform
