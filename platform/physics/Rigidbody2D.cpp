/*
 * Keeps a component's settings and its Box2D body in step, creating the body lazily and driving it
 * from then on. Setters store the value first and forward it when a body exists, so settings made
 * earlier reach the body through EnsureBody. Getters for motion and placement read the live body
 * and fall back to the stored fields or the transform. Placement goes through WriteTransform,
 * which also records the poses used to tell a move by code from the body's own. Changes that can
 * end contacts run through the world's exit handling, and Release cuts the link to the world once
 * and for all.
 */
#include "platform/physics/Rigidbody2D.hpp"

#include <box2d/box2d.h>

#include <stdexcept>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/PhysicsMath.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace platform {
namespace {

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return b2_dynamicBody;
}

}  // namespace

// After OnDestroy this does nothing, because Release runs once. Otherwise the body is let go
// silently, since no hook should run for an object being destructed.
Rigidbody2D::~Rigidbody2D() {
    Release(true);
}

void Rigidbody2D::OnEnable() {
    // Set before EnsureBody, which reads it to decide whether a new body starts enabled.
    // UpdateEnabled then matters for a body that already existed, for instance after a disable.
    live_ = true;
    EnsureBody();
    UpdateEnabled();
    // Colliders on this object that came first sit on a body of their own: move them here now.
    for (Collider2D* collider : GetComponents<Collider2D>()) {
        // Detach and Attach let the collider choose its body again. Colliders that are not live,
        // or already on this body, are left alone.
        if (collider->live_ && collider->attached_ != this) {
            collider->Detach();
            collider->Attach();
        }
    }
}

// The body stays in the world, merely disabled, so its state survives until the next OnEnable.
// Pending moves are dropped, or they would still be waiting when the component is enabled again.
void Rigidbody2D::OnDisable() {
    live_ = false;
    movePosition_.reset();
    moveRotation_.reset();
    UpdateEnabled();
}

void Rigidbody2D::OnDestroy() {
    Release(false);
}

// Returns the body, creating it on the first call from the transform's pose and the stored
// settings. The world is looked up once and kept, so later calls do not follow the object into
// another scene.
b2Body* Rigidbody2D::EnsureBody() {
    if (body_ != nullptr) {
        return body_;
    }
    // Release cleared body_, so without this check a late call would build a second body for a
    // destroyed component.
    if (released_) {
        throw std::logic_error("The Rigidbody2D of \"" + name() + "\" has been destroyed");
    }
    if (world_ == nullptr) {
        world_ = &PhysicsWorld::Of(*gameObject()->scene());
    }
    const Transform* t = transform();
    const Vector3 position = t->position();
    const float angle = PhysicsMath::AngleOf(t->rotation());
    b2BodyDef def;
    def.type = ToBox2D(bodyType_);
    def.position.Set(position.x, position.y);
    def.angle = angle;
    def.linearVelocity.Set(velocity_.x, velocity_.y);
    def.angularVelocity = angularVelocity_;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation();
    def.bullet = collisionDetection_ == CollisionDetectionMode2D::Continuous;
    def.enabled = live_ && simulated_;
    // Lets code that is handed only the b2Body find its component again.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->world_->CreateBody(&def);
    // The pose just read becomes the reference, so the body's creation is not mistaken for a move
    // of the transform.
    syncX_ = position.x;
    syncY_ = position.y;
    syncAngle_ = angle;
    synced_ = true;
    RememberPose();
    bodyX_ = position.x;
    bodyY_ = position.y;
    bodyAngle_ = angle;
    PhysicsWorld::Register(world_->bodies_, this);
    ++world_->rigidbodyVersion_;
    ApplyMass();
    return body_;
}

// Box2D derives mass from the fixtures' densities, so ResetMassData comes first to give a fresh
// base; scaling the previous result again would rest on stale shapes. Needed after anything that
// resets the mass data. Other body types have no mass to set.
void Rigidbody2D::ApplyMass() {
    if (body_ == nullptr || body_->GetType() != b2_dynamicBody) {
        return;
    }
    body_->ResetMassData();
    if (useAutoMass_) {
        return;
    }
    // Keep the shapes' centre and inertia distribution, at the mass asked for.
    b2MassData data;
    body_->GetMassData(&data);
    // Inertia grows in proportion to mass: shapes giving 2 kg and 0.5 kg m², with mass_ at 6, end
    // up with 0.5 * 6 / 2 = 1.5 kg m². The test avoids a division by zero when the shapes have no
    // mass.
    if (data.mass > 0.0f) {
        data.I *= mass_ / data.mass;
    }
    data.mass = mass_;
    body_->SetMassData(&data);
}

