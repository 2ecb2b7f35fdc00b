/*
 * Runs one fragment after the burst: hits on the character, then a timed exit. InvokeDestroyer
 * starts the timer, which reaches DestroyPiece by its name in the method table, and gone_ closes
 * both the collision and the exit path once that has happened.
 */
#include "game/hazards/meteoritePiece.hpp"

#include "game/climbing/RacoonAnim.hpp"
#include "game/progression/MissionManager.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/Collision2D.hpp"

const platform::MethodTable& meteoritePiece::Methods() const {
    static const auto table = platform::MethodTable::Of<meteoritePiece>({
        {"InvokeDestroyer", &meteoritePiece::InvokeDestroyer},
        {"DestroyPiece", &meteoritePiece::DestroyPiece},
    });
    return table;
}

void meteoritePiece::Start() {
    if (transform()->childCount() > 0) {
        transform()->GetChild(0)->SetParent(nullptr, true);
    }
}

void meteoritePiece::OnCollisionEnter2D(const platform::Collision2D& collision) {
    platform::GameObject* other = collision.gameObject;
    // A "Player" tag means no shield power: the power retags the character "Shield".
    if (gone_ || other == nullptr || !other->CompareTag("Player")) {
        return;
    }
    // This flag limits only the mission count; a later collision with the same piece can stun
    // again.
    if (!hit) {
        if (MissionManager* missions = MissionManager::GetInstance()) {
            missions->IncrementMission(MissionType::FRAGMENTS, 1);
        }
        hit = true;
    }
    RacoonAnim* character = other->GetComponentInChildren<RacoonAnim>();
    if (character != nullptr && !character->getDead() && !character->isInShield) {
        character->SetUnconsious(kStunSeconds);
    }
}

void meteoritePiece::InvokeDestroyer() {
    Invoke("DestroyPiece", kLifetime);
}

void meteoritePiece::DestroyPiece() {
    if (gone_) {
        return;
    }
    gone_ = true;
    if (platform::GameObject* smoke = smokeEffect.Get()) {
        // The smoke moves beside the piece, keeping its world place, so destroying the piece does
        // not take it along.
        smoke->transform()->SetParent(transform()->parent(), true);
        smoke->SetActive(true);
    }
    Destroy(gameObject());
}
