#include "game/hazards/CoinsController.hpp"

#include "game/core/Game.hpp"
#include "game/hazards/AcornCoin.hpp"
#include "game/models/MissionType.hpp"
#include "game/progression/MissionManager.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"

void CoinsController::InitializeGroup(float parallax, float sPos, float ePos, float nPos, int number) {
    tempAnimPoints = Game::animPoints.GetValue();
    startPos = sPos;
    endPos = ePos;
    nextPos = nPos;
    transform()->SetPosition({0.0f, startPos, 1.0f});
    acornNumber = number;
    parallaxMultiplier = parallax;
    disable = false;
}

void CoinsController::Update() {
    if (disable) {
        return;
    }
    const float animPoints = Game::animPoints.GetValue();
    // The world stands still: nothing to follow, and the last height is kept for the next move.
    if (Game::points.GetValue() == animPoints) {
        return;
    }
    pos = transform()->position();
    pos.y -= (animPoints - tempAnimPoints) * parallaxMultiplier;
    transform()->SetPosition(pos);
    tempAnimPoints = animPoints;
    if (pos.y < endPos) {
        Disable(true);
    }
}

void CoinsController::RemoveAcornVerifyIfAnyLeft() {
    if (disable) {
        return;  // already put away: a late catch counts for no group
    }
    --acornNumber;
    if (acornNumber == 0) {
        if (MissionManager* missions = MissionManager::GetInstance()) {
            missions->IncrementMission(MissionType::ACORN_GROUP, 1);
        }
        Disable(false);
    }
}

void CoinsController::Disable(bool hasAcorns) {
    platform::Transform* self = transform();
    if (hasAcorns) {
        while (self->childCount() > 0) {
            platform::Transform* child = self->GetChild(0);
            if (auto* acorn = child->GetComponent<AcornCoin>()) {
                acorn->Reset();
            }
            if (child->parent() == self) {
                // Not an acorn of the pool: it must still leave, or this would never end.
                child->SetParent(nullptr);
            }
        }
    }
    disable = true;
    // The group sits under the spawner's first child; the spawner's third child is the group pool.
    platform::Transform* active = self->parent();
    platform::Transform* spawner = active != nullptr ? active->parent() : nullptr;
    if (spawner != nullptr && spawner->childCount() > 2) {
        self->SetParent(spawner->GetChild(2));
    }
    gameObject()->SetActive(false);
}
