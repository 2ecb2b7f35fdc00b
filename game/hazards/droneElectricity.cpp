/*
 * The ray runs through a cycle shared between calls and animation events: startElect shows the
 * sprite, Elect arms the trigger, stopElect disarms it and endElect hides the sprite. The arc is
 * therefore seen a little before it can hurt and a little after. A catch disarms the trigger as
 * well, so the ray takes nobody else until the next Elect. The catch passes the body to the
 * satellite, freezes it, adds smoke and deals the death last.
 */
#include "game/hazards/droneElectricity.hpp"

#include "game/climbing/RacoonAnim.hpp"
#include "game/hazards/satelliteDebris.hpp"
#include "game/hazards/swirlySmoke.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

using platform::Vector3;

const HazardDeath droneElectricity::death{4.0f, "shock", 0.0f, true};

const platform::MethodTable& droneElectricity::Methods() const {
    using C = droneElectricity;
    static const auto table = platform::MethodTable::Of<C>({
        {"startElect", &C::startElect},
        {"stopElect", &C::stopElect},
        {"Elect", &C::Elect},
        {"endElect", &C::endElect},
    });
    return table;
}

void droneElectricity::Awake() {
    anim = GetComponent<platform::Animator>();
    sprite = GetComponent<platform::SpriteRenderer>();
    colliderRay = GetComponent<platform::BoxCollider2D>();
    if (platform::Transform* parent = transform()->parent()) {
        droneParent = parent->GetComponent<satelliteDebris>();
    }
    // Nothing shows or hurts until the drones raise the arc.
    if (sprite) {
        sprite->SetEnabled(false);
    }
    SetTrigger(false);
}

// Without a collider this does nothing, so the callers need no test of their own.
void droneElectricity::SetTrigger(bool on) {
    if (platform::BoxCollider2D* trigger = colliderRay.Get()) {
        trigger->SetEnabled(on);
    }
}

void droneElectricity::startElect() {
    if (sprite) {
        sprite->SetEnabled(true);
    }
    if (anim) {
        anim->Play("start_electricity");
    }
}

void droneElectricity::stopElect() {
    if (anim) {
        anim->Play("end_electricity");
    }
    // Switched off at once, not at the end of the clip, so the fading arc that is still drawn no
    // longer catches.
    SetTrigger(false);
}

void droneElectricity::Elect() {
    if (anim) {
        anim->Play("electricity");
    }
    SetTrigger(true);
}

void droneElectricity::endElect() {
    if (sprite) {
        sprite->SetEnabled(false);
    }
    if (satelliteDebris* satellite = droneParent.Get()) {
        // The satellite hears of the end here, once the arc has gone, rather than when stopElect
        // begins the closing clip.
        satellite->stopDrones();
    }
}

void droneElectricity::OnTriggerEnter2D(platform::Collider2D* other) {
    if (other == nullptr || !other->gameObject()->CompareTag("Player")) {
        return;
    }
    platform::GameObject* body = other->gameObject();
    if (satelliteDebris* satellite = droneParent.Get()) {
        satellite->electrocution(body);
    }
    if (auto* rigidBody = body->GetComponent<platform::Rigidbody2D>()) {
        // Held where the arc caught it until the satellite lets go.
        rigidBody->SetBodyType(platform::RigidbodyType2D::Kinematic);
        // A kinematic body ignores forces but keeps moving at the velocity it has, so both speeds
        // must be cleared for it to stay put.
        rigidBody->SetVelocity({0.0f, 0.0f});
        rigidBody->SetAngularVelocity(0.0f);
    }
    SetTrigger(false);
    if (smoke) {
        platform::Transform* at = body->transform();
        Vector3 place = at->position();
        place.z = 0.1f;
        // Both smokes are children of the body and follow it. The first keeps the template's
        // settings; the second gets its own spread and rise so that the two lines differ.
        platform::Object::Instantiate(smoke, place, at->rotation(), at);
        platform::GameObject* second = platform::Object::Instantiate(smoke, place, at->rotation(), at);
        if (auto* line = second->GetComponentInChildren<swirlySmoke>()) {
            line->spread = 0.5f;
            line->riseSpeed = 0.4f;
        }
    }
    RacoonAnim* character = body->GetComponentInChildren<RacoonAnim>();
    // Only the kill depends on the character being alive; a dead body has already been held and
    // set smoking above.
    if (character != nullptr && !character->getDead()) {
        death.Deal(*character);
    }
}
