#include "game/progression/MissionManager.hpp"

#include "game/savedata/PersistentDataManager.hpp"

MissionManager* MissionManager::instance = nullptr;

void MissionManager::Setup() {
    instance = this;
}

void MissionManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

std::vector<Models::Mission>& MissionManager::Level(int level) {
    switch (level) {
        case 1:
            return missionsLevel1;
        case 2:
            return missionsLevel2;
        default:
            return missionsLevel3;
    }
}

Models::Mission* MissionManager::GetActiveMissionByLevel(int level) {
    for (Models::Mission& mission : Level(level)) {
        if (mission.isActive) {
            return &mission;
        }
    }
    return nullptr;
}

void MissionManager::IncrementMission(MissionType type, int amount) {
    reports.push_back({type, amount, false});
    for (int level = 1; level <= 3; ++level) {
        const Models::Mission* active = GetActiveMissionByLevel(level);
        if (active == nullptr || active->type != type) {
            continue;
        }
        for (Models::Mission& mission : Level(level)) {
            if (!mission.isActive || mission.type != type) {
                continue;
            }
            const bool wasCompleted = mission.isCompleted;
            if (mission.Increament(amount) && !wasCompleted && mission.persistent && persistentDataManager) {
                // Progress that spans runs must not wait for the end of this one.
                persistentDataManager->UpdateMissions(mission);
            }
            break;
        }
    }
}

void MissionManager::ResetMission(MissionType type) {
    reports.push_back({type, 0, true});
    for (int level = 1; level <= 3; ++level) {
        for (Models::Mission& mission : Level(level)) {
            if (mission.isActive && mission.type == type && mission.reset) {
                mission.Reset();
                break;
            }
        }
    }
}
