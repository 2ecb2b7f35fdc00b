/*
 * Keeps a scene's Box2D world in step with its transforms and components. FixedStep carries poses
 * changed by code into the bodies, brings colliders and joints up to date, steps Box2D, then
 * writes moved bodies back to their transforms. Touches reach the contact dispatcher from two
 * sources, Box2D's contact callbacks and a separate search for kinematic overlaps, and
 * DispatchContacts delivers what is pending. Components and Box2D objects point at each other, so
 * teardown has to clear both sides. The queries read the same world and filter by layer mask and
 * trigger flag.
 */
#include "platform/physics/PhysicsWorld.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/AreaEffector2D.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Joint2D.hpp"
#include "platform/physics/PhysicsMath.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace platform {
namespace {

// Solver passes for each step: more passes make contacts and joints stiffer and cost more time.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// The fixture's user data holds its Collider2D. It can be null, so callers that take fixtures from
// a callback test it first. The const_cast serves only to reach GetUserData; nothing is written.
Collider2D* ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

Rigidbody2D* RigidbodyOf(const b2Body* body) {
    return reinterpret_cast<Rigidbody2D*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

Vector2 ToVector(const b2Vec2& v) {
    return {v.x, v.y};
}

void CheckLayer(int layer) {
    if (layer < 0 || layer >= PhysicsWorld::kLayerCount) {
        throw std::logic_error("Physics layer " + std::to_string(layer) + " is outside 0..31");
    }
}

// Shifts as unsigned, so that a negative mask works: for -5 (all bits but bit 2), layer 2 gives 0
// and layer 3 gives 1.
bool InMask(int layerMask, int layer) {
    return ((static_cast<unsigned>(layerMask) >> static_cast<unsigned>(layer)) & 1u) != 0u;
}

// Number of ancestors: 0 for a root, 2 for a grandchild. WriteBackBodies sorts by it.
int DepthOf(const Transform* transform) {
    int depth = 0;
    for (const Transform* t = transform->parent(); t != nullptr; t = t->parent()) {
        ++depth;
    }
    return depth;
}

// Lets a lambda serve as Box2D's query callback. Returning true goes on to the next fixture, false
// ends the query.
template <class F>
class QueryCallback final : public b2QueryCallback {
  public:
    explicit QueryCallback(F f) : f_(std::move(f)) {}
    bool ReportFixture(b2Fixture* fixture) override { return f_(fixture); }

  private:
    F f_;
};

// Reports fixtures whose broad-phase boxes overlap the given box. Those boxes are larger than the
// shapes, so a caller that needs a real overlap must test the shapes itself.
template <class F>
void Query(const b2World& world, const b2AABB& box, F f) {
    QueryCallback<F> callback(std::move(f));
    world.QueryAABB(&callback, box);
}

}  // namespace

// Box2D's way back into the PhysicsWorld. It holds a plain reference to its owner, so it must not
// be called once that owner is gone.
class PhysicsWorld::Callbacks final : public b2ContactListener,
                                      public b2ContactFilter,
                                      public b2DestructionListener {
  public:
    explicit Callbacks(PhysicsWorld& world) : world_(world) {}

    void BeginContact(b2Contact* contact) override {
        world_.contacts_.BeginTouch(contact->GetFixtureA(), contact->GetFixtureB(), contact);
    }
    void EndContact(b2Contact* contact) override {
        world_.contacts_.EndTouch(contact->GetFixtureA(), contact->GetFixtureB());
    }
    // Replaces Box2D's own category and mask filter with the layer matrix. It reads the layer
    // stored in the collider, while the queries below ask the game object for its current layer.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const Collider2D* ca = ColliderOf(a);
        const Collider2D* cb = ColliderOf(b);
        return ca != nullptr && cb != nullptr && world_.LayersCollide(ca->layer_, cb->layer_);
    }
    // Box2D calls the two SayGoodbye methods for joints and fixtures that go down with a destroyed
    // body, not for those destroyed by an explicit call. They drop the pointers that would
    // otherwise dangle.
    void SayGoodbye(b2Joint* joint) override { world_.JointLost(joint); }
    void SayGoodbye(b2Fixture* fixture) override {
        if (Collider2D* collider = ColliderOf(fixture)) {
            std::erase(collider->fixtures_, fixture);
        }
    }