void Rigidbody2D::UpdateEnabled() {
    if (body_ == nullptr) {
        return;
    }
    const bool wanted = live_ && simulated_;
    if (body_->IsEnabled() == wanted) {
        return;
    }
    // Disabling a body destroys its contacts, so the exits must be sent. Kinematic sensor overlaps
    // are not Box2D contacts and have to be forgotten separately, while the body still has its old
    // state.
    world_->RunWithExits([&] {
        if (!wanted) {
            world_->ForgetSensorPairs(body_);
        }
        body_->SetEnabled(wanted);
    });
}

void Rigidbody2D::Release(bool silent) {
    if (released_) {
        return;
    }
    // Set before the call into the world, so a nested Release returns at once. The pointers are
    // cleared only afterwards, because the world still needs body_ to let it go.
    released_ = true;
    if (world_ != nullptr) {
        world_->ReleaseRigidbody(*this, silent);
    }
    world_ = nullptr;
    body_ = nullptr;
}

// Writes a world position and angle into the transform's local values, keeping its world z, then
// records the result as the new reference pose. The values cached by the last write-back are
// reused while the transform chain is unchanged, which spares walking up the parents.
void Rigidbody2D::WriteTransform(Vector2 position, float radians) {
    Transform* t = transform();
    const Transform* parent = t->parent();
    // While the chain is as this method left it, the transform's z and its parent's rotation are the ones
    // read then, to the bit: both are worked out from those local values alone.
    const bool same = written_ && poseChain_.Unchanged(t);
    const float z = same ? writtenZ_ : t->position().z;
    // The parent's pose is worked out once here, not again by each setter and read: t->rotation() is the
    // parent's times the local one, to the bit, and the local rotation is set as SetRotation would.
    if (!same) {
        parentRotation_ = parent != nullptr ? parent->rotation() : Quaternion::identity();
    }
    const Quaternion parentRotation = parentRotation_;
    // Reads localRotation at the moment of the call: first the old world rotation, and after the
    // assignments below the new one.
    const auto worldRotation = [&] {
        return parent != nullptr ? parentRotation * t->localRotation : t->localRotation;
    };
    const Quaternion rotation = PhysicsMath::WithAngle(worldRotation(), radians);
    const Vector3 world(position.x, position.y, z);
    if (parent != nullptr) {
        t->localPosition = parent->InverseTransformPoint(world);
        // Undoes the parent's pose: under a parent turned 30 degrees about z, a world turn of 90
        // is stored as a local 60. Normalizing keeps rounding errors from piling up over many
        // steps.
        t->localRotation = Quaternion::Normalize(Quaternion::Inverse(parentRotation) * rotation);
    } else {
        t->localPosition = world;
        t->localRotation = rotation;
    }
    // Remember what the transform reads back, so float noise is not mistaken for a move by code.
    const Vector3 readBack = t->position();
    syncX_ = readBack.x;
    syncY_ = readBack.y;
    syncAngle_ = PhysicsMath::AngleOf(worldRotation());
    synced_ = true;
    if (same) {
        poseChain_.RememberOwn(t->localPosition, t->localRotation);  // only this level was written
    } else {
        RememberPose();
    }
    // Must follow RememberPose, which clears the flag.
    written_ = true;
    writtenZ_ = readBack.z;
    // The body's own pose is recorded apart from the transform's, as the two can differ by
    // rounding. Callers therefore move the body before calling this method.
    if (body_ != nullptr) {
        bodyX_ = body_->GetPosition().x;
        bodyY_ = body_->GetPosition().y;
        bodyAngle_ = body_->GetAngle();
    }
}

bool Rigidbody2D::PoseUnchanged() const {
    return poseChain_.Unchanged(transform());
}

void Rigidbody2D::RememberPose() {
    written_ = false;  // remembered by a read, not a write-back: writtenZ_ is not this chain's
    poseChain_.Remember(transform());
    depth_ = poseChain_.depth();
}

// Setting the current type again returns early and keeps the velocities.
void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == bodyType_) {
        return;
    }
    bodyType_ = type;
    velocity_ = Vector2::zero();
    angularVelocity_ = 0.0f;
    if (body_ == nullptr) {
        return;
    }
    // Box2D destroys the body's contacts when its type changes, so their exits are sent here.
    world_->RunWithExits([&] { body_->SetType(ToBox2D(type)); });
    // Box2D clears velocities itself only for a change to static; these calls cover the other
    // types.
    body_->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    body_->SetAngularVelocity(0.0f);
    // The type change made Box2D recompute the mass from the shapes, so an explicit mass has to be
    // put back.
    ApplyMass();
    if (type != RigidbodyType2D::Static) {
        body_->SetAwake(true);
    }
}

