/*
 * Pushes and slows the dynamic bodies touching this object's effector colliders. OnEnable finds
 * the scene's physics world and registers there; Apply then walks the contacts stored in each
 * collider and acts directly on the Box2D bodies. Two lists, new in each call, track which bodies
 * have been pushed and which damped, since a body can turn up through several contacts.
 */
#include "platform/physics/AreaEffector2D.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/PhysicsMath.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace platform {
namespace {

// Area-weighted centre of a collider's shapes, world units.
b2Vec2 CentreOf(const std::vector<b2Fixture*>& fixtures, const b2Body& body) {
    // With density 1 a shape's mass equals its area. Areas 1 at (0, 0) and 3 at (4, 0) give the
    // centre (3, 0), in body space until GetWorldPoint converts it. Edge shapes have no mass, so a
    // collider made only of them falls back to the body's centre of mass.
    b2Vec2 sum(0.0f, 0.0f);
    float total = 0.0f;
    for (const b2Fixture* fixture : fixtures) {
        b2MassData data;
        fixture->GetShape()->ComputeMass(&data, 1.0f);
        sum += data.mass * data.center;
        total += data.mass;
    }
    return total > 0.0f ? body.GetWorldPoint((1.0f / total) * sum) : body.GetWorldCenter();
}

}  // namespace

AreaEffector2D::~AreaEffector2D() {
    // world_ stays null if the effector was never enabled.
    if (world_ != nullptr) {
        PhysicsWorld::Unregister(world_->effectors_, this);
    }
}

void AreaEffector2D::OnEnable() {
    live_ = true;
    if (world_ == nullptr) {
        world_ = &PhysicsWorld::Of(*gameObject()->scene());
    }
    PhysicsWorld::Register(world_->effectors_, this);
}

// The effector stays registered while disabled; the destructor takes it out.
void AreaEffector2D::OnDisable() {
    live_ = false;
}

void AreaEffector2D::Apply(float dt) {
    // A local angle turns with the object: forceAngle 90 on an object rotated by 30 degrees pushes
    // towards 120.
    float degrees = forceAngle;
    if (!useGlobalAngle) {
        degrees += PhysicsMath::AngleOf(transform()->rotation()) * Mathf::Rad2Deg;
    }
    const b2Vec2 direction(std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad));
    std::vector<const b2Body*> pushed;
    std::vector<const b2Body*> damped;
    for (Collider2D* area : GetComponents<Collider2D>()) {
        if (!area->usedByEffector_ || !area->live_) {
            continue;
        }
        for (const Collider2D::Touch& touch : area->touching_) {
            const Collider2D* other = touch.other;
            Rigidbody2D* rb = other->attached_;
            b2Body* body = rb != nullptr ? rb->body_ : nullptr;
            if (body == nullptr || body->GetType() != b2_dynamicBody || !body->IsEnabled() ||
                other->fixtures_.empty()) {
                continue;
            }
            // Bit n of the mask stands for layer n: a mask of 8 lets through layer 3 alone. The
            // shift is done unsigned so that a negative mask such as -1, all layers, works bit by
            // bit.
            if (useColliderMask && ((static_cast<unsigned>(colliderMask) >>
                                     static_cast<unsigned>(other->gameObject()->layer())) &
                                    1u) == 0u) {
                continue;
            }
            // With magnitude 10 and a body touching through two colliders, the Rigidbody target
            // gives one push of 10 at the centre of mass. Otherwise each contact pushes with 10 at
            // its collider's own centre, 20 in all, which can also spin the body.
            const bool once = forceTarget == EffectorForceTarget2D::Rigidbody;
            if (!once || std::find(pushed.begin(), pushed.end(), body) == pushed.end()) {
                pushed.push_back(body);
                float magnitude = forceMagnitude;
                // Each push draws its own variation. With no variation nothing is drawn, so the
                // world's random sequence does not advance.
                if (forceVariation != 0.0f) {
                    magnitude += world_->effectorRandom_.Range(-forceVariation, forceVariation);
                }
                const b2Vec2 force = magnitude * direction;
                if (once) {
                    body->ApplyForceToCenter(force, true);
                } else {
                    body->ApplyForce(force, CentreOf(other->fixtures_, *body), true);
                }
            }
            // Damping is applied once per body whatever the force target, or extra contacts would
            // multiply the drag.
            if (std::find(damped.begin(), damped.end(), body) == damped.end()) {
                damped.push_back(body);
                if (drag > 0.0f) {
                    // Dividing by 1 + dt * drag slows the body but cannot reverse it, however
                    // large the drag: dt 0.02 and drag 5 keep about 91% of the speed. The force
                    // above is only stored until the next physics step, so this does not reduce
                    // it.
                    body->SetLinearVelocity((1.0f / (1.0f + dt * drag)) * body->GetLinearVelocity());
                }
                if (angularDrag > 0.0f) {
                    body->SetAngularVelocity(body->GetAngularVelocity() / (1.0f + dt * angularDrag));
                }
            }
        }
    }
}

}  // namespace platform