  private:
    PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene),
      contacts_(scene),
      callbacks_(std::make_unique<Callbacks>(*this)),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    world_->SetContactListener(callbacks_.get());
    world_->SetContactFilter(callbacks_.get());
    world_->SetDestructionListener(callbacks_.get());
    // One word per layer: bit b of entry a says that layers a and b collide. At the start all
    // pairs do.
    collides_.fill(0xFFFFFFFFu);
    // A default body definition is a static body at the origin. It has no fixtures and no user
    // data, and bodyCount() leaves it out.
    b2BodyDef anchor;
    ground_ = world_->CreateBody(&anchor);
}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the world (moved to another scene) must not reach into it any more.
    for (Rigidbody2D* body : bodies_) {
        body->world_ = nullptr;
        body->body_ = nullptr;
        body->registryIndex_ = -1;
    }
    for (Collider2D* collider : colliders_) {
        collider->world_ = nullptr;
        collider->fixtures_.clear();
        collider->ownBody_ = nullptr;
        collider->attached_ = nullptr;
        collider->touching_.clear();
        collider->registryIndex_ = -1;
    }
    for (Joint2D* joint : joints_) {
        joint->world_ = nullptr;
        joint->joint_ = nullptr;
        joint->registryIndex_ = -1;
    }
    for (AreaEffector2D* effector : effectors_) {
        effector->world_ = nullptr;
        effector->registryIndex_ = -1;
    }
    // The listeners are unhooked before the world goes, so that its teardown cannot call back into
    // components already cut loose above.
    world_->SetContactListener(nullptr);
    world_->SetContactFilter(nullptr);
    world_->SetDestructionListener(nullptr);
    world_.reset();
}

PhysicsWorld& PhysicsWorld::Of(Scene& scene) {
    return scene.GetOrAddSystem<PhysicsWorld>();
}

Vector2 PhysicsWorld::gravity() const {
    return ToVector(world_->GetGravity());
}

void PhysicsWorld::SetGravity(Vector2 gravity) {
    world_->SetGravity(b2Vec2(gravity.x, gravity.y));
    // Sleeping bodies would not notice a new gravity.
    for (b2Body* body = world_->GetBodyList(); body != nullptr; body = body->GetNext()) {
        // Gravity acts on dynamic bodies alone, so static and kinematic ones are left as they are.
        if (body->GetType() == b2_dynamicBody) {
            body->SetAwake(true);
        }
    }
}

// Keeps the matrix symmetric by writing both entries: ignoring 8 and 9 clears bit 9 of entry 8 and
// bit 8 of entry 9. LayersCollide reads just one of them, so a one-sided write would make the
// answer depend on argument order. Both layers are checked before anything is changed.
void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    CheckLayer(layer1);
    CheckLayer(layer2);
    const auto bit1 = 1u << static_cast<unsigned>(layer1);
    const auto bit2 = 1u << static_cast<unsigned>(layer2);
    if (ignore) {
        collides_[static_cast<std::size_t>(layer1)] &= ~bit2;
        collides_[static_cast<std::size_t>(layer2)] &= ~bit1;
    } else {
        collides_[static_cast<std::size_t>(layer1)] |= bit2;
        collides_[static_cast<std::size_t>(layer2)] |= bit1;
    }
    RefilterAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    CheckLayer(layer1);
    CheckLayer(layer2);
    return !LayersCollide(layer1, layer2);
}

int PhysicsWorld::GetLayerCollisionMask(int layer) const {
    CheckLayer(layer);
    return static_cast<int>(collides_[static_cast<std::size_t>(layer)]);
}

// Does no range check: a layer outside 0..31 would index past the matrix, so it has to be
// validated beforehand.
bool PhysicsWorld::LayersCollide(int a, int b) const {
    return ((collides_[static_cast<std::size_t>(a)] >> static_cast<unsigned>(b)) & 1u) != 0u;
}

// Box2D keeps the filter result of existing contacts until told otherwise. Refilter marks them to
// be checked again in the next step, and waking the body lets it react, for example by falling
// through a floor layer it now ignores.
void PhysicsWorld::RefilterAll() {
    for (Collider2D* collider : colliders_) {
        for (b2Fixture* fixture : collider->fixtures_) {
            fixture->Refilter();
        }
        if (b2Body* body = collider->body(); body != nullptr && body->GetType() != b2_staticBody) {
            body->SetAwake(true);
        }
    }
}

