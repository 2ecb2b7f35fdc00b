/*
 * Keeps one active mission per level for three levels, feeds gameplay events into them and shows a
 * toast when one is completed. Setup has to run first: it sorts pointers to the saved missions
 * into the three lists, then has ValidateActiveMissions fill levels without an active mission and
 * cache the active ones. IncrementMission uses that cache to decide which levels an event
 * concerns, then changes the saved record itself through the lists. The pointers are good only
 * while the elements of the saved collection stay where they are.
 */
#include "game/progression/MissionManager.hpp"

#include "game/savedata/PersistentDataManager.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/engine/WaitInstruction.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/text/NumberFormat.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>

MissionManager* MissionManager::instance = nullptr;

// Clears the pointer only if it still names this object, so a manager that registered itself in
// the meantime stays reachable.
void MissionManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

// Reset entries are skipped but cancel nothing reported before them: 5, a reset, then 3 gives 8.
int MissionManager::ReportedAmount(MissionType type) const {
    int total = 0;
    for (const Report& report : reports) {
        total += report.type == type && !report.reset ? report.amount : 0;
    }
    return total;
}

// Numbers other than 1 and 2 end up in the third list, which is why Setup checks the range before
// calling this.
std::vector<Models::Mission*>& MissionManager::Level(int level) {
    switch (level) {
        case 1:
            return missionsLevel1;
        case 2:
            return missionsLevel2;
        default:
            return missionsLevel3;
    }
}

// Without a saved-data owner this does nothing, and the change lives in memory alone.
void MissionManager::Store(const Models::Mission& mission) {
    if (persistentDataManager) {
        persistentDataManager->UpdateMissions(mission);
    }
}

void MissionManager::Setup() {
    instance = this;
    // Emptying the lists first lets Setup run again without entering a mission twice.
    missionsLevel1.clear();
    missionsLevel2.clear();
    missionsLevel3.clear();
    if (persistentDataManager) {
        // Must iterate by reference: the lists keep the address of each element, and that of a
        // loop copy would dangle.
        for (Models::Mission& mission : persistentDataManager->AvailableMissions) {
            if (mission.level >= 1 && mission.level <= 3) {
                Level(mission.level).push_back(&mission);
            }
        }
    } else {
        platform::Log::Warning("The mission service has no saved-data owner: no missions this scene");
    }
    // Null for the last missions means none is held back if a used-up level has to be renewed.
    ValidateActiveMissions(nullptr, nullptr, nullptr);
}

// The first active mission in list order wins, completed or not; null if the level has none.
Models::Mission* MissionManager::GetActiveMissionByLevel(int level) {
    for (Models::Mission* mission : Level(level)) {
        if (mission->isActive) {
            return mission;
        }
    }
    return nullptr;
}

// Active missions stay; only empty levels get a new one. Each last mission is the one just retired
// at that level, or null. The caches are refreshed even when nothing was empty, so call this after
// deactivating a mission, or they go on naming the old one.
void MissionManager::ValidateActiveMissions(const Models::Mission* lastMission1,
                                            const Models::Mission* lastMission2,
                                            const Models::Mission* lastMission3) {
    const Models::Mission* last[3] = {lastMission1, lastMission2, lastMission3};
    Models::Mission* active[3] = {GetActiveMissionByLevel(1), GetActiveMissionByLevel(2),
                                  GetActiveMissionByLevel(3)};
    if (std::find(std::begin(active), std::end(active), nullptr) != std::end(active)) {
        std::vector<MissionType> notAvailableTypes;
        for (const Models::Mission* mission : active) {
            if (mission != nullptr) {
                notAvailableTypes.push_back(mission->type);
            }
        }
        // Each choice blocks its type for the levels after it. With type A active at level 1 and
        // the others empty, level 2 avoids A and gets, say, B; level 3 then avoids both A and B.
        for (int level = 1; level <= 3; ++level) {
            if (active[level - 1] != nullptr) {
                continue;
            }
            Models::Mission* chosen = RandMission(Level(level), notAvailableTypes, last[level - 1]);
            if (chosen == nullptr) {
                platform::Log::Warning("No mission to give at level {}: it stays without one", level);
                continue;
            }
            // Set before storing, so that the saved record carries the flag.
            chosen->isActive = true;
            Store(*chosen);
            notAvailableTypes.push_back(chosen->type);
            active[level - 1] = chosen;
        }
    }
    for (int level = 3; level >= 1; --level) {
        DrawHomeRow(level, active[level - 1]);
    }
    activeMission1 = active[0];
    activeMission2 = active[1];
    activeMission3 = active[2];
}

