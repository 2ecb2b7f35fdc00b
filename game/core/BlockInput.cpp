/*
 * Rejects every point for every camera, so the element never catches a press.
 */
#include "game/core/BlockInput.hpp"

bool BlockInput::IsRaycastLocationValid(platform::Vector2 screenPoint, platform::Camera* eventCamera) {
    (void)screenPoint;
    (void)eventCamera;
    return false;
}