int PhysicsWorld::bodyCount() const {
    return world_->GetBodyCount() - 1;  // not the joints' anchor
}

int PhysicsWorld::jointCount() const {
    return world_->GetJointCount();
}

// Contacts and events.

void PhysicsWorld::ForgetSensorPairs(b2Fixture* fixture) {
    // Pairs are taken off the list first and reported afterwards, so the list is already
    // consistent when EndTouch runs. Call this while the fixture still exists, since the pair's
    // pointers are handed on.
    std::vector<SensorPair> ended;
    std::erase_if(sensorPairs_, [&](const SensorPair& pair) {
        if (pair.a == fixture || pair.b == fixture) {
            ended.push_back(pair);
            return true;
        }
        return false;
    });
    for (const SensorPair& pair : ended) {
        contacts_.EndTouch(pair.a, pair.b);
    }
}

void PhysicsWorld::ForgetSensorPairs(b2Body* body) {
    std::vector<SensorPair> ended;
    // Asks each listed fixture for its body, so this must run before the body and its fixtures are
    // destroyed.
    std::erase_if(sensorPairs_, [&](const SensorPair& pair) {
        if (pair.a->GetBody() == body || pair.b->GetBody() == body) {
            ended.push_back(pair);
            return true;
        }
        return false;
    });
    for (const SensorPair& pair : ended) {
        contacts_.EndTouch(pair.a, pair.b);
    }
}

// Box2D makes no contacts unless one body is dynamic, but a trigger on a kinematic body must still notice
// static and kinematic colliders (and a kinematic body a static trigger): those overlaps are found here.
void PhysicsWorld::UpdateKinematicSensorPairs() {
    std::vector<SensorPair> found;
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        if (body == nullptr || !body->IsEnabled() || body->GetType() != b2_kinematicBody) {
            continue;
        }
        for (b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
            b2AABB box;
            fixture->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
            Query(*world_, box, [&](b2Fixture* other) {
                b2Body* otherBody = other->GetBody();
                // Pairs with a dynamic body get ordinary Box2D contacts; counting them here too
                // would report the touch twice.
                if (otherBody == body || otherBody->GetType() == b2_dynamicBody) {
                    return true;
                }
                if (!fixture->IsSensor() && !other->IsSensor()) {
                    return true;
                }
                // Two kinematic bodies would each find the other. With ids 5 and 9, the pair is
                // kept while visiting 5 (9 < 5 is false) and dropped while visiting 9 (5 < 9).
                if (otherBody->GetType() == b2_kinematicBody &&
                    RigidbodyOf(otherBody)->GetInstanceID() < rb->GetInstanceID()) {
                    return true;  // that pair is found from the other body
                }
                const Collider2D* a = ColliderOf(fixture);
                const Collider2D* b = ColliderOf(other);
                if (a == nullptr || b == nullptr || !LayersCollide(a->layer_, b->layer_)) {
                    return true;
                }
                // The box query gives candidates only; this tests the real shapes at their current
                // transforms.
                if (b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0, body->GetTransform(),
                                  otherBody->GetTransform())) {
                    found.push_back({KeyOf(fixture), KeyOf(other), fixture, other});
                }
                return true;
            });
        }
    }
    // Ordered by ids, not addresses, so a seeded run sends its events in the same order on any machine.
    const auto before = [](const SensorPair& x, const SensorPair& y) {
        return std::tie(x.keyA, x.keyB) < std::tie(y.keyA, y.keyB);
    };
    const auto same = [](const SensorPair& x, const SensorPair& y) {
        return x.keyA == y.keyA && x.keyB == y.keyB;
    };
    // set_difference needs both ranges sorted by the same order. sensorPairs_ meets this because
    // it is an earlier sorted result, from which ForgetSensorPairs removes entries without
    // reordering the rest.
    std::sort(found.begin(), found.end(), before);
    found.erase(std::unique(found.begin(), found.end(), same), found.end());
    std::vector<SensorPair> ended;
    std::vector<SensorPair> begun;
    // Compares the previous overlaps with the present ones. With A, B before and B, C now, A has
    // ended and C has begun; B is in both and causes no event.
    std::set_difference(sensorPairs_.begin(), sensorPairs_.end(), found.begin(), found.end(),
                        std::back_inserter(ended), before);
    std::set_difference(found.begin(), found.end(), sensorPairs_.begin(), sensorPairs_.end(),
                        std::back_inserter(begun), before);
    // Stored before the touches are reported, so the list is current during those calls. Ends are
    // reported ahead of begins.
    sensorPairs_ = std::move(found);
    for (const SensorPair& pair : ended) {
        contacts_.EndTouch(pair.a, pair.b);
    }
    for (const SensorPair& pair : begun) {
        // These overlaps have no Box2D contact object, hence the null.
        contacts_.BeginTouch(pair.a, pair.b, nullptr);
    }
}

