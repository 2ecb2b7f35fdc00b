#include "game/hazards/Log.hpp"

#include <algorithm>

#include "game/climbing/RacoonAnim.hpp"
#include "game/climbing/RopeGen.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/hazards/EnemyGen.hpp"
#include "game/hazards/HazardShatter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/DistanceJoint2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

using platform::Vector2;
using platform::Vector3;

namespace {

constexpr int kPieces = 3;
constexpr float kGoneBelowY = -25.0f;
// Squared distance at which the log's sound is at its farthest (9 units).
constexpr float kFarSquared = 81.0f;

}  // namespace

const HazardDeath Log::death{1.5f, "rock", 1.0f, true};

void Log::Awake() {
    platform::Transform* self = transform();
    for (int i = 0; i < kPieces && i < self->childCount(); ++i) {
        self->GetChild(i)->gameObject()->SetActive(false);
    }
    rot = platform::Quaternion::identity();
    rigidBody = GetComponent<platform::Rigidbody2D>();
    maxVel = Game::maxVelocity;
    if (EnvironmentController* env = EnvironmentController::GetInstance()) {
        raccoonScript = env->raccoonScript;
    }
}

void Log::logStart(int logNumber, EnemyGen* enemyGenScript) {
    number = logNumber;
    enemyGen = enemyGenScript;
    if (enemyGenScript != nullptr) {
        enemyGenScript->SetLogImpactSoundParam(number, 0.0f);
        enemyGenScript->SetLogDistanceSoundParam(number, 0.0f);
        enemyGenScript->StartPlayLogSound(number);
    }
}

void Log::Update() {
    if (fire) {
        fire->transform()->SetRotation(rot);
    }
    if (platform::Rigidbody2D* body = rigidBody.Get()) {
        body->SetGravityScale(platform::Mathf::Lerp(0.6f, 1.3f, Game::currentVelocity / maxVel));
    }
    const Vector3 at = transform()->position();
    RacoonAnim* character = raccoonScript.Get();
    if (EnemyGen* gen = enemyGen.Get(); character != nullptr && gen != nullptr) {
        const Vector3 d = character->transform()->position() - at;
        gen->SetLogDistanceSoundParam(number, std::clamp(d.SqrMagnitude() / kFarSquared, 0.0f, 1.0f));
    }
    if (at.y <= kGoneBelowY) {
        Destroy(gameObject());
    }
}

void Log::FixedUpdate() {
    // The velocity before the step: by the time the contact is reported the bounce has changed it.
    if (rigidBody) {
        fallVelocity_ = rigidBody->velocity();
    }
}

void Log::OnCollisionEnter2D(const platform::Collision2D& collision) {
    // Several contacts can arrive in one step; the log breaks once.
    if (broken_) {
        return;
    }
    broken_ = true;
    platform::GameObject* other = collision.gameObject;
    if (other != nullptr && other->CompareTag("Player")) {
        if (!raccoonScript) {
            raccoonScript = other->GetComponentInChildren<RacoonAnim>();
        }
        RacoonAnim* character = raccoonScript.Get();
        if (character != nullptr && !character->isDead && !character->isInShield) {
            death.Deal(*character);
            // The body is the ragdoll's now: the character's own steps must not move it any more.
            character->SetEnabled(false);
            if (auto* joint = other->GetComponent<platform::DistanceJoint2D>()) {
                joint->SetEnabled(false);
            }
            RopeGen::BreakCharacterRope(-1);
        }
    }
    // Gone as a solid at once: a second fixed step this frame must not let the pieces hit it.
    for (platform::Collider2D* solid : GetComponents<platform::Collider2D>()) {
        solid->SetEnabled(false);
    }
    if (smoke) {
        smoke->SetActive(true);
        smoke->transform()->SetParent(nullptr, true);
    }
    const Vector2 point = collision.contactCount() > 0
                              ? collision.GetContact(0).point
                              : Vector2(transform()->position().x, transform()->position().y);
    const HazardShatter shatter{kPieces, platform::Color::black(), platform::Color::white()};
    shatter.Apply(*transform(), fallVelocity_, point);
    if (enemyGen) {
        enemyGen->SetLogImpactSoundParam(number, 1.0f);
    }
    Destroy(gameObject());
}