// Passing false makes a Static body Dynamic too, not just a Kinematic one.
void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_ != nullptr) {
        body_->SetGravityScale(scale);
        // Box2D does not wake a body for a new gravity scale, so a sleeping one would hang where
        // it is.
        if (body_->GetType() == b2_dynamicBody) {
            body_->SetAwake(true);
        }
    }
}

float Rigidbody2D::mass() const {
    // Only dynamic bodies carry a mass in Box2D; for the others the explicit value is reported
    // even with useAutoMass on.
    if (useAutoMass_ && body_ != nullptr && body_->GetType() == b2_dynamicBody) {
        return body_->GetMass();
    }
    return mass_;
}

void Rigidbody2D::SetMass(float kilograms) {
    // Written as a negation so that NaN is caught along with zero and negative values.
    if (!(kilograms > 0.0f)) {
        Log::Warning("Rigidbody2D of \"{}\": mass {} is not positive; 0.0001 kg is used", name(), kilograms);
        kilograms = 0.0001f;
    }
    mass_ = kilograms;
    ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool automatic) {
    useAutoMass_ = automatic;
    ApplyMass();
}

float Rigidbody2D::inertia() const {
    if (body_ == nullptr) {
        return 0.0f;
    }
    // Box2D gives inertia about the body's origin; the parallel axis term moves it to the centre
    // of mass. With 2 kg, a centre at (0.5, 0) and 1.5 kg m² about the origin, the result is 1.5 -
    // 2 * 0.25 = 1.
    const b2Vec2& center = body_->GetLocalCenter();
    return body_->GetInertia() - body_->GetMass() * b2Dot(center, center);
}

Vector2 Rigidbody2D::centerOfMass() const {
    return body_ != nullptr ? Vector2(body_->GetLocalCenter().x, body_->GetLocalCenter().y) : Vector2::zero();
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
    return body_ != nullptr ? Vector2(body_->GetWorldCenter().x, body_->GetWorldCenter().y) : position();
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    if (body_ != nullptr) {
        body_->SetLinearDamping(drag);
    }
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_ != nullptr) {
        body_->SetAngularDamping(drag);
    }
}

Vector2 Rigidbody2D::velocity() const {
    if (body_ != nullptr) {
        return {body_->GetLinearVelocity().x, body_->GetLinearVelocity().y};
    }
    return velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    // Holds the last value set, not the current velocity; once a body exists, velocity() reads
    // that instead.
    velocity_ = velocity;
    if (body_ != nullptr) {
        body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
    }
}

float Rigidbody2D::angularVelocity() const {
    return (body_ != nullptr ? body_->GetAngularVelocity() : angularVelocity_) * Mathf::Rad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // Stored in radians as Box2D wants it, so 180 degrees per second becomes about 3.14; the
    // getter converts back.
    angularVelocity_ = degreesPerSecond * Mathf::Deg2Rad;
    if (body_ != nullptr) {
        body_->SetAngularVelocity(angularVelocity_);
    }
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    UpdateEnabled();
}

bool Rigidbody2D::freezeRotation() const {
    return (constraints_ & RigidbodyConstraints2D::FreezeRotation) != RigidbodyConstraints2D::None;
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    constraints_ = constraints;
    // The comparison spares a body whose rotation flag stays the same from having its mass data
    // rebuilt.
    if (body_ != nullptr && body_->IsFixedRotation() != freezeRotation()) {
        body_->SetFixedRotation(freezeRotation());  // resets the mass data
        ApplyMass();
    }
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    // Clears just the rotation bit: FreezeAll (7) without FreezeRotation (4) leaves FreezePosition
    // (3).
    SetConstraints(freeze ? (constraints_ | RigidbodyConstraints2D::FreezeRotation)
                          : static_cast<RigidbodyConstraints2D>(
                                static_cast<int>(constraints_) &
                                ~static_cast<int>(RigidbodyConstraints2D::FreezeRotation)));
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    collisionDetection_ = mode;
    if (body_ != nullptr) {
        body_->SetBullet(mode == CollisionDetectionMode2D::Continuous);
    }
}

