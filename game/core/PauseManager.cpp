#include "game/core/PauseManager.hpp"

#include "game/menus/MainMenuManager.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectTransform.hpp"

namespace {
// A half turn of the gear (quaternion z = 1) moves the rope by this much texture.
constexpr float kRopeTurnsPerOffset = 200.0f;
}  // namespace

void PauseManager::Start() {
    gameObject()->SetActive(false);
}

void PauseManager::Update() {
    if (!modal || !modal->activeInHierarchy() || !gear || !rope) {
        return;
    }
    rope->uvRect.x = gear->transform()->localRotation.z / kRopeTurnsPerOffset;
}

void PauseManager::animEvSoundEnterExit() {
    mainMenuScript->PlayMenuEnterExitSound();
}

const platform::MethodTable& PauseManager::Methods() const {
    static const auto table = platform::MethodTable::Of<PauseManager>(
        {{"animEvSoundEnterExit", &PauseManager::animEvSoundEnterExit}});
    return table;
}
