/*
 * Turns Box2D's begin and end contacts into trigger and collision calls on components. BeginTouch
 * and EndTouch count fixture pairs per pair of colliders, so several touching shapes give one
 * enter and one exit, and they queue events because a Box2D world must not be changed during its
 * step. DispatchPending hands out pending_ in order. Exits caused by RunWithExits outside a step
 * or dispatch go to immediate_ and are sent once the outermost change ends. Events hold Refs to
 * both colliders, so one whose colliders are gone is dropped.
 */
#include "platform/physics/ContactDispatcher.hpp"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/engine/DepthScope.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace platform {
namespace {

// Gives null for a fixture without user data, which BeginTouch and EndTouch ignore.
Collider2D* ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

Vector2 ToVector(const b2Vec2& v) {
    return {v.x, v.y};
}

}  // namespace

void ContactDispatcher::RunWithExits(const std::function<void()>& change) {
    {
        // The scope must close before the flush, which does nothing while immediateDepth_ is above
        // 0. In nested changes the outermost one therefore sends the exits.
        const DepthScope scope(immediateDepth_);
        change();
    }
    FlushImmediate();
}

// EndTouch still lowers the touch counts during the change; only the exit events are left out.
void ContactDispatcher::RunSilently(const std::function<void()>& change) {
    const DepthScope scope(silentDepth_);
    change();
}

ContactDispatcher::ContactEvent ContactDispatcher::MakeEvent(bool begin, Collider2D* a, Collider2D* b,
                                                             const b2Fixture* fixtureA,
                                                             const b2Fixture* fixtureB) {
    ContactEvent event;
    event.begin = begin;
    event.trigger = fixtureA->IsSensor() || fixtureB->IsSensor();
    // The raw pointers identify the pair when events are compared, while the Refs tell whether the
    // colliders still exist.
    event.a = a;
    event.b = b;
    event.colliderA = a;
    event.colliderB = b;
    // Velocities are copied now because they may differ by the time the event is handed out.
    event.velocityA = ToVector(fixtureA->GetBody()->GetLinearVelocity());
    event.velocityB = ToVector(fixtureB->GetBody()->GetLinearVelocity());
    return event;
}

void ContactDispatcher::BeginTouch(b2Fixture* fixtureA, b2Fixture* fixtureB, b2Contact* contact) {
    Collider2D* a = ColliderOf(fixtureA);
    Collider2D* b = ColliderOf(fixtureB);
    if (a == nullptr || b == nullptr) {
        return;
    }
    // Both lists change together, so the count from one side is enough to decide.
    const int touches = a->AddTouch(b);
    b->AddTouch(a);
    if (touches != 1) {
        return;  // another shape of the same two colliders already touches
    }
    ContactEvent event = MakeEvent(true, a, b, fixtureA, fixtureB);
    if (contact != nullptr && !event.trigger) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        event.pointCount = std::min(contact->GetManifold()->pointCount, 2);
        // Box2D's world normal points from fixture A toward fixture B; SendSide turns it for each
        // receiver.
        event.normal = ToVector(manifold.normal);
        for (int i = 0; i < event.pointCount; ++i) {
            event.points[static_cast<std::size_t>(i)] = ToVector(manifold.points[i]);
            event.separations[static_cast<std::size_t>(i)] = manifold.separations[i];
        }
    }
    pending_.push_back(event);
}

void ContactDispatcher::EndTouch(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    Collider2D* a = ColliderOf(fixtureA);
    Collider2D* b = ColliderOf(fixtureB);
    if (a == nullptr || b == nullptr) {
        return;
    }
    const int touches = a->RemoveTouch(b);
    b->RemoveTouch(a);
    // Above 0, other shapes of the pair still touch; -1 means the touch was not counted.
    if (touches != 0) {
        return;
    }
    // An exit that meets its own undelivered enter cancels it, and receivers see neither. The
    // cancelling is evaluated first, so a silent removal also withdraws a waiting enter.
    if (CancelWaitingEnter(a, b) || silentDepth_ > 0) {
        return;
    }
    const ContactEvent event = MakeEvent(false, a, b, fixtureA, fixtureB);
    if (inStep_ || immediateDepth_ == 0) {
        pending_.push_back(event);
    } else if (dispatchingNow_) {
        // Caused by a receiver: deliver it right after the event being handed out, not in the middle of it.
        dispatching_.insert(dispatching_.begin() + static_cast<std::ptrdiff_t>(insertAt_), event);
        // Keeps several exits in the order they occurred: while event 3 is handed out they land at
        // 4, then 5.
        ++insertAt_;
    } else {
        immediate_.push_back(event);
    }
}

// Finds the pair in either order. The Ref tests rule out an event whose collider was destroyed,
// since a new collider may have the same address.
bool ContactDispatcher::CancelWaitingEnter(Collider2D* a, Collider2D* b) {
    const auto waiting = [&](ContactEvent& event) {
        return event.begin && !event.cancelled &&
               ((event.a == a && event.b == b) || (event.a == b && event.b == a)) &&
               event.colliderA.Get() == event.a && event.colliderB.Get() == event.b;
    };
    for (ContactEvent& event : pending_) {
        if (waiting(event)) {
            event.cancelled = true;
            return true;
        }
    }
    // Starts after the current event, which receivers may already have seen.
    for (std::size_t i = dispatchIndex_ + 1; i < dispatching_.size(); ++i) {
        if (waiting(dispatching_[i])) {
            dispatching_[i].cancelled = true;
            return true;
        }
    }
    return false;
}

