/*
 * Keeps its own copy of the angles, so outside rotations are overwritten each frame.
 */
#include "game/climbing/Rotate.hpp"

#include "platform/engine/Time.hpp"

void Rotate::Start() {
    angle = transform()->eulerAngles();
}

void Rotate::Update() {
    angle.y += kDegreesPerSecond * platform::Time::deltaTime();
    transform()->SetEulerAngles(angle);
}
