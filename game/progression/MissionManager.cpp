#include "game/progression/MissionManager.hpp"

#include "game/savedata/PersistentDataManager.hpp"
#include "platform/engine/Random.hpp"

#include <algorithm>
#include <stdexcept>

MissionManager* MissionManager::instance = nullptr;

void MissionManager::Setup() {
    instance = this;
}

void MissionManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

int MissionManager::ReportedAmount(MissionType type) const {
    int total = 0;
    for (const Report& report : reports) {
        total += report.type == type && !report.reset ? report.amount : 0;
    }
    return total;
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

void MissionManager::ValidateActiveMissions(const Models::Mission* lastMission1,
                                            const Models::Mission* lastMission2,
                                            const Models::Mission* lastMission3) {
    const Models::Mission* last[3] = {lastMission1, lastMission2, lastMission3};
    Models::Mission* active[3] = {GetActiveMissionByLevel(1), GetActiveMissionByLevel(2),
                                  GetActiveMissionByLevel(3)};
    std::vector<MissionType> notAvailableTypes;
    for (const Models::Mission* mission : active) {
        if (mission != nullptr) {
            notAvailableTypes.push_back(mission->type);
        }
    }
    for (int level = 1; level <= 3; ++level) {
        if (active[level - 1] != nullptr) {
            continue;
        }
        Models::Mission& chosen = RandMission(Level(level), notAvailableTypes, last[level - 1]);
        chosen.isActive = true;
        if (persistentDataManager) {
            persistentDataManager->UpdateMissions(chosen);
        }
        notAvailableTypes.push_back(chosen.type);
        active[level - 1] = &chosen;
    }
    activeMission1 = active[0];
    activeMission2 = active[1];
    activeMission3 = active[2];
}

Models::Mission& MissionManager::RandMission(std::vector<Models::Mission>& missions,
                                             const std::vector<MissionType>& notAvailableTypes,
                                             const Models::Mission* lastMission) {
    if (missions.empty()) {
        throw std::logic_error("RandMission on an empty mission list");
    }
    auto candidates = [&] {
        std::vector<Models::Mission*> found;
        for (Models::Mission& mission : missions) {
            if (!mission.isCompleted && std::find(notAvailableTypes.begin(), notAvailableTypes.end(),
                                                  mission.type) == notAvailableTypes.end()) {
                found.push_back(&mission);
            }
        }
        if (found.empty()) {
            for (Models::Mission& mission : missions) {
                if (!mission.isCompleted) {
                    found.push_back(&mission);
                }
            }
        }
        return found;
    };
    std::vector<Models::Mission*> found = candidates();
    if (found.empty()) {
        // The level is used up: everything but the mission just retired becomes new again.
        for (Models::Mission& mission : missions) {
            if (lastMission != nullptr && mission.descriptionKey == lastMission->descriptionKey) {
                continue;
            }
            mission.isCompleted = false;
            mission.value = 0;
            if (persistentDataManager) {
                persistentDataManager->UpdateMissions(mission);
            }
        }
        found = candidates();
    }
    if (found.empty()) {
        throw std::logic_error("RandMission found no mission to give");
    }
    return *found[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(found.size())))];
}
