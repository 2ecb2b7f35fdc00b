#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector2.hpp"

class b2Contact;
class b2Fixture;

namespace platform {

class Collider2D;
class Scene;

/// The contact and trigger events of one physics world: buffered while Box2D steps and handed to the
/// components after it, or, for contacts that code ends outside a step, sent right after that change.
/// Owned by the PhysicsWorld; the rules it keeps are described there.
class ContactDispatcher {
  public:
    explicit ContactDispatcher(Scene& scene) : scene_(scene) {}
    ContactDispatcher(const ContactDispatcher&) = delete;
    ContactDispatcher& operator=(const ContactDispatcher&) = delete;

    /// Marks a step for its life: every event it causes waits for DispatchPending.
    class StepScope {
      public:
        explicit StepScope(ContactDispatcher& contacts) : contacts_(contacts) { contacts_.inStep_ = true; }
        ~StepScope() { contacts_.inStep_ = false; }
        StepScope(const StepScope&) = delete;
        StepScope& operator=(const StepScope&) = delete;

      private:
        ContactDispatcher& contacts_;
    };

    /// Two shapes began to touch; contact is null for overlaps found outside Box2D.
    void BeginTouch(b2Fixture* fixtureA, b2Fixture* fixtureB, b2Contact* contact);
    /// Two shapes stopped touching.
    void EndTouch(b2Fixture* fixtureA, b2Fixture* fixtureB);
    /// Runs a change that may end contacts outside a step; their exits are sent right after it.
    void RunWithExits(const std::function<void()>& change);
    /// As above for cleanup in destructors: touch lists stay right, no event is sent.
    void RunSilently(const std::function<void()>& change);
    /// Hands out what the last step buffered, in the order it happened.
    void DispatchPending();

  private:
    struct ContactEvent {
        bool begin = true;
        bool trigger = false;
        bool cancelled = false;
        Collider2D* a = nullptr;  // identity only; liveness through the Refs
        Collider2D* b = nullptr;
        Ref<Collider2D> colliderA;
        Ref<Collider2D> colliderB;
        Vector2 velocityA;
        Vector2 velocityB;
        Vector2 normal;  // from a toward b
        int pointCount = 0;
        std::array<Vector2, 2> points{};
        std::array<float, 2> separations{};
    };

    // What enters and exits share: the pair, its kind and the bodies' velocities.
    static ContactEvent MakeEvent(bool begin, Collider2D* a, Collider2D* b, const b2Fixture* fixtureA,
                                  const b2Fixture* fixtureB);
    bool CancelWaitingEnter(Collider2D* a, Collider2D* b);
    void FlushImmediate();
    void Dispatch(const ContactEvent& event);
    void SendSide(const ContactEvent& event, bool sideA);

    Scene& scene_;
    bool inStep_ = false;
    int immediateDepth_ = 0;
    int silentDepth_ = 0;
    std::vector<ContactEvent> pending_;
    std::vector<ContactEvent> dispatching_;
    std::size_t dispatchIndex_ = 0;
    std::size_t insertAt_ = 0;
    bool dispatchingNow_ = false;
    std::vector<ContactEvent> immediate_;
};

}  // namespace platform