// Prefers an unfinished mission of a free type, then any unfinished one, and renews the level only
// if neither exists. So two levels can share a type. Null means that even renewal left no
// candidate, as with an empty list. The caller activates the result.
Models::Mission* MissionManager::RandMission(std::vector<Models::Mission*>& missions,
                                             const std::vector<MissionType>& notAvailableTypes,
                                             const Models::Mission* lastMission) {
    // Reads the missions' current flags on each call, so the second call sees those cleared by the
    // renewal.
    auto candidates = [&] {
        std::vector<Models::Mission*> found;
        for (Models::Mission* mission : missions) {
            if (!mission->isCompleted && std::find(notAvailableTypes.begin(), notAvailableTypes.end(),
                                                   mission->type) == notAvailableTypes.end()) {
                found.push_back(mission);
            }
        }
        if (found.empty()) {
            for (Models::Mission* mission : missions) {
                if (!mission->isCompleted) {
                    found.push_back(mission);
                }
            }
        }
        return found;
    };
    std::vector<Models::Mission*> found = candidates();
    if (found.empty()) {
        // The level is used up: everything but the mission just retired becomes new again.
        for (Models::Mission* mission : missions) {
            // Matches by description key, not by address; the skipped mission keeps its completed
            // flag and so cannot be drawn again straight away.
            if (lastMission != nullptr && mission->descriptionKey == lastMission->descriptionKey) {
                continue;
            }
            mission->isCompleted = false;
            mission->value = 0;
            Store(*mission);
        }
        found = candidates();
    }
    if (found.empty()) {
        return nullptr;
    }
    // Relies on Range leaving out its upper bound: three candidates give index 0, 1 or 2.
    return found[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(found.size())))];
}

// The event is logged even if no active mission wants it. The loop goes on after a match because
// levels may share a type, and then each gets the full amount.
void MissionManager::IncrementMission(MissionType type, int amount) {
    reports.push_back({type, amount, false});
    const Models::Mission* cached[3] = {activeMission1, activeMission2, activeMission3};
    for (int level = 1; level <= 3; ++level) {
        if (cached[level - 1] != nullptr && cached[level - 1]->type == type) {
            IncrementMissionPerLevel(type, Level(level), amount);
        }
    }
}

void MissionManager::IncrementMissionPerLevel(MissionType type, std::vector<Models::Mission*>& missions,
                                              int amount) {
    auto it = std::find_if(missions.begin(), missions.end(), [type](const Models::Mission* mission) {
        return mission->isActive && mission->type == type;
    });
    if (it == missions.end()) {
        return;
    }
    Models::Mission& mission = **it;
    // Read before the increment, which may change the flag; comparing the two states is what
    // limits the store to the first completion.
    const bool wasCompleted = mission.isCompleted;
    if (!mission.Increament(amount)) {
        return;
    }
    if (!wasCompleted && mission.persistent) {
        // Progress that spans runs is kept the moment it is won; later events change nothing to store.
        Store(mission);
    }
    const int slot = std::clamp(mission.level, 1, 3) - 1;
    // While a level's flag is set, further events for its finished mission start no second toast.
    if (!mComplete[static_cast<std::size_t>(slot)]) {
        mComplete[static_cast<std::size_t>(slot)] = true;
        // The delay counts the toasts still pending: two missions completed together wait 0 and
        // one kToastSeconds, so they play in turn. The count goes up only afterwards, or the first
        // would wait too.
        StartCoroutine(MissionComplete(mission, static_cast<float>(completeCount) * kToastSeconds));
        ++completeCount;
    }
}

// Takes the mission by value, so the text and stars stay those of the completed mission even if
// the record is reset during the wait.
platform::Routine MissionManager::MissionComplete(Models::Mission mission, float delay) {
    // Game time: a waiting toast holds still while the game is frozen.
    co_await platform::WaitForSeconds(delay);
    if (platform::GameObject* toast = missionComplete.Get()) {
        // Off and on again, so the toast's own animation plays from its start for each mission.
        toast->SetActive(false);
        toast->SetActive(true);
        platform::Transform* root = toast->transform();
        if (root->childCount() > 2) {
            platform::GameObject* label = root->GetChild(2)->gameObject();
            const std::string text = platform::Localisation::Get(mission.descriptionKey);
            if (auto* world = label->GetComponent<platform::TextLabel>()) {
                world->text = text;
            } else if (auto* ui = label->GetComponent<platform::Text>()) {
                ui->text = text;
            }
        }
        if (root->childCount() > 3) {
            platform::Transform* stars = root->GetChild(3);
            // The toast object is reused, so all stars go dark first; otherwise a level 1 toast
            // after a level 3 one would still show three.
            for (int i = 0; i < stars->childCount(); ++i) {
                stars->GetChild(i)->gameObject()->SetActive(false);
            }
            for (int i = 0; i < std::min(mission.level, stars->childCount()); ++i) {
                stars->GetChild(i)->gameObject()->SetActive(true);
            }
        }
    }
    co_await platform::WaitForSeconds(kToastSeconds);
    // Gives back the place in the queue taken when the routine was started, whether or not there
    // was a toast object to show.
    --completeCount;
}

