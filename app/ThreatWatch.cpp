#include "app/ThreatWatch.hpp"

#include "game/hazards/bubble.hpp"
#include "game/hazards/lavaEnemie.hpp"
#include "game/scenes/HazardSceneParts.hpp"
#include "game/scenes/PowerUpSceneParts.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

using platform::GameObject;
using platform::Vector2;

// The part of the shaft a player watches: the screen between the walls and a little above it.
constexpr float kSightHalfWidth = 4.0f;
constexpr float kSightTop = 8.0f;
constexpr float kSightBottom = -7.0f;
// Half the width of a geyser's jet.
constexpr float kLaneHalfWidth = 0.35f;
// A trigger this wide is an area that pushes (wind), not a thing that strikes.
constexpr float kAreaSize = 3.0f;
// The character hangs on a long rope but its rig pulls it back to the middle quickly: a push peaks about a
// third of a second later and has died away within a second (as watched in play). The walls stop it.
constexpr float kSwingRate = 4.5f;
constexpr float kSwingDamping = 1.5f;
constexpr float kSwingLimit = 1.9f;
constexpr float kStep = 0.05f;
constexpr float kMotionBaseline = 0.09f;
// The rest point follows what the swing shows over about a quarter of a second: quick enough for a gust
// that swells over seconds, slow enough to smooth out the rig's jolts.
constexpr float kRestSettle = 0.25f;

// The hazards' own physics layers; of what lies on them only the air bubble is a thing a player goes for.
bool OnHazardLayer(const GameObject& object) {
    return object.layer() == HazardSceneParts::kLayerHazards ||
           object.layer() == HazardSceneParts::kLayerFragments;
}

bool InSight(Vector2 p) {
    return std::abs(p.x) < kSightHalfWidth && p.y > kSightBottom && p.y < kSightTop;
}

}  // namespace

void ThreatWatch::Forget() {
    threats_.clear();
    air_.clear();
    prizes_.clear();
    seen_.clear();
    character_.reset();
    rest_ = 0.0f;
}

void ThreatWatch::Follow(Vector2 position, Vector2 velocity, float now, bool pushed) {
    if (character_ && now - character_->time < kMotionBaseline) {
        return;  // too soon to tell a bend in the swing from the rig's jitter
    }
    if (character_ && !pushed) {
        const float dt = now - character_->time;
        const float acceleration = (velocity.x - character_->velocity.x) / dt;
        const float rest = RestFrom(0.5f * (position.x + character_->position.x),
                                    0.5f * (velocity.x + character_->velocity.x), acceleration);
        rest_ += (std::clamp(rest, -kSwingLimit, kSwingLimit) - rest_) * std::min(1.0f, dt / kRestSettle);
    }
    character_ = Seen{position, now, velocity};
}

float ThreatWatch::RestFrom(float position, float velocity, float acceleration) {
    // The swing's own law, x'' = -2 d x' - (w² + d²)(x - rest), solved for rest.
    const float stiffness = kSwingRate * kSwingRate + kSwingDamping * kSwingDamping;
    return position + (acceleration + 2.0f * kSwingDamping * velocity) / stiffness;
}

