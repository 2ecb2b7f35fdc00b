#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Vector2.hpp"
#include "platform/physics/ContactPoint2D.hpp"

namespace platform {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

/// What OnCollisionEnter2D / OnCollisionExit2D receive: the other side of a contact. The pointers are valid
/// during the call only (hold a Ref to keep one). Exits carry no contact points.
class Collision2D {
  public:
    /// The other collider.
    Collider2D* collider = nullptr;
    /// The receiving side's own collider.
    Collider2D* otherCollider = nullptr;
    /// The other collider's body, or nullptr for a collider without one.
    Rigidbody2D* rigidbody = nullptr;
    /// The receiving side's body, or nullptr.
    Rigidbody2D* otherRigidbody = nullptr;
    /// The other side's object: its body's object, else its collider's.
    GameObject* gameObject = nullptr;
    /// The transform of gameObject.
    Transform* transform = nullptr;
    /// The other body's velocity minus the receiver's at the moment of contact, m/s.
    Vector2 relativeVelocity;
    /// The contact points (at least one for an enter).
    std::vector<ContactPoint2D> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    /// Throws std::logic_error out of range.
    const ContactPoint2D& GetContact(int index) const {
        if (index < 0 || index >= contactCount()) {
            throw std::logic_error("Collision2D::GetContact: index " + std::to_string(index) + " of " +
                                   std::to_string(contactCount()));
        }
        return contacts[static_cast<std::size_t>(index)];
    }
};

}  // namespace platform
