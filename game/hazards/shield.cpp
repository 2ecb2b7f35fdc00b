/*
 * Puts the root's own collider out of action while the shield is up and records the shielded state
 * in the root's tag and in two flags on the character. startShield sets that state, setIdle lets
 * hits show, endShield starts the closing animation, and destroyShield restores the root and
 * removes this object. shieldToEnd links the last two: it is set by endShield and read by
 * destroyShield, so a startShield in between keeps the character shielded.
 */
#include "game/hazards/shield.hpp"

#include "game/climbing/RacoonAnim.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/hazards/PowerUpsGen.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/PolygonCollider2D.hpp"

const platform::MethodTable& shield::Methods() const {
    static const auto table = platform::MethodTable::Of<shield>({
        {"startShield", &shield::startShield},
        {"endShield", &shield::endShield},
        {"setIdle", &shield::setIdle},
        {"destroyShield", &shield::destroyShield},
    });
    return table;
}

platform::GameObject* shield::Root() const {
    platform::Transform* parent = transform()->parent();
    return parent != nullptr ? parent->gameObject() : nullptr;
}

// The character must stay the first child of the root; without a root or children the result is
// null and the callers skip the flags.
RacoonAnim* shield::Character() const {
    platform::GameObject* root = Root();
    if (root == nullptr || root->transform()->childCount() == 0) {
        return nullptr;
    }
    return root->transform()->GetChild(0)->GetComponent<RacoonAnim>();
}

void shield::SetRootCollider(platform::GameObject* root, bool on) {
    if (root == nullptr) {
        return;
    }
    if (auto* body = root->GetComponent<platform::PolygonCollider2D>()) {
        body->SetEnabled(on);
    }
}

void shield::Start() {
    anim = GetComponent<platform::Animator>();
}

void shield::startShield() {
    platform::GameObject* root = Root();
    SetRootCollider(root, false);
    if (RacoonAnim* character = Character()) {
        character->isInShield = true;
        // Cancels an end still pending from an earlier shield, whose destroyShield then leaves
        // isInShield and the tag alone.
        character->shieldToEnd = false;
    }
    if (root != nullptr) {
        root->SetTag("Shield");
    }
}

void shield::OnCollisionEnter2D(const platform::Collision2D&) {
    if (idle && anim) {
        anim->Play("shield_hit");
    }
    if (EnvironmentController* env = EnvironmentController::GetInstance()) {
        if (PowerUpsGen* gen = env->powerUpGen.Get()) {
            gen->ShieldHitSound();
        }
    }
}

void shield::endShield() {
    // Cleared before the closing animation, so a touch from now on can't replace "shield_end" with
    // "shield_hit" and lose the event that calls destroyShield.
    idle = false;
    if (anim) {
        anim->Play("shield_end");
    }
    if (RacoonAnim* character = Character()) {
        character->shieldToEnd = true;
    }
}

void shield::setIdle() {
    idle = true;
}

void shield::destroyShield() {
    platform::GameObject* root = Root();
    SetRootCollider(root, true);
    RacoonAnim* character = Character();
    if (character != nullptr && character->shieldToEnd) {
        character->isInShield = false;
        if (root != nullptr) {
            root->SetTag("Player");
        }
    }
    Destroy(gameObject());
}