// Looks through the lists without consulting the cached missions; the logged entry carries amount
// 0 and the reset mark.
void MissionManager::ResetMission(MissionType type) {
    reports.push_back({type, 0, true});
    for (int level = 1; level <= 3; ++level) {
        ResetMissionPerLevel(type, Level(level));
    }
}

// Only a mission that has its reset flag set loses progress, and the change is not stored here.
void MissionManager::ResetMissionPerLevel(MissionType type, std::vector<Models::Mission*>& missions) {
    for (Models::Mission* mission : missions) {
        if (mission->reset && mission->isActive && mission->type == type) {
            mission->Reset();
            return;
        }
    }
}

// Saves partial progress, which IncrementMissionPerLevel leaves in memory until the mission is
// won.
void MissionManager::PersistActiveMissions() {
    for (int level = 1; level <= 3; ++level) {
        if (const Models::Mission* mission = GetActiveMissionByLevel(level);
            mission != nullptr && mission->persistent) {
            Store(*mission);
        }
    }
}

// Answers from the cache, so it reflects the last ValidateActiveMissions; a level outside 1 to 3
// gives false.
bool MissionManager::VerifyIfMissionTypeIsActive(MissionType type, int level) const {
    const Models::Mission* cached = nullptr;
    switch (level) {
        case 1:
            cached = activeMission1;
            break;
        case 2:
            cached = activeMission2;
            break;
        case 3:
            cached = activeMission3;
            break;
        default:
            return false;
    }
    return cached != nullptr && cached->type == type;
}

// Compares each entry with those after it: A, B, A fails at the first A. An empty or single-entry
// list passes.
bool MissionManager::TypesAreDifferent(const std::vector<MissionType>& types) {
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (std::find(types.begin() + static_cast<std::ptrdiff_t>(i) + 1, types.end(), types[i]) !=
            types.end()) {
            return false;
        }
    }
    return true;
}

std::string MissionManager::MissionRowText(const Models::Mission& mission) {
    return platform::Localisation::Get(mission.descriptionKey) + " (" + platform::FormatInt(mission.value) +
           " " + platform::Localisation::Get("of") + " " + platform::FormatInt(mission.maxValue) + ")";
}

// A null mission leaves the row untouched, so DrawHomeRow has to blank it itself. The label and
// the image are independent: either may be absent.
void MissionManager::ConfigureMissionGameObject(platform::Text* text, platform::GameObject* color,
                                                const Models::Mission* mission, float mtl1, float mtl2) {
    if (mission == nullptr) {
        return;
    }
    if (text != nullptr) {
        text->text = MissionRowText(*mission);
    }
    if (color == nullptr || color->transform()->childCount() == 0) {
        return;
    }
    auto* image = color->transform()->GetChild(0)->GetComponent<platform::Image>();
    if (image == nullptr) {
        return;
    }
    // A target of zero or less counts as full, which avoids dividing by zero; the clamp holds 15
    // of 10 at 1.
    const float progress =
        mission->maxValue > 0
            ? std::clamp(static_cast<float>(mission->value) / static_cast<float>(mission->maxValue), 0.0f,
                         1.0f)
            : 1.0f;
    // Blends from mtl1 at no progress to mtl2 at full: 3 of 12 is 0.25, so limits of 0.2 and 1
    // give an alpha of 0.4.
    image->color.a = mtl1 + (mtl2 - mtl1) * progress;
}

// The level indexes the row arrays directly and must be 1 to 3.
void MissionManager::DrawHomeRow(int level, const Models::Mission* mission) {
    const auto slot = static_cast<std::size_t>(level - 1);
    platform::Text* text = mainMenuMissionText[slot].Get();
    platform::GameObject* row = mainMenuMissions[slot].Get();
    if (mission == nullptr) {
        // A level left without a mission shows an empty row rather than a stale one.
        if (text != nullptr) {
            text->text.clear();
        }
        if (row != nullptr && row->transform()->childCount() > 0) {
            if (auto* image = row->transform()->GetChild(0)->GetComponent<platform::Image>()) {
                image->color.a = 0.0f;
            }
        }
        return;
    }
    ConfigureMissionGameObject(text, row, mission, 0.0f, 1.0f);
}
