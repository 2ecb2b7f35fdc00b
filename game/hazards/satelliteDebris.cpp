/*
 * Moves a satellite across the screen and runs the cycle of its ray. Start picks the direction and
 * schedules the first Attack; Attack and endAttack then keep scheduling each other by name until
 * destroyElect clears electric. electrocution interrupts both motion and cycle through fried, and
 * Update picks them up again when the hold is over. Progress shortens the waits and speeds up the
 * pass with depth.
 */
#include "game/hazards/satelliteDebris.hpp"

#include <algorithm>
#include <cmath>

#include "game/climbing/RacoonAnim.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/hazards/EnemyGen.hpp"
#include "game/hazards/drone.hpp"
#include "game/hazards/droneElectricity.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/Rigidbody2D.hpp"

using platform::Mathf;
using platform::Random;
using platform::Vector3;

namespace {

constexpr float kFirstAttack = 3.0f;
// Both rates are per second: going from 0 to 1 takes 1 / 0.6, about 1.67 seconds, for a bob and
// for the hold alike.
constexpr float kBobRate = 0.6f;
constexpr float kHoldRate = 0.6f;

float L(float a, float b, float t) {
    return Mathf::Lerp(a, b, t);
}

}  // namespace

const platform::MethodTable& satelliteDebris::Methods() const {
    using C = satelliteDebris;
    static const auto table = platform::MethodTable::Of<C>({
        {"Attack", &C::Attack},
        {"endAttack", &C::endAttack},
        {"activateElect", &C::activateElect},
        {"stopDrones", &C::stopDrones},
        {"destroyElect", &C::destroyElect},
    });
    return table;
}

// There is no constant term and the coefficients add up to 1, which fixes both ends. In between,
// Ease(0.5) is about 0.465, and the curve rises slightly above 1 (about 1.013 at 0.95) before it
// settles.
float satelliteDebris::Ease(float x) {
    const float x2 = x * x;
    const float x3 = x2 * x;
    return 0.2795f * x + 1.1635f * x2 + 0.5723f * x3 - 0.1846f * x2 * x2 - 0.8307f * x3 * x2;
}

float satelliteDebris::Progress() const {
    // 325 meters beyond the start height gives 325 / 650 = 0.5; below that height the result is
    // negative.
    return (Game::points.GetValue() - meters) / kDepth;
}

void satelliteDebris::Start() {
    platform::Transform* self = transform();
    // With fewer than three children the references are left as they are; each use of them tests
    // for null.
    if (self->childCount() > 2) {
        drone1 = self->GetChild(0)->GetComponent<drone>();
        drone2 = self->GetChild(1)->GetComponent<drone>();
        electricity = self->GetChild(2)->GetComponent<droneElectricity>();
    }
    side = Random::Range(0, 2) == 0;
    iniPos = Vector3(side ? -kEdgeX : kEdgeX, kRestY, 0.0f);
    finalPos = Vector3(side ? kEdgeX : -kEdgeX, kRestY - Random::Range(-0.2f, 0.8f), 0.0f);
    tempPos = iniPos;
    Invoke("Attack", kFirstAttack);
    // Without a controller, or with fewer than four stage entries, meters stays 0 and Progress
    // counts from there.
    if (EnvironmentController* env = EnvironmentController::GetInstance();
        env && env->stageMeters.size() > 3) {
        meters = env->stageMeters[3];
    }
}

