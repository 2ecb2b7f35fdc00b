/*
 * Breaks a hazard by taking its child list apart, so the order of steps matters. The trail is
 * found by its index and thinned out first, then hung under the first piece, and only then do the
 * pieces leave one by one from the front of the list.
 */
#include "game/hazards/HazardShatter.hpp"

#include "game/hazards/swirlySmoke.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/ParticleSystem.hpp"

using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kShatterImpulse = 500.0f;

}  // namespace

void HazardShatter::Apply(platform::Transform& self, Vector2 velocity, Vector2 contactPoint) const {
    const int trailChild = pieces;
    // Three pieces need at least four children; with fewer there is no trail to find and the
    // hazard stays whole.
    if (self.childCount() <= trailChild) {
        return;
    }
    platform::Transform* trail = self.GetChild(trailChild);
    platform::Transform* first = self.GetChild(0);
    if (auto* trailParticles = trail->GetComponent<platform::ParticleSystem>()) {
        trailParticles->emission.rateOverTime = 5.0f;
    }
    if (trail->childCount() > 0) {
        platform::Transform* lineObject = trail->GetChild(0);
        if (auto* line = lineObject->GetComponent<platform::LineRenderer>()) {
            line->startWidth = 0.25f;
            line->endWidth = 0.0f;
            if (trailHead) {
                line->startColor = *trailHead;
            }
            if (trailTail) {
                line->endColor = *trailTail;
            }
        }
        if (auto* swirl = lineObject->GetComponent<swirlySmoke>()) {
            swirl->updateSpeed = 0.05f;
        }
    }
    // Done before the pieces leave, so that detaching the first piece carries the trail along.
    trail->SetParent(first, true);
    first->GetChild(0)->localPosition = Vector3(0.0f, 0.0f, 0.25f);

    const float speed = velocity.Magnitude();
    const Vector3 centre = self.position();
    for (int i = 0; i < pieces; ++i) {
        // Each piece leaves the hazard, so the next one is always the first child.
        platform::Transform* piece = self.GetChild(0);
        piece->gameObject()->SetActive(true);
        if (auto* body = piece->GetComponent<platform::Rigidbody2D>()) {
            body->SetVelocity(body->velocity().Normalized() * speed);
            // The push grows with the distance from the centre: a piece 0.2 to the right gets an
            // impulse of 100 along x.
            const Vector3 out = (piece->position() - centre) * kShatterImpulse;
            body->AddForceAtPosition({out.x, out.y}, contactPoint, platform::ForceMode2D::Impulse);
        }
        piece->SetParent(nullptr, true);
    }
}
