/*
 * Takes one boulder from warning to break-up. Awake hides the fragments and schedules the warning
 * sound; rockStart, called by name, hands the body to the physics. From then on Update tunes
 * gravity and sound each frame, while FixedUpdate keeps storing the velocity that
 * OnCollisionEnter2D needs for the shatter. A contact ends the boulder there; one that touches
 * nothing is removed by Update far below the screen.
 */
#include "game/hazards/rock.hpp"

#include <algorithm>

#include "game/climbing/RacoonAnim.hpp"
#include "game/climbing/RopeGen.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/hazards/EnemyGen.hpp"
#include "game/hazards/HazardShatter.hpp"
#include "game/menus/TutorialHelpBird.hpp"
#include "game/progression/MissionManager.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Random.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/DistanceJoint2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/ParticleSystem.hpp"

using platform::Random;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr int kFragments = 3;
constexpr float kTutorialGravity = 0.4f;
// Lies above kGoneBelowY, so a practice boulder reports itself as avoided before it is removed.
constexpr float kAvoidedBelowY = -7.0f;
constexpr float kGoneBelowY = -25.0f;
// Squared distance at which the boulder's sound is at its farthest (9 units).
constexpr float kFarSquared = 81.0f;

// Checks mission levels 1 to 3 and stops at the first near-miss mission; without a manager the
// answer is no.
bool NearMissMissionActive() {
    MissionManager* missions = MissionManager::GetInstance();
    if (missions == nullptr) {
        return false;
    }
    for (int level = 1; level <= 3; ++level) {
        const Models::Mission* mission = missions->GetActiveMissionByLevel(level);
        if (mission != nullptr && mission->type == MissionType::NEARMISS_ROCK) {
            return true;
        }
    }
    return false;
}

}  // namespace

const HazardDeath rock::death{1.5f, "rock", 1.0f, true};

const platform::MethodTable& rock::Methods() const {
    static const auto table = platform::MethodTable::Of<rock>({
        {"rockStart", &rock::rockStart},
        {"PlayWarningSound", &rock::PlayWarningSound},
    });
    return table;
}

void rock::Awake() {
    platform::Transform* self = transform();
    // The childCount bound keeps an object with fewer than three children from being indexed past
    // its end.
    for (int i = 0; i < kFragments && i < self->childCount(); ++i) {
        self->GetChild(i)->gameObject()->SetActive(false);
    }
    Invoke("PlayWarningSound", 0.25f);
    rigidBody = GetComponent<platform::Rigidbody2D>();
    if (EnvironmentController* env = EnvironmentController::GetInstance()) {
        raccoonScript = env->raccoonScript;
    }
    // Taken once as the divisor for the gravity ratio in Update; a later change of
    // Game::maxVelocity does not reach this boulder.
    maxV = Game::maxVelocity;
}

void rock::PlayWarningSound() {
    platform::AudioSystem::PlayOneShot("event:/Gameplay/Enemies/Warning", transform()->position());
}

void rock::rockStart() {
    if (auto* solid = GetComponent<platform::PolygonCollider2D>()) {
        solid->SetEnabled(true);
    }
    if (rigidBody) {
        rigidBody->SetBodyType(platform::RigidbodyType2D::Dynamic);
        // Both ranges are symmetric around zero, so spin and sideways push go either way. As
        // impulses they act once and weigh less on a heavier body.
        rigidBody->AddTorque(Random::Range(-250.0f, 250.0f), platform::ForceMode2D::Impulse);
        rigidBody->AddForce({Random::Range(-700.0f, 700.0f), 0.0f}, platform::ForceMode2D::Impulse);
        if (tut) {
            // Set once here, because Update leaves the gravity of a tutorial boulder alone.
            rigidBody->SetGravityScale(kTutorialGravity);
        }
    }
    // The circle is what OnTriggerExit2D listens to. It is switched on here only if a near-miss
    // mission is active when the fall starts.
    if (NearMissMissionActive()) {
        if (auto* ring = GetComponent<platform::CircleCollider2D>()) {
            ring->SetEnabled(true);
        }
    }
    if (enemyGen) {
        // A slot can still hold the 1 of an earlier boulder's impact, so both parameters are reset
        // before the sound starts.
        enemyGen->SetRockImpactSoundParam(number, 0.0f);
        enemyGen->SetRockDistanceSoundParam(number, 0.0f);
        enemyGen->StartPlayRockSound(number);
    }
}