void satelliteDebris::Update() {
    if (gone_) {
        return;
    }
    const float dt = platform::Time::deltaTime();
    if (fried) {
        f += kHoldRate * dt;
        if (f > 1.0f) {
            // Must be cleared before the endAttack call below, which does nothing while fried is
            // set.
            fried = false;
            if (platform::GameObject* body = raccoon.Get()) {
                if (auto* rigidBody = body->GetComponent<platform::Rigidbody2D>()) {
                    rigidBody->SetBodyType(platform::RigidbodyType2D::Dynamic);
                }
                if (RacoonAnim* character = body->GetComponentInChildren<RacoonAnim>()) {
                    character->IdleShock();
                }
            }
            endAttack();
        }
        return;
    }

    // A pass takes about 22 seconds (1 / 0.045) where space begins and about 8.3 seconds (1 /
    // 0.12) at a Progress of 1.
    t += L(0.045f, 0.12f, Progress()) * dt;
    tempPos.x = L(iniPos.x, finalPos.x, t);
    if (t > 1.0f) {
        // A satellite that lost its ray has armed the next one already.
        if (electric) {
            if (EnemyGen* gen = enemyGen.Get()) {
                gen->InvokeNewRobot();
            }
        }
        gone_ = true;
        Destroy(gameObject());
        return;
    }

    a += kBobRate * dt;
    tempPos.y = L(iniPos.y, finalPos.y, Ease(a));
    if (a > 1.0f) {
        a = 0.0f;
        // Starting from the height just reached avoids a jump. Targets then alternate above and
        // below kRestY by up to 1 unit, the first of them above because up starts out false.
        iniPos.y = tempPos.y;
        finalPos.y = up ? kRestY - Random::Range(0.0f, 1.0f) : Random::Range(0.0f, 1.0f) + kRestY;
        up = !up;
    }
    transform()->SetPosition(tempPos);

    // Full volume within 3 units of the centre and silence from 4 outward; at x = 3.5 it is 0.5. A
    // pass starts at 4.5, so it fades in.
    const float loudness = std::clamp(4.0f - std::abs(tempPos.x), 0.0f, 1.0f);
    for (drone* each : {drone1.Get(), drone2.Get()}) {
        if (each != nullptr) {
            each->SetVolume(loudness);
        }
    }
}

void satelliteDebris::Attack() {
    // A call scheduled before the ray was destroyed can still arrive; returning here without a new
    // Invoke ends the cycle.
    if (!electric) {
        return;
    }
    for (drone* each : {drone1.Get(), drone2.Get()}) {
        if (each != nullptr) {
            each->startAttack();
        }
    }
    const float p = Progress();
    Invoke("endAttack", L(Random::Range(2.5f, 4.5f), Random::Range(2.0f, 3.0f), p));
}

void satelliteDebris::endAttack() {
    // Returning while a body fries schedules nothing, so the cycle relies on Update calling again
    // after the hold.
    if (fried || !electric) {
        return;
    }
    // Reached directly when a body has fried: the ray's own end, still pending, must not arm a second cycle.
    CancelInvoke("endAttack");
    CancelInvoke("Attack");
    if (droneElectricity* ray = electricity.Get()) {
        ray->stopElect();
    }
    const float p = Progress();
    Invoke("Attack", L(Random::Range(1.0f, 2.5f), Random::Range(0.5f, 1.5f), p));
}

void satelliteDebris::activateElect() {
    if (!electric) {
        return;
    }
    if (droneElectricity* ray = electricity.Get()) {
        ray->startElect();
    }
}

void satelliteDebris::stopDrones() {
    for (drone* each : {drone1.Get(), drone2.Get()}) {
        if (each != nullptr) {
            each->endAttack();
        }
    }
}

void satelliteDebris::destroyElect() {
    droneElectricity* ray = electricity.Get();
    if (ray == nullptr || !electric) {
        return;
    }
    Destroy(ray->gameObject());
    electricity = nullptr;
    // Stops the attack cycle, makes a second bump do nothing, and tells Update not to arm another
    // satellite at the end of the pass.
    electric = false;
    if (EnemyGen* gen = enemyGen.Get()) {
        gen->InvokeNewRobot();
    }
}

void satelliteDebris::electrocution(platform::GameObject* body) {
    fried = true;
    // Starting from zero gives each catch the full hold time.
    f = 0.0f;
    raccoon = body;
}
