/*
 * Accepts every raycast, ignoring both the point and the camera.
 */
#include "game/core/UnBlockInput.hpp"

bool UnBlockInput::IsRaycastLocationValid(platform::Vector2 screenPoint, platform::Camera* eventCamera) {
    (void)screenPoint;
    (void)eventCamera;
    return true;
}