void ThreatWatch::Look(const platform::Scene& scene, float now) {
    threats_.clear();
    air_.clear();
    prizes_.clear();
    const float gravity = -platform::Physics2D::gravity().y;
    std::map<int, Seen> seen;
    for (GameObject* object : scene.AllGameObjects()) {
        if (!object->activeInHierarchy()) {
            continue;
        }
        // A geyser warns by bubbling in its lane before its jet fills the lane: a player keeps out of it.
        if (object->GetComponent<lavaEnemie>() != nullptr) {
            const platform::Vector3 p = object->transform()->position();
            if (std::abs(p.x) < kSightHalfWidth) {
                threats_.push_back(
                    {Vector2(p.x, p.y), Vector2(0, 0), 0.0f, Vector2(kLaneHalfWidth, 0.0f), true});
            }
            continue;
        }
        std::vector<Sighting>* into = nullptr;
        if (OnHazardLayer(*object)) {
            into = object->GetComponentInParent<bubble>() != nullptr ? &air_ : &threats_;
        } else if (object->layer() == PowerUpSceneParts::kLayerCapsules && object->CompareTag("PowerUp")) {
            into = &prizes_;
        } else {
            continue;
        }
        for (const platform::Collider2D* collider : object->GetComponents<platform::Collider2D>()) {
            if (!collider->enabled()) {
                continue;
            }
            const platform::Rect box = collider->bounds();
            if (collider->isTrigger() && std::max(box.width, box.height) > kAreaSize) {
                continue;  // an area that pushes (wind), not a thing that strikes
            }
            const Vector2 p(box.x + box.width * 0.5f, box.y + box.height * 0.5f);
            if (!InSight(p)) {
                continue;
            }
            Sighting sighting{p, Vector2(0, 0), 0.0f, Vector2(0.5f * box.width, 0.5f * box.height), false};
            const platform::Rigidbody2D* body = collider->attachedRigidbody();
            if (body != nullptr && body->bodyType() == platform::RigidbodyType2D::Dynamic) {
                sighting.velocity = body->velocity();
                sighting.fall = gravity * body->gravityScale();
            } else {
                // Moved by code: its velocity is what it moved since it was last marked, a tenth of a
                // second back or more, as an eye needs a moment to see motion.
                const int id = collider->GetInstanceID();
                const auto before = seen_.find(id);
                if (before == seen_.end()) {
                    seen[id] = {p, now, Vector2(0, 0)};
                } else if (now - before->second.time < kMotionBaseline) {
                    seen[id] = before->second;
                    sighting.velocity = before->second.velocity;
                } else {
                    sighting.velocity = (p - before->second.position) * (1.0f / (now - before->second.time));
                    seen[id] = {p, now, sighting.velocity};
                }
            }
            into->push_back(sighting);
        }
    }
    seen_ = std::move(seen);
}

Vector2 ThreatWatch::SwingAt(Vector2 position, Vector2 velocity, float seconds, float rest) {
    const float c = std::cos(kSwingRate * seconds);
    const float s = std::sin(kSwingRate * seconds);
    const float off = position.x - rest;
    const float x = rest + std::exp(-kSwingDamping * seconds) *
                               (off * c + (velocity.x + kSwingDamping * off) / kSwingRate * s);
    return Vector2(std::clamp(x, -kSwingLimit, kSwingLimit), position.y);
}

std::vector<ThreatWatch::Sighting> ThreatWatch::Ahead(std::vector<Sighting> threats, float seconds) {
    for (Sighting& threat : threats) {
        threat.position = threat.position + threat.velocity * seconds;
        threat.position.y -= 0.5f * threat.fall * seconds * seconds;
        threat.velocity.y -= threat.fall * seconds;
    }
    return threats;
}

namespace {

float GapTo(const ThreatWatch::Sighting& threat, Vector2 at, float t, const HangingFigure& figure) {
    Vector2 p = threat.position + threat.velocity * t;
    p.y -= 0.5f * threat.fall * t * t;
    if (threat.column) {
        p.y = at.y;
    }
    const float dx = std::max(0.0f, std::abs(at.x - p.x) - threat.halfSize.x - figure.halfSize.x);
    const float dy = std::max(0.0f, std::abs(at.y - p.y) - threat.halfSize.y - figure.halfSize.y);
    return std::hypot(dx, dy) - figure.radius;
}

}  // namespace

float ThreatWatch::Exposure(const std::vector<Sighting>& threats, Vector2 position, Vector2 velocity,
                            float horizon, float room, const Figure& figure) {
    float exposure = 0.0f;
    for (float t = 0.0f; t <= horizon + 1e-4f; t += kStep) {
        const Vector2 at = SwingAt(position, velocity, t, figure.rest) + figure.centre;
        float least = 1e9f;
        for (const Sighting& threat : threats) {
            least = std::min(least, GapTo(threat, at, t, figure));
        }
        exposure += std::max(0.0f, room - least) * kStep;
    }
    return exposure;
}

ThreatWatch::Clearance ThreatWatch::Closest(const std::vector<Sighting>& threats, Vector2 position,
                                            Vector2 velocity, float horizon, const Figure& figure) {
    Clearance least;
    for (float t = 0.0f; t <= horizon + 1e-4f; t += kStep) {
        const Vector2 at = SwingAt(position, velocity, t, figure.rest) + figure.centre;
        for (const Sighting& threat : threats) {
            const float gap = GapTo(threat, at, t, figure);
            if (gap < least.gap) {
                least = {gap, t, threat.position.x + threat.velocity.x * t - at.x};
            }
        }
    }
    return least;
}

}  // namespace app
