/*
 * Clears away what falls into the trigger: sharks and piece-tagged objects are destroyed, while a
 * part of the player only has its root switched off. OnTriggerEnter2D tries these cases in that
 * order and leaves other objects alone.
 */
#include "game/core/DeadZone.hpp"

#include <string_view>

#include "platform/physics/Collider2D.hpp"

namespace {

constexpr std::string_view kPieceTags[] = {"rockPiece", "woodPiece", "meteorPiece", "meteor", "Coin"};

bool IsPiece(const platform::GameObject& object) {
    for (const std::string_view tag : kPieceTags) {
        if (object.CompareTag(tag)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void DeadZone::OnTriggerEnter2D(platform::Collider2D* other) {
    platform::GameObject* entering = other->gameObject();
    platform::Transform* parent = entering->transform()->parent();

    if (entering->CompareTag("shark")) {
        if (parent == nullptr) {
            platform::Object::Destroy(entering);
            return;
        }
        // Child 1 outlives the shark: it is set free into the scene first.
        if (parent->childCount() >= 2) {
            parent->GetChild(1)->SetParent(nullptr);
        }
        // Destroying the parent takes the shark and the children still attached to it along.
        platform::Object::Destroy(parent->gameObject());
        return;
    }
    if (IsPiece(*entering)) {
        platform::Object::Destroy(entering);
        return;
    }
    // A part of a fallen character: its root is the collider's grandparent.
    platform::Transform* grandparent = parent != nullptr ? parent->parent() : nullptr;
    // The root is only deactivated, so the object still exists for code that refers to it.
    if (grandparent != nullptr && grandparent->gameObject()->CompareTag("Player")) {
        grandparent->gameObject()->SetActive(false);
    }
}
