/*
 * Lays acorn groups on a repeating delayed call and serves the acorns' catch feedback. Each
 * attempt re-arms the next, whether or not it lays anything. A group and its acorns move between
 * three holder objects by reparenting, so the child lists are the pools and the order of the
 * on-screen holder tells which group is newest. Awake must find the holders before anything is
 * laid.
 */
#include "game/hazards/CoinsGen.hpp"

#include <stdexcept>

#include "game/core/Game.hpp"
#include "game/hazards/AcornCoin.hpp"
#include "game/hazards/CoinsController.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Transform.hpp"

// The delayed call finds SpawnGroup by this string, so renaming the method means changing the
// table and both Invoke calls.
const platform::MethodTable& CoinsGen::Methods() const {
    static const auto table = platform::MethodTable::Of<CoinsGen>({
        {"SpawnGroup", &CoinsGen::SpawnGroup},
        {"CatchEffect", &CoinsGen::CatchEffect},
        {"PlayAcornCatchSound", &CoinsGen::PlayAcornCatchSound},
    });
    return table;
}

void CoinsGen::Awake() {
    platform::Transform* self = transform();
    if (self->childCount() < 3) {
        throw std::logic_error(
            "The acorn spawner needs its three holders: on screen, acorn pool, group pool");
    }
    activeAcorns = self->GetChild(0);
    acornsPool = self->GetChild(1);
    groupsPool = self->GetChild(2);
}

void CoinsGen::Start() {
    coinCatchEv.clear();
    // Several instances of one event let a new catch start while the previous one is still
    // sounding.
    for (int i = 0; i < maxCoinSoundNumber; ++i) {
        coinCatchEv.push_back(platform::AudioSystem::CreateInstance(coinCatch));
    }
    Invoke("SpawnGroup", kFirstSpawnDelay);
}

void CoinsGen::OnDestroy() {
    for (platform::EventInstance& instance : coinCatchEv) {
        if (instance.IsValid()) {
            instance.Stop(platform::StopMode::Immediate);
            instance.Release();
        }
    }
    coinCatchEv.clear();
}

bool CoinsGen::CanSpawnNewGroup() {
    platform::Transform* active = activeAcorns.Get();
    if (active == nullptr || active->childCount() == 0) {
        // With nothing on screen there is no spacing to keep, so a group may come at once.
        valueToReturn = true;
        return valueToReturn;
    }
    // Only the newest group spaces the next one; older ones are further down already.
    platform::Transform* newest = active->GetChild(active->childCount() - 1);
    auto* group = newest->GetComponent<CoinsController>();
    // A group laid at 8 with nextPos 3 blocks the next one until it has scrolled down to 3 or
    // lower. A child without a controller has no spacing and does not block.
    valueToReturn = group == nullptr || newest->position().y <= group->nextPos;
    return valueToReturn;
}

void CoinsGen::SpawnGroup() {
    // Groups come while the climb catches up after a link, never in a head start.
    if (Game::animPoints.GetValue() < Game::points.GetValue() - 1.0f && CanSpawnNewGroup() &&
        platform::Random::Range(0, 4) < 2 && !Game::headStart && !acornGroups.empty()) {
        // The integer range leaves out its upper end: the draw above gives 0 to 3, so half the
        // attempts pass, and this one gives a valid pattern index.
        Lay(acornGroups[static_cast<std::size_t>(
            platform::Random::Range(0, static_cast<int>(acornGroups.size())))]);
    }
    Invoke("SpawnGroup", kSpawnInterval);
}

void CoinsGen::Lay(const Models::AcornGroup& pattern) {
    platform::Transform* pool = groupsPool.Get();
    if (pool != nullptr && pool->childCount() > 0) {
        coinGroup = pool->GetChild(0)->gameObject();
        coinGroup->SetActive(true);
    } else {
        // The group pool grows on demand.
        coinGroup = gameObject()->scene()->CreateGameObject("AcornGroup");
        coinGroup->AddComponent<CoinsController>();
    }
    tempGroup = coinGroup->GetComponent<CoinsController>();
    // Sets the world position and clears the disable flag, so the group scrolls from its next
    // Update.
    tempGroup->InitializeGroup(parallax, pattern.startPos, pattern.endPos, pattern.nextPos,
                               static_cast<int>(pattern.acornsPositions.size()));
    // Keeps the world position just set. CoinsController::Disable climbs from this parent to the
    // spawner to find the group pool, so the group must hang directly under the on-screen holder.
    coinGroup->transform()->SetParent(activeAcorns.Get(), true);
    // CanSpawnNewGroup takes the last child as the newest group.
    coinGroup->transform()->SetAsLastSibling();

    platform::Transform* acorns = acornsPool.Get();
    for (const platform::Vector2& at : pattern.acornsPositions) {
        // A dry pool leaves the place empty; the group still counts the whole pattern.
        if (acorns == nullptr || acorns->childCount() == 0) {
            continue;
        }
        platform::Transform* acorn = acorns->GetChild(0);
        // Leaving the pool moves the next free acorn up to child 0, so the loop needs no index of
        // its own.
        acorn->SetParent(coinGroup->transform(), false);
        tempPos = {at.x, at.y, kAcornDepth};
        acorn->localPosition = tempPos;
        acorn->gameObject()->SetActive(true);
        tempCoin = acorn->GetComponent<AcornCoin>();
        if (tempCoin) {
            // The acorn gets its spawner before it goes idle.
            tempCoin->coinGen = this;
            tempCoin->startIdle();
        }
    }
}

void CoinsGen::CatchEffect() {
    if (acornIcon) {
        acornIcon->Play("acornUI", 0, 0.0f);
    }
}

void CoinsGen::PlayAcornCatchSound() {
    if (coinCatchEv.empty()) {
        return;
    }
    // Brings an index outside the list back to the first instance before it is used.
    if (coinNumber < 0 || coinNumber >= static_cast<int>(coinCatchEv.size())) {
        coinNumber = 0;
    }
    coinCatchEv[static_cast<std::size_t>(coinNumber)].Start();
    coinNumber = (coinNumber + 1) % maxCoinSoundNumber;
}

void CoinsGen::MagnetCatchSound() {
    if (platform::GameObject* powerUps = powerUpGen.Get()) {
        powerUps->SendMessage("CoinCatchSound", {}, platform::SendMessageOptions::DontRequireReceiver);
    }
}
