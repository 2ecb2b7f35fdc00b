/*
 * Drives a falling rock from launch to burst. Awake hides the pieces and finds the rigid body, and
 * Start gives that body its random spin and push. FixedUpdate keeps recording the velocity, which
 * the first collision reads to set the speed of the pieces. That collision ends the object's life,
 * and Update ends it for a rock that falls past the limit without touching anything.
 */
#include "game/hazards/meteorite.hpp"

#include "game/climbing/RacoonAnim.hpp"
#include "game/hazards/meteoritePiece.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

using platform::Random;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kGoneBelowY = -25.0f;

}  // namespace

void meteorite::Awake() {
    platform::Transform* self = transform();
    // The child count bounds the loop too, so a template with fewer than three pieces hides just
    // those it has.
    for (int i = 0; i < kPieces && i < self->childCount(); ++i) {
        self->GetChild(i)->gameObject()->SetActive(false);
    }
    body_ = GetComponent<platform::Rigidbody2D>();
}

void meteorite::Start() {
    platform::Rigidbody2D* body = body_.Get();
    if (body == nullptr) {
        return;
    }
    // Impulses move only a dynamic body, so the type is set first. The sideways push can go either
    // way, while the vertical one is negative over its whole range and so points down.
    body->SetBodyType(platform::RigidbodyType2D::Dynamic);
    body->AddTorque(Random::Range(-250.0f, 250.0f), platform::ForceMode2D::Impulse);
    body->AddForce({Random::Range(-250.0f, 250.0f), 0.0f}, platform::ForceMode2D::Impulse);
    body->AddForce({0.0f, Random::Range(-1050.0f, -550.0f)}, platform::ForceMode2D::Impulse);
}

void meteorite::Update() {
    // Below the screen it meets nothing on its layer, the clean-up zone included.
    if (transform()->position().y <= kGoneBelowY) {
        Destroy(gameObject());
    }
}

void meteorite::FixedUpdate() {
    if (platform::Rigidbody2D* body = body_.Get()) {
        fallVelocity_ = body->velocity();
    }
}

void meteorite::OnCollisionEnter2D(const platform::Collision2D& collision) {
    // Several contacts can arrive in one step; it bursts once.
    if (burst_) {
        return;
    }
    burst_ = true;
    platform::GameObject* other = collision.gameObject;
    if (other != nullptr && other->CompareTag("Player")) {
        RacoonAnim* character = other->GetComponentInChildren<RacoonAnim>();
        if (character != nullptr && !character->isDead && !character->isInShield) {
            character->SetUnconsious(kStunSeconds);
        }
    }
    // Gone as a solid at once, so its own pieces cannot strike it in a later step of this frame.
    for (platform::Collider2D* solid : gameObject()->GetComponents<platform::Collider2D>()) {
        solid->SetEnabled(false);
    }
    platform::Transform* self = transform();
    const Vector3 centre = self->position();
    const Vector2 point =
        collision.contactCount() > 0 ? collision.GetContact(0).point : Vector2(centre.x, centre.y);
    const float speed = fallVelocity_.Magnitude();
    for (int i = 0; i < kPieces && self->childCount() > 0; ++i) {
        platform::Transform* piece = self->GetChild(0);
        piece->gameObject()->SetActive(true);
        if (auto* body = piece->GetComponent<platform::Rigidbody2D>()) {
            body->SetVelocity(body->velocity().Normalized() * speed);
            // The offset from the centre gives both direction and strength: a piece 0.2 to the
            // right gets an impulse of 100 to the right.
            const Vector3 out = (piece->position() - centre) * kBurstImpulse;
            body->AddForceAtPosition({out.x, out.y}, point, platform::ForceMode2D::Impulse);
        }
        if (auto* script = piece->GetComponent<meteoritePiece>()) {
            script->InvokeDestroyer();
        }
        // Out from under the meteorite, so the next piece is child 0.
        piece->SetParent(self->parent(), true);
    }
    // The pieces now hang under the meteorite's own parent, so they outlive this call.
    Destroy(gameObject());
}