void ContactDispatcher::FlushImmediate() {
    if (immediateDepth_ > 0 || inStep_) {
        return;
    }
    while (!immediate_.empty()) {
        // The batch is moved out because a receiver's own changes can refill or flush immediate_
        // during the loop.
        std::vector<ContactEvent> events = std::move(immediate_);
        immediate_.clear();
        for (const ContactEvent& event : events) {
            Dispatch(event);
        }
    }
}

void ContactDispatcher::DispatchPending() {
    // Enters that arrive during the dispatch go to the emptied pending_ and wait for the next
    // call.
    dispatching_ = std::move(pending_);
    pending_.clear();
    dispatchingNow_ = true;
    // Resets the state even when a receiver throws. Otherwise dispatchingNow_ would stay set and
    // later exits would be inserted into a finished list.
    struct Leave {
        ContactDispatcher& contacts;
        ~Leave() {
            contacts.dispatching_.clear();
            contacts.dispatchIndex_ = 0;
            contacts.dispatchingNow_ = false;
        }
    } leave{*this};
    for (dispatchIndex_ = 0; dispatchIndex_ < dispatching_.size(); ++dispatchIndex_) {
        insertAt_ = dispatchIndex_ + 1;
        const ContactEvent event = dispatching_[dispatchIndex_];  // a copy: receivers may add events
        Dispatch(event);
    }
}

void ContactDispatcher::Dispatch(const ContactEvent& event) {
    if (event.cancelled || !scene_.isLoaded()) {
        return;
    }
    SendSide(event, true);
    SendSide(event, false);
}

// Lists the receivers on the collider's object first, then those on its body's object if that is a
// different one, and only then starts calling.
void ContactDispatcher::SendSide(const ContactEvent& event, bool sideA) {
    const Ref<Collider2D>& selfRef = sideA ? event.colliderA : event.colliderB;
    const Ref<Collider2D>& otherRef = sideA ? event.colliderB : event.colliderA;
    Collider2D* self = selfRef.Get();
    if (self == nullptr || otherRef.Get() == nullptr) {
        return;
    }
    if (!event.begin && self->BeingRemoved()) {
        return;  // this side is the one being removed
    }
    // Refs, because a receiver may destroy a component that is further down the list.
    std::vector<Ref<Component>> receivers;
    const auto gather = [&](GameObject* object) {
        if (object == nullptr || !object->activeInHierarchy() ||
            (!event.begin && object->IsDestroyPending())) {
            return;
        }
        const std::vector<Component*> components = object->GetAllComponents();
        for (std::size_t i = 1; i < components.size(); ++i) {  // [0] is the Transform
            receivers.emplace_back(components[i]);
        }
    };
    GameObject* colliderObject = self->gameObject();
    Rigidbody2D* selfBody = self->attachedRigidbody();
    gather(colliderObject);
    if (selfBody != nullptr && selfBody->gameObject() != colliderObject) {
        gather(selfBody->gameObject());
    }
    for (const Ref<Component>& ref : receivers) {
        // An earlier receiver may have torn either side down.
        self = selfRef.Get();
        Collider2D* other = otherRef.Get();
        if (self == nullptr || other == nullptr) {
            return;
        }
        // A missing or inactive component is skipped alone, whereas a missing collider above ends
        // the whole side.
        Component* component = ref.Get();
        if (component == nullptr || !component->gameObject()->activeInHierarchy()) {
            continue;
        }
        if (event.trigger) {
            if (event.begin) {
                component->OnTriggerEnter2D(other);
            } else {
                component->OnTriggerExit2D(other);
            }
            continue;
        }
        // Built anew for each receiver, so attachments changed by an earlier one are reflected.
        Collision2D collision;
        collision.collider = other;
        collision.otherCollider = self;
        collision.rigidbody = other->attachedRigidbody();
        collision.otherRigidbody = self->attachedRigidbody();
        collision.gameObject =
            collision.rigidbody != nullptr ? collision.rigidbody->gameObject() : other->gameObject();
        collision.transform = collision.gameObject->transform();
        const Vector2 selfVelocity = sideA ? event.velocityA : event.velocityB;
        const Vector2 otherVelocity = sideA ? event.velocityB : event.velocityA;
        // With this side moving at (1, 0) and the other at (-2, 0), the result is (-3, 0).
        collision.relativeVelocity = otherVelocity - selfVelocity;
        const Vector2 normal = sideA ? -event.normal : event.normal;  // from the other toward this side
        for (int i = 0; i < event.pointCount; ++i) {
            collision.contacts.push_back({event.points[static_cast<std::size_t>(i)], normal,
                                          event.separations[static_cast<std::size_t>(i)]});
        }
        if (event.begin) {
            component->OnCollisionEnter2D(collision);
        } else {
            component->OnCollisionExit2D(collision);
        }
    }
}

}  // namespace platform