// Identifies a fixture by its collider's instance id and its place in that collider's fixture
// list. The fixture must have a collider, which the caller has checked.
PhysicsWorld::FixtureKey PhysicsWorld::KeyOf(const b2Fixture* fixture) {
    const Collider2D* collider = ColliderOf(fixture);
    const auto& shapes = collider->fixtures_;
    const auto at = std::find(shapes.begin(), shapes.end(), fixture);
    return {collider->GetInstanceID(), static_cast<int>(at - shapes.begin())};
}

void PhysicsWorld::DispatchContacts(Scene& scene) {
    (void)scene;
    contacts_.DispatchPending();
}

void PhysicsWorld::JointLost(b2Joint* joint) {
    auto* owner = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer);
    // Acts only if the owner still refers to this very joint. The pointer is cleared before
    // Orphan() because Box2D is about to free the joint.
    if (owner != nullptr && owner->joint_ == joint) {
        owner->joint_ = nullptr;
        owner->Orphan();
    }
}

// The step.

void PhysicsWorld::FixedStep(Scene& scene, float dt) {
    (void)scene;
    // Box2D cannot advance by a zero or negative time, and both the moves and lastInvDt_ divide by
    // dt.
    if (dt <= 0.0f) {
        return;
    }
    // Lives until the function returns, so it spans the whole step, including the touches reported
    // by UpdateKinematicSensorPairs. The order below matters: bodies get their poses before
    // colliders and joints are set up on them, moves are set just before Step and undone just
    // after, and write-back comes after EndMoves has corrected frozen axes.
    const ContactDispatcher::StepScope stepping(contacts_);
    SyncBodiesFromTransforms();
    PrepareColliders();
    BuildJoints();
    ApplyEffectors(dt);
    BeginMoves(dt);
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    box2dStepMilliseconds_ += world_->GetProfile().step;
    // Box2D turns a joint's impulse into a force by multiplying with 1/dt: a step of 0.02 s gives
    // 50.
    lastInvDt_ = 1.0f / dt;
    EndMoves();
    BreakJoints(lastInvDt_);
    WriteBackBodies();
    UpdateKinematicSensorPairs();
}

void PhysicsWorld::SyncBodiesFromTransforms() {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody2D* rb = bodies_[i];
        b2Body* body = rb->body_;
        if (body == nullptr || !body->IsEnabled()) {
            continue;
        }
        // The pose before the step, noted even for bodies that are skipped below. WriteBackBodies
        // compares against it to see which bodies the step moved.
        rb->bodyX_ = body->GetPosition().x;
        rb->bodyY_ = body->GetPosition().y;
        rb->bodyAngle_ = body->GetAngle();
        if (rb->synced_ && rb->PoseUnchanged()) {
            continue;  // the same pose as last given or written back: nothing moved it
        }
        const Transform* transform = rb->transform();
        rb->depth_ = DepthOf(transform);
        const Vector3 position = transform->position();
        const float angle = PhysicsMath::AngleOf(transform->rotation());
        // Compares with the last synced pose with a tolerance, so rounding in the transform's
        // world position does not count as a teleport, which would wake the body.
        if (!rb->synced_ || PhysicsMath::Moved(position.x, rb->syncX_) ||
            PhysicsMath::Moved(position.y, rb->syncY_) || PhysicsMath::Turned(angle, rb->syncAngle_)) {
            // Moved by code: teleport, keeping the body's angle continuous for its joints.
            const float current = body->GetAngle();
            body->SetTransform(b2Vec2(position.x, position.y),
                               current + PhysicsMath::WrapPi(angle - current));
            // Moving a static body does not wake its sleeping neighbours, so they are looked up
            // and woken.
            if (body->GetType() == b2_staticBody) {
                WakeBodiesAround(body);
            } else {
                body->SetAwake(true);
            }
            rb->syncX_ = position.x;
            rb->syncY_ = position.y;
            rb->syncAngle_ = angle;
            rb->synced_ = true;
            rb->RememberPose();
            rb->bodyX_ = body->GetPosition().x;
            rb->bodyY_ = body->GetPosition().y;
            rb->bodyAngle_ = body->GetAngle();
        }
    }
}

