#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Random.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/SceneSystem.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/physics/ContactDispatcher.hpp"
#include "platform/physics/RaycastHit2D.hpp"

class b2Body;
class b2Fixture;
class b2Joint;
class b2World;

namespace platform {

class AreaEffector2D;
class Collider2D;
class Joint2D;
class Rigidbody2D;
class Scene;

/// The Box2D world of one scene, made on first use by the scene's physics components and owned by the scene.
/// Each fixed step (frame phase 3) it moves bodies whose transforms code has moved, rebuilds what changed,
/// applies effectors, steps Box2D (8 velocity and 3 position iterations), writes moving bodies back to
/// their transforms, then hands the buffered contact and trigger events to the components. One world unit
/// is one meter; rotation is about z.
///
/// Events: an enter is sent after the step in which two colliders begin to touch; an exit after the step in
/// which they part, or at once when code disables, deactivates or destroys a collider or its body (then
/// only to the side that stays; from inside a contact hook, right after that hook's event). Each side's
/// collider object and, when different, its body's object receive the hook, disabled components too;
/// components of inactive objects get nothing. An event whose collider has been destroyed by then is
/// dropped, and an enter still waiting when its pair parted is dropped with that exit. Stay hooks are not
/// sent. Box2D pairs no bodies unless one is dynamic; overlaps of a trigger with a kinematic body on either
/// side are found here after each step, so they report too (kinematic against static solids do not); they
/// are sent in the order of the colliders' instance ids and shape indices, never of addresses, so a seeded
/// run repeats on any machine.
///
/// Components stay with the world of the scene they were enabled in: moved into another scene (for
/// instance by DontDestroyOnLoad) they stop simulating when that first scene ends.
class PhysicsWorld final : public SceneSystem {
  public:
    static constexpr int kLayerCount = 32;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world of a scene, made on first use.
    static PhysicsWorld& Of(Scene& scene);

    Scene& scene() const { return scene_; }

    /// m/s², default (0, -9.81).
    Vector2 gravity() const;
    void SetGravity(Vector2 gravity);

    /// Whether colliders on layer1 and layer2 pass through each other (triggers included). Throws
    /// std::logic_error outside 0..31. Takes effect for touching pairs at the next step.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    /// The layers that layer collides with, one bit per layer.
    int GetLayerCollisionMask(int layer) const;

    /// Whether queries (ray casts, overlaps) report triggers.
    bool queriesHitTriggers = true;

    /// The closest collider along the ray on layerMask, within distance world units of origin.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) const;
    /// Colliders on layerMask overlapping the circle.
    std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask) const;
    Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask) const;
    /// A collider on layerMask containing the point, or nullptr.
    Collider2D* OverlapPoint(Vector2 point, int layerMask) const;

    void FixedStep(Scene& scene, float dt) override;
    void DispatchContacts(Scene& scene) override;

    /// Bodies in the Box2D world (static bodies of bodiless colliders included).
    int bodyCount() const;
    /// Box2D joints in the world.
    int jointCount() const;
    /// The underlying world, for benchmarks and tests.
    b2World& box2d() { return *world_; }
    /// Milliseconds Box2D itself has spent stepping this world, by its own timer: the bare physics inside
    /// the game's frames, for the frame benchmarks.
    double box2dStepMilliseconds() const { return box2dStepMilliseconds_; }

  private:
    double box2dStepMilliseconds_ = 0.0;

    friend class AreaEffector2D;
    friend class Collider2D;
    friend class Joint2D;
    friend class Rigidbody2D;

    class Callbacks;

    // A fixture by its collider's instance id and its place among that collider's shapes.
    struct FixtureKey {
        int collider = 0;
        int shape = 0;
        auto operator<=>(const FixtureKey&) const = default;
    };
    struct SensorPair {
        FixtureKey keyA;
        FixtureKey keyB;
        b2Fixture* a = nullptr;
        b2Fixture* b = nullptr;
    };

    template <class T>
    static void Register(std::vector<T*>& list, T* item) {
        if (item->registryIndex_ < 0) {
            item->registryIndex_ = static_cast<int>(list.size());
            list.push_back(item);
        }
    }
    template <class T>
    static void Unregister(std::vector<T*>& list, T* item) {
        const int index = item->registryIndex_;
        if (index < 0) {
            return;
        }
        list[static_cast<std::size_t>(index)] = list.back();
        list[static_cast<std::size_t>(index)]->registryIndex_ = index;
        list.pop_back();
        item->registryIndex_ = -1;
    }

    bool LayersCollide(int a, int b) const;
    void RefilterAll();

    // Box2D calls that may end contacts outside a step go through here, so the exits are sent right after.
    void RunWithExits(const std::function<void()>& change) { contacts_.RunWithExits(change); }
    // As above for cleanup in destructors: touch lists stay right, no event is sent.
    void RunSilently(const std::function<void()>& change) { contacts_.RunSilently(change); }
    void ForgetSensorPairs(b2Fixture* fixture);
    void ForgetSensorPairs(b2Body* body);
    void UpdateKinematicSensorPairs();
    static FixtureKey KeyOf(const b2Fixture* fixture);
    void JointLost(b2Joint* joint);

    void SyncBodiesFromTransforms();
    void WakeBodiesAround(b2Body* body);
    void PrepareColliders();
    void BuildJoints();
    void ApplyEffectors(float dt);
    void BeginMoves(float dt);
    void EndMoves();
    void BreakJoints(float invDt);
    void WriteBackBodies();
    void ReleaseRigidbody(Rigidbody2D& body, bool silent);

    Scene& scene_;
    ContactDispatcher contacts_;  // before the Box2D world, which reports into it
    std::unique_ptr<Callbacks> callbacks_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;  // where joints without a connected body are anchored
    std::array<std::uint32_t, kLayerCount> collides_{};
    std::uint64_t rigidbodyVersion_ = 1;
    float lastInvDt_ = 0.0f;
    RandomStream effectorRandom_{0x5EEDu};  // its own stream: the game's draws must not depend on overlaps

    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Joint2D*> joints_;
    std::vector<AreaEffector2D*> effectors_;

    std::vector<Rigidbody2D*> movedBodies_;  // kept between steps to spare the allocation
    std::vector<SensorPair> sensorPairs_;    // kinematic overlaps Box2D does not report, in key order
};

}  // namespace platform