Vector2 Rigidbody2D::position() const {
    if (body_ != nullptr) {
        return {body_->GetPosition().x, body_->GetPosition().y};
    }
    const Vector3 p = transform()->position();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 position) {
    const float angle = body_ != nullptr ? body_->GetAngle() : PhysicsMath::AngleOf(transform()->rotation());
    if (body_ != nullptr) {
        body_->SetTransform(b2Vec2(position.x, position.y), angle);
        if (body_->GetType() != b2_staticBody) {
            body_->SetAwake(true);
        }
    }
    // Comes after SetTransform because WriteTransform records the body's pose as it then is. The
    // teleport is thus already in sync and is not seen as a move by code.
    WriteTransform(position, angle);
}

float Rigidbody2D::rotation() const {
    if (body_ != nullptr) {
        return body_->GetAngle() * Mathf::Rad2Deg;
    }
    return PhysicsMath::AngleOf(transform()->rotation()) * Mathf::Rad2Deg;
}

void Rigidbody2D::SetRotation(float degrees) {
    const float radians = degrees * Mathf::Deg2Rad;
    // Read before the turn and written back with it, so that only the angle changes.
    const Vector2 at = position();
    if (body_ != nullptr) {
        body_->SetTransform(b2Vec2(at.x, at.y), radians);
        if (body_->GetType() != b2_staticBody) {
            body_->SetAwake(true);
        }
    }
    WriteTransform(at, radians);
}

void Rigidbody2D::MovePosition(Vector2 position) {
    // Only stored here; a later call before the step replaces it, and OnDisable discards it.
    movePosition_ = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    const float current = body_ != nullptr ? body_->GetAngle() : 0.0f;
    // Takes the shorter way round from the body's unwrapped angle: at 350 degrees, a target of 10
    // differs by -340, which wraps to 20, so the stored target is 370, in radians.
    moveRotation_ = current + PhysicsMath::WrapPi(degrees * Mathf::Deg2Rad - current);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Forces on a missing or disabled body are dropped, not kept for later.
    if (body_ == nullptr || !body_->IsEnabled()) {
        return;
    }
    const b2Vec2 f(force.x, force.y);
    if (mode == ForceMode2D::Force) {
        // The true argument wakes a sleeping body, which would otherwise ignore the force.
        body_->ApplyForceToCenter(f, true);
    } else {
        body_->ApplyLinearImpulseToCenter(f, true);
    }
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
    if (body_ == nullptr || !body_->IsEnabled()) {
        return;
    }
    const b2Vec2 f(force.x, force.y);
    const b2Vec2 p(position.x, position.y);
    if (mode == ForceMode2D::Force) {
        body_->ApplyForce(f, p, true);
    } else {
        body_->ApplyLinearImpulse(f, p, true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (body_ == nullptr || !body_->IsEnabled()) {
        return;
    }
    if (mode == ForceMode2D::Force) {
        body_->ApplyTorque(torque, true);
    } else {
        body_->ApplyAngularImpulse(torque, true);
    }
}

Vector2 Rigidbody2D::GetPointVelocity(Vector2 worldPoint) const {
    if (body_ == nullptr) {
        return velocity_;
    }
    // Adds the part due to spin: with the centre of mass at the origin, a velocity of (1, 0) and 2
    // radians per second, the point (0, 1) moves at (1 - 2, 0) = (-1, 0).
    const b2Vec2 v = body_->GetLinearVelocityFromWorldPoint(b2Vec2(worldPoint.x, worldPoint.y));
    return {v.x, v.y};
}

void Rigidbody2D::WakeUp() {
    if (body_ != nullptr && body_->GetType() != b2_staticBody) {
        body_->SetAwake(true);
    }
}

void Rigidbody2D::Sleep() {
    if (body_ != nullptr) {
        // Box2D also zeroes the velocities and pending forces of a body put to sleep, so waking it
        // does not resume the motion.
        body_->SetAwake(false);
    }
}

bool Rigidbody2D::IsAwake() const {
    // A missing or disabled body counts as not awake, so IsSleeping returns true for it.
    return body_ != nullptr && body_->IsEnabled() && body_->IsAwake();
}

std::vector<Collider2D*> Rigidbody2D::GetAttachedColliders() const {
    std::vector<Collider2D*> result;
    if (world_ != nullptr) {
        for (Collider2D* collider : world_->colliders_) {
            // Scans all the world's registered colliders, so the cost grows with the scene. A
            // collider that has no fixtures at the moment is left out even though it is attached.
            if (collider->attached_ == this && !collider->fixtures_.empty()) {
                result.push_back(collider);
            }
        }
    }
    return result;
}

}  // namespace platform
