#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/process/ProcessState.hpp"

namespace platform {

/// What a ContactProbe heard, in order.
struct ContactEntry {
    std::string hook;      // "enter", "exit", "trigger enter", "trigger exit"
    std::string receiver;  // object of the component that got it
    std::string other;     // the other side's object (Collision2D::gameObject, or the trigger's object)
    Vector2 relativeVelocity;
    std::vector<ContactPoint2D> contacts;
};

using ContactLog = std::vector<ContactEntry>;

inline int CountOf(const ContactLog& log, const std::string& hook, const std::string& receiver) {
    int count = 0;
    for (const ContactEntry& entry : log) {
        count += entry.hook == hook && entry.receiver == receiver ? 1 : 0;
    }
    return count;
}

inline const ContactEntry* Find(const ContactLog& log, const std::string& hook, const std::string& receiver) {
    for (const ContactEntry& entry : log) {
        if (entry.hook == hook && entry.receiver == receiver) {
            return &entry;
        }
    }
    return nullptr;
}

/// Writes every contact hook into a log; onEnter runs after an enter is logged.
class ContactProbe : public Component {
  public:
    explicit ContactProbe(ContactLog& log) : log_(log) {}

    std::function<void(ContactProbe&)> onEnter;

    void OnCollisionEnter2D(const Collision2D& collision) override {
        log_.push_back({"enter", gameObject()->name(), collision.gameObject->name(),
                        collision.relativeVelocity, collision.contacts});
        if (onEnter) {
            onEnter(*this);
        }
    }
    void OnCollisionExit2D(const Collision2D& collision) override {
        log_.push_back(
            {"exit", gameObject()->name(), collision.gameObject->name(), collision.relativeVelocity, {}});
    }
    void OnTriggerEnter2D(Collider2D* other) override {
        log_.push_back({"trigger enter", gameObject()->name(), other->gameObject()->name(), {}, {}});
        if (onEnter) {
            onEnter(*this);
        }
    }
    void OnTriggerExit2D(Collider2D* other) override {
        log_.push_back({"trigger exit", gameObject()->name(), other->gameObject()->name(), {}, {}});
    }

  private:
    ContactLog& log_;
};

/// A standalone scene with its physics world, stepped by hand at 50 Hz.
class PhysicsTest : public ::testing::Test {
  protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        ResetProcessState();
        scene_ = std::make_unique<Scene>("physics");
        world_ = &PhysicsWorld::Of(*scene_);
    }
    void TearDown() override {
        scene_.reset();
        ResetProcessState();
    }

    /// Physics steps as the frame runs them: the step, then the buffered events.
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            world_->FixedStep(*scene_, kStep);
            world_->DispatchContacts(*scene_);
        }
    }

    GameObject* Make(const std::string& name, Vector2 position, Transform* parent = nullptr) {
        GameObject* object = scene_->CreateGameObject(name, parent);
        object->transform()->SetPosition(position);
        return object;
    }
    /// A dynamic ball of the given radius.
    Rigidbody2D* Ball(const std::string& name, Vector2 position, float radius = 0.5f) {
        GameObject* object = Make(name, position);
        auto* body = object->AddComponent<Rigidbody2D>();
        object->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return body;
    }
    /// A static box without a body (top edge at position.y + size.y / 2).
    BoxCollider2D* Wall(const std::string& name, Vector2 position, Vector2 size) {
        auto* box = Make(name, position)->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        return box;
    }
    static Vector2 PositionOf(const Component* component) {
        const Vector3 p = component->transform()->position();
        return {p.x, p.y};
    }

    std::unique_ptr<Scene> scene_;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace platform