// Box overlap is precise enough here: waking a body that does not quite touch does no more than
// cost it some simulation.
void PhysicsWorld::WakeBodiesAround(b2Body* body) {
    for (b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
        b2AABB box;
        fixture->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
        Query(*world_, box, [](b2Fixture* other) {
            if (other->GetBody()->GetType() != b2_staticBody) {
                other->GetBody()->SetAwake(true);
            }
            return true;
        });
    }
}

void PhysicsWorld::PrepareColliders() {
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D* collider = colliders_[i];
        if (!collider->live_) {
            continue;
        }
        // rigidbodyVersion_ changes when a Rigidbody2D is released, so the search for the owning
        // rigidbody runs again only when the answer may differ.
        if (collider->body() == nullptr || collider->AttachmentStale(rigidbodyVersion_)) {
            std::vector<const Transform*> chain;
            Rigidbody2D* found = collider->FindRigidbody(&chain);
            // A different owner, or no body at all, means the fixtures must be made anew on the
            // right body. If the search finds the same owner, the fixtures stay and just the chain
            // and version are refreshed.
            if (found != collider->attached_ || collider->body() == nullptr) {
                collider->Detach();
                collider->Attach();
                continue;
            }
            collider->chain_ = std::move(chain);
            collider->attachVersion_ = rigidbodyVersion_;
        }
        // A collider with a body of its own has no entry in bodies_, so SyncBodiesFromTransforms
        // does not reach it.
        if (collider->ownBody_ != nullptr) {
            collider->SyncOwnBody();
        }
        collider->RefilterIfLayerChanged();
        collider->UpdateShapes(false);
    }
}

void PhysicsWorld::BuildJoints() {
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        Joint2D* joint = joints_[i];
        // A joint marked orphaned is left out, so it is not rebuilt on the next step.
        if (joint->live_ && joint->joint_ == nullptr && !joint->orphaned_) {
            joint->Build();
        }
    }
}

void PhysicsWorld::ApplyEffectors(float dt) {
    for (std::size_t i = 0; i < effectors_.size(); ++i) {
        if (effectors_[i]->live_) {
            effectors_[i]->Apply(dt);
        }
    }
}

// Turns a requested move into the velocity that covers it in one step, so the body travels there
// through the solver and meets what is in its way. From x = 1 to 1.5 with dt 0.02 the velocity is
// 25 m/s. The old velocity is saved for EndMoves.
void PhysicsWorld::BeginMoves(float dt) {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        if (body == nullptr || !body->IsEnabled()) {
            continue;
        }
        // Taken for all enabled bodies, as EndMoves needs it for frozen axes. Teleports are
        // applied by then, so code can still place a frozen body.
        rb->positionBeforeStep_ = ToVector(body->GetPosition());
        if (rb->movePosition_) {
            rb->velocityBeforeMove_ = ToVector(body->GetLinearVelocity());
            const Vector2 move = (*rb->movePosition_ - rb->positionBeforeStep_) / dt;
            body->SetLinearVelocity(b2Vec2(move.x, move.y));
            body->SetAwake(true);
        }
        if (rb->moveRotation_) {
            rb->angularVelocityBeforeMove_ = body->GetAngularVelocity();
            // Turns the short way: from 350° to 10° the difference of -340° wraps to 20°.
            body->SetAngularVelocity(PhysicsMath::WrapPi(*rb->moveRotation_ - body->GetAngle()) / dt);
            body->SetAwake(true);
        }
    }
}

