/*
 * Converts points between world, viewport and screen space for an orthographic view, and keeps the
 * process-wide list of cameras. Constructor and destructor add and remove each camera, and the
 * static lookups walk that list. Screen conversions go through viewport space and use the pixel
 * size of the current target, so changing targetTexture changes their results.
 */
#include "platform/render/Camera.hpp"

#include <algorithm>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/render/Screen.hpp"

namespace platform {
namespace {

// Never destroyed: scenes held by statics may destroy their cameras at exit, after this would be.
std::vector<Camera*>& Cameras() {
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

}  // namespace

Camera::Camera() {
    Cameras().push_back(this);
}

Camera::~Camera() {
    auto& cameras = Cameras();
    // Removal keeps the order of the others, which main relies on to pick the earliest created
    // match.
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

int Camera::pixelWidth() const {
    // The screen size is raised to at least 1 so that aspect and ScreenToViewportPoint do not
    // divide by zero; a target's size is used as it is.
    return targetTexture ? targetTexture->width() : std::max(1, Screen::width());
}
int Camera::pixelHeight() const {
    return targetTexture ? targetTexture->height() : std::max(1, Screen::height());
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* t = transform();
    // Position is taken off before the rotation is undone; the object's scale plays no part. With
    // size 5 and aspect 2 the view is 20 by 10 units, so a point 5 to the right lands at viewport
    // x 0.75.
    const Vector3 v = Quaternion::Inverse(t->rotation()) * (world - t->position());
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    return {v.x / (2.0f * halfWidth) + 0.5f, v.y / (2.0f * halfHeight) + 0.5f, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Transform* t = transform();
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    // The same steps backwards: viewport x 0.75 in that view is 5 units right of centre. z stays a
    // distance in world units throughout.
    const Vector3 local((viewport.x - 0.5f) * 2.0f * halfWidth, (viewport.y - 0.5f) * 2.0f * halfHeight,
                        viewport.z);
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()),
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
            viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

void Camera::Render() {
    Graphics::RenderCamera(*this);
}

Camera* Camera::main() {
    for (Camera* camera : Cameras()) {
        if (camera->isActiveAndEnabled() && camera->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> result;
    for (Camera* camera : Cameras()) {
        if (camera->isActiveAndEnabled()) {
            result.push_back(camera);
        }
    }
    return result;
}

// This is the live list, so creating or destroying a camera while looping over it breaks the loop;
// allCameras returns a copy.
const std::vector<Camera*>& Camera::Registered() {
    return Cameras();
}

}  // namespace platform