void rock::Update() {
    platform::Transform* self = transform();
    if (platform::Rigidbody2D* body = rigidBody.Get(); !tut && body != nullptr) {
        // Slow climbs get slow boulders.
        body->SetGravityScale(platform::Mathf::Lerp(0.25f, 1.0f, Game::currentVelocity / maxV));
    }
    if (tut && !hit && self->position().y < kAvoidedBelowY) {
        // Set even when there is no tutScript, so the report is attempted once.
        hit = true;
        if (tutScript) {
            tutScript->gameObject()->SendMessage("AddToRockAvoidanceCount", {},
                                                 platform::SendMessageOptions::DontRequireReceiver);
        }
    }
    // One world read for the rest of the frame: nothing below moves the boulder.
    const Vector3 at = self->position();
    RacoonAnim* character = raccoonScript.Get();
    if (EnemyGen* gen = enemyGen.Get(); character != nullptr && gen != nullptr) {
        const Vector3 d = character->transform()->position() - at;
        // Working with squares saves a root and keeps the value low near the character: at 4.5
        // units, half the range, it is 20.25 / 81 = 0.25.
        gen->SetRockDistanceSoundParam(number, std::clamp(d.SqrMagnitude() / kFarSquared, 0.0f, 1.0f));
    }
    if (at.y <= kGoneBelowY) {
        Destroy(gameObject());
    }
}

void rock::FixedUpdate() {
    // The velocity before the step: by the time the contact is reported the bounce has already changed it.
    if (rigidBody) {
        fallVelocity_ = rigidBody->velocity();
    }
}

void rock::OnCollisionEnter2D(const platform::Collision2D& collision) {
    // Several contacts can arrive in one step; the boulder breaks once.
    if (broken_) {
        return;
    }
    broken_ = true;
    platform::GameObject* other = collision.gameObject;
    if (other != nullptr && other->CompareTag("Player")) {
        // Awake finds no character when there is no run controller yet; the object just hit then
        // supplies it.
        if (!raccoonScript) {
            raccoonScript = other->GetComponentInChildren<RacoonAnim>();
        }
        RacoonAnim* character = raccoonScript.Get();
        // A dead or shielded character, or a tutorial boulder, skips only the kill; the break-up
        // below happens regardless.
        if (character != nullptr && !character->getDead() && !character->isInShield && !tut) {
            death.Deal(*character);
            if (auto* joint = other->GetComponent<platform::DistanceJoint2D>()) {
                joint->SetEnabled(false);
            }
            RopeGen::BreakCharacterRope(-1);
        }
    }
    // Gone as a solid at once: a second fixed step this frame must not let the fragments hit it.
    if (auto* solid = GetComponent<platform::PolygonCollider2D>()) {
        solid->SetEnabled(false);
    }
    if (smoke) {
        smoke->SetActive(true);
        // Detached with its world position kept, the dust outlives the Destroy below; as a child
        // it would vanish with the boulder.
        smoke->transform()->SetParent(nullptr, true);
    }
    // A collision that reports no contact points shatters around the boulder's own position.
    const Vector2 point = collision.contactCount() > 0
                              ? collision.GetContact(0).point
                              : Vector2(transform()->position().x, transform()->position().y);
    const HazardShatter shatter{kFragments, std::nullopt, std::nullopt};
    shatter.Apply(*transform(), fallVelocity_, point);
    if (enemyGen) {
        enemyGen->SetRockImpactSoundParam(number, 1.0f);
    }
    Destroy(gameObject());
}

void rock::OnTriggerExit2D(platform::Collider2D* other) {
    // A boulder that has broken is no near miss, and missed limits it to one count however often
    // the character crosses the circle's edge.
    if (broken_ || missed || other == nullptr || !other->gameObject()->CompareTag("Player")) {
        return;
    }
    if (MissionManager* missions = MissionManager::GetInstance()) {
        missions->IncrementMission(MissionType::NEARMISS_ROCK, 1);
    }
    if (auto* burst = GetComponent<platform::ParticleSystem>()) {
        burst->Emit(30);
    }
    missed = true;
}