void PhysicsWorld::EndMoves() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        if (body == nullptr || !body->IsEnabled()) {
            continue;
        }
        if (rb->movePosition_) {
            // Puts back the velocity from before the move; otherwise the body would fly on at the
            // move's speed. Clearing the request makes it last one step.
            body->SetLinearVelocity(b2Vec2(rb->velocityBeforeMove_.x, rb->velocityBeforeMove_.y));
            rb->movePosition_.reset();
        }
        if (rb->moveRotation_) {
            body->SetAngularVelocity(rb->angularVelocityBeforeMove_);
            rb->moveRotation_.reset();
        }
        // A Box2D body can lock its rotation but not a single axis, so a frozen axis is put back
        // to its position before the step and its velocity there is set to zero. The other axis
        // keeps the solver's result.
        const auto frozen = rb->constraints_ & RigidbodyConstraints2D::FreezePosition;
        if (frozen != RigidbodyConstraints2D::None && body->GetType() == b2_dynamicBody) {
            b2Vec2 position = body->GetPosition();
            b2Vec2 velocity = body->GetLinearVelocity();
            if ((frozen & RigidbodyConstraints2D::FreezePositionX) != RigidbodyConstraints2D::None) {
                position.x = rb->positionBeforeStep_.x;
                velocity.x = 0.0f;
            }
            if ((frozen & RigidbodyConstraints2D::FreezePositionY) != RigidbodyConstraints2D::None) {
                position.y = rb->positionBeforeStep_.y;
                velocity.y = 0.0f;
            }
            body->SetTransform(position, body->GetAngle());
            body->SetLinearVelocity(velocity);
        }
    }
}

void PhysicsWorld::BreakJoints(float invDt) {
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        Joint2D* joint = joints_[i];
        // With both limits infinite a joint cannot break, so the reaction queries are skipped.
        // Otherwise exceeding either limit is enough.
        if (joint->joint_ == nullptr || (std::isinf(joint->breakForce_) && std::isinf(joint->breakTorque_))) {
            continue;
        }
        const float force = joint->joint_->GetReactionForce(invDt).Length();
        const float torque = std::fabs(joint->joint_->GetReactionTorque(invDt));
        if (force > joint->breakForce_ || torque > joint->breakTorque_) {
            // Box2D does not announce a joint that is destroyed explicitly, so JointLost will not
            // run and Orphan() is called here.
            joint->DestroyJoint();
            joint->Orphan();
        }
    }
}

void PhysicsWorld::WriteBackBodies() {
    std::vector<Rigidbody2D*>& moved = movedBodies_;
    moved.clear();
    for (Rigidbody2D* rb : bodies_) {
        const b2Body* body = rb->body_;
        if (body == nullptr || !body->IsEnabled() || !body->IsAwake() || body->GetType() == b2_staticBody) {
            continue;
        }
        const b2Vec2& position = body->GetPosition();
        // An exact comparison on purpose: both values come from the body itself, so a body the
        // step left alone compares equal and its transform is not written.
        if (position.x != rb->bodyX_ || position.y != rb->bodyY_ || body->GetAngle() != rb->bodyAngle_) {
            moved.push_back(rb);
        }
    }
    // Parents first, so a child body's world placement is written under its parent's new one.
    const auto shallower = [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->depth_ < b->depth_; };
    // The list is often in order already, and the check is cheaper than a sort. The stable sort
    // keeps bodies of equal depth in registration order.
    if (!std::is_sorted(moved.begin(), moved.end(), shallower)) {
        std::stable_sort(moved.begin(), moved.end(), shallower);
    }
    for (Rigidbody2D* rb : moved) {
        rb->WriteTransform(ToVector(rb->body_->GetPosition()), rb->body_->GetAngle());
    }
}

// Fixtures go first, while the body that owns them still exists, then the body. Clearing attached_
// and attachVersion_ makes PrepareColliders look for a new owner. Silent picks the wrapper under
// which the body is destroyed.
void PhysicsWorld::ReleaseRigidbody(Rigidbody2D& rb, bool silent) {
    // Its colliders fall back to another body (or one of their own) at the next step.
    for (Collider2D* collider : colliders_) {
        if (collider->attached_ == &rb) {
            collider->DestroyFixtures(silent);
            collider->attached_ = nullptr;
            collider->attachVersion_ = 0;
        }
    }
    if (rb.body_ != nullptr) {
        b2Body* body = rb.body_;
        const auto destroy = [&] {
            // Has to come before DestroyBody, which frees the fixtures that the pairs point to.
            ForgetSensorPairs(body);
            world_->DestroyBody(body);  // its joints say goodbye and are destroyed
        };
        if (silent) {
            RunSilently(destroy);
        } else {
            RunWithExits(destroy);
        }
        rb.body_ = nullptr;
    }
    Unregister(bodies_, &rb);
    ++rigidbodyVersion_;
}

