/*
 * Sorts a fragment's contacts by the tag of the other object: the character ends it at once, other
 * surfaces wear it down through hitCount. Both ways lead to DestroyPiece, where gone_ makes the
 * end happen once.
 */
#include "game/hazards/rockPiece.hpp"

#include "game/climbing/RacoonAnim.hpp"
#include "game/progression/MissionManager.hpp"
#include "platform/physics/Collision2D.hpp"

const platform::MethodTable& rockPiece::Methods() const {
    static const auto table =
        platform::MethodTable::Of<rockPiece>({{"DestroyPiece", &rockPiece::DestroyPiece}});
    return table;
}

void rockPiece::Start() {
    if (transform()->childCount() > 0) {
        transform()->GetChild(0)->SetParent(nullptr, true);
    }
}

void rockPiece::OnCollisionEnter2D(const platform::Collision2D& collision) {
    // Destroy takes effect later in the frame, so contacts can still arrive after the fragment has
    // ended.
    if (gone_) {
        return;
    }
    platform::GameObject* other = collision.gameObject;
    if (other == nullptr) {
        return;
    }
    if (other->CompareTag("Player")) {
        // A "Player" tag means no shield power: the power retags the character "Shield".
        if (!hit) {
            // Counted before the character's state is looked at, so a dead or shielded one counts
            // too; only the stun depends on that state.
            if (MissionManager* missions = MissionManager::GetInstance()) {
                missions->IncrementMission(MissionType::FRAGMENTS, 1);
            }
            hit = true;
        }
        RacoonAnim* character = other->GetComponentInChildren<RacoonAnim>();
        if (character != nullptr && !character->getDead() && !character->isInShield) {
            character->SetUnconsious(kStunSeconds);
        }
        DestroyPiece();
        return;
    }
    if (!other->CompareTag("rockPiece") && !other->CompareTag("woodPiece")) {
        ++hitCount;
    }
    // The first bounce leaves hitCount at 1 and the fragment alive; the second brings it to 2.
    if (hitCount >= 2) {
        DestroyPiece();
    }
}

void rockPiece::DestroyPiece() {
    if (gone_) {
        return;
    }
    gone_ = true;
    if (smoke) {
        smoke->SetActive(true);
        smoke->transform()->SetParent(nullptr, true);
    }
    Destroy(gameObject());
}
