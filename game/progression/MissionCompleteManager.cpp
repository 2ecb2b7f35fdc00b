#include "game/progression/MissionCompleteManager.hpp"

#include "game/core/EnvironmentController.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/MethodTable.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/text/NumberFormat.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace {

std::string Describe(const Models::Mission* mission) {
    if (mission == nullptr) {
        return {};
    }
    // A text not in the tables shows its key: the mission texts arrive with the mission screens.
    auto text = [](const std::string& key, std::string_view fallback) {
        return platform::Localisation::Has(key) ? platform::Localisation::Get(key) : std::string(fallback);
    };
    return text(mission->descriptionKey, mission->descriptionKey) + " (" +
           platform::FormatInt(mission->value) + " " + text("of", "of") + " " +
           platform::FormatInt(mission->maxValue) + ")";
}

}  // namespace

const platform::MethodTable& MissionCompleteManager::Methods() const {
    using C = MissionCompleteManager;
    static const auto table = platform::MethodTable::Of<C>({
        {"GetGameOverPanel", &C::GetGameOverPanel},
    });
    return table;
}

void MissionCompleteManager::Start() {
    if (!IsShown() && transform()->childCount() > 0) {
        transform()->GetChild(0)->gameObject()->SetActive(false);
    }
}

void MissionCompleteManager::MissionCompletedManager(bool mission1, bool mission2, bool mission3,
                                                     const Models::Mission* currentObjective1,
                                                     const Models::Mission* currentObjective2,
                                                     const Models::Mission* currentObjective3,
                                                     const Models::Mission* newObjective1,
                                                     const Models::Mission* newObjective2,
                                                     const Models::Mission* newObjective3) {
    const bool completed[3] = {mission1, mission2, mission3};
    const Models::Mission* current[3] = {currentObjective1, currentObjective2, currentObjective3};
    const Models::Mission* next[3] = {newObjective1, newObjective2, newObjective3};
    for (int level = 0; level < 3; ++level) {
        if (!rows[level]) {
            continue;
        }
        std::string line = Describe(current[level]);
        if (completed[level] && next[level] != nullptr) {
            line = "* " + line + "\n> " + Describe(next[level]);
        }
        rows[level]->text = line;
    }
    if (transform()->childCount() > 0) {
        transform()->GetChild(0)->gameObject()->SetActive(true);
    }
    shownAt_ = platform::Time::realtimeSinceStartup();
}

void MissionCompleteManager::Update() {
    // Real time: the game behind the screen may be stopped.
    if (shownAt_ && platform::Time::realtimeSinceStartup() - *shownAt_ >= kShowSeconds) {
        GetGameOverPanel();
    }
}

void MissionCompleteManager::GetGameOverPanel() {
    if (!shownAt_) {
        return;
    }
    shownAt_.reset();
    if (transform()->childCount() > 0) {
        transform()->GetChild(0)->gameObject()->SetActive(false);
    }
    if (EnvironmentController* env = EnvironmentController::GetInstance()) {
        env->initOverPanelEndAnim();
    }
}