// Queries.

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) const {
    RaycastHit2D hit;
    const Vector2 unit = direction.Normalized();
    // A zero direction gives an empty hit. Written as !(distance > 0) so that NaN is turned away
    // along with zero and negative distances.
    if (unit.SqrMagnitude() == 0.0f || !(distance > 0.0f)) {
        return hit;
    }
    // The end point must be finite, so an infinite distance becomes 1e6.
    const float length = std::min(distance, 1.0e6f);
    const Vector2 end = origin + unit * length;

    class Closest final : public b2RayCastCallback {
      public:
        Closest(int mask, bool triggers) : mask_(mask), triggers_(triggers) {}
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            Collider2D* collider = ColliderOf(fixture);
            if (collider == nullptr || (fixture->IsSensor() && !triggers_) ||
                !InMask(mask_, collider->gameObject()->layer())) {
                // -1 tells Box2D to act as if this fixture were not there and to go on with the
                // full ray.
                return -1.0f;
            }
            best = collider;
            bestPoint = point;
            bestNormal = normal;
            bestFraction = fraction;
            // Returning the fraction cuts the ray at this hit, so later reports can only be as
            // near or nearer. The last one recorded is therefore the closest, whatever order the
            // fixtures come in.
            return fraction;
        }
        Collider2D* best = nullptr;
        b2Vec2 bestPoint;
        b2Vec2 bestNormal;
        float bestFraction = 1.0f;

      private:
        int mask_;
        bool triggers_;
    } closest(layerMask, queriesHitTriggers);
    world_->RayCast(&closest, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
    if (closest.best != nullptr) {
        hit.collider = closest.best;
        hit.rigidbody = closest.best->attachedRigidbody();
        hit.transform = hit.rigidbody != nullptr ? hit.rigidbody->transform() : closest.best->transform();
        hit.point = ToVector(closest.bestPoint);
        hit.normal = ToVector(closest.bestNormal);
        hit.fraction = closest.bestFraction;
        // The fraction is relative to the cut length, not to the distance asked for: 0.25 of a
        // length of 20 gives 5.
        hit.distance = closest.bestFraction * length;
    }
    return hit;
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vector2 point, float radius, int layerMask) const {
    std::vector<Collider2D*> result;
    b2CircleShape circle;
    // A negative radius is treated as 0.
    circle.m_radius = std::max(radius, 0.0f);
    b2Transform at;
    at.Set(b2Vec2(point.x, point.y), 0.0f);
    b2AABB box;
    circle.ComputeAABB(&box, at, 0);
    Query(*world_, box, [&](b2Fixture* fixture) {
        Collider2D* collider = ColliderOf(fixture);
        if (collider == nullptr || (fixture->IsSensor() && !queriesHitTriggers) ||
            !InMask(layerMask, collider->gameObject()->layer()) ||
            std::find(result.begin(), result.end(), collider) != result.end()) {
            return true;
        }
        if (b2TestOverlap(&circle, 0, fixture->GetShape(), 0, at, fixture->GetBody()->GetTransform())) {
            result.push_back(collider);
        }
        return true;
    });
    return result;
}

Collider2D* PhysicsWorld::OverlapCircle(Vector2 point, float radius, int layerMask) const {
    const std::vector<Collider2D*> all = OverlapCircleAll(point, radius, layerMask);
    // The first collider the query came to, which need not be the nearest.
    return all.empty() ? nullptr : all.front();
}

Collider2D* PhysicsWorld::OverlapPoint(Vector2 point, int layerMask) const {
    Collider2D* found = nullptr;
    const b2Vec2 p(point.x, point.y);
    b2AABB box;
    // A tiny box around the point gives the query some area to work with; TestPoint then decides
    // on the exact point.
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    Query(*world_, box, [&](b2Fixture* fixture) {
        Collider2D* collider = ColliderOf(fixture);
        if (collider == nullptr || (fixture->IsSensor() && !queriesHitTriggers) ||
            !InMask(layerMask, collider->gameObject()->layer()) || !fixture->TestPoint(p)) {
            return true;
        }
        found = collider;
        // One hit is enough, so false ends the query.
        return false;
    });
    return found;
}

}  // namespace platform
