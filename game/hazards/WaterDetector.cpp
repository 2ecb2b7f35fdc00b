/*
 * Turns a rigid body entering the trigger into a push on the parent's Water, placed at the
 * trigger's own x rather than the body's.
 */
#include "game/hazards/WaterDetector.hpp"

#include "game/hazards/Water.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace {

// Momentum in kg m/s that makes one unit of node speed.
constexpr float kMomentumPerSplash = 20000.0f;

}  // namespace

void WaterDetector::OnTriggerEnter2D(platform::Collider2D* other) {
    platform::Rigidbody2D* body = other != nullptr ? other->attachedRigidbody() : nullptr;
    if (body == nullptr) {
        return;
    }
    platform::Transform* parent = transform()->parent();
    Water* surface = parent != nullptr ? parent->GetComponent<Water>() : nullptr;
    if (surface == nullptr) {
        return;
    }
    // The sign is kept, so 80 kg moving at -10 m/s gives -800 / 20000 = -0.04.
    surface->Splash(transform()->position().x, body->velocity().y * body->mass() / kMomentumPerSplash);
}
