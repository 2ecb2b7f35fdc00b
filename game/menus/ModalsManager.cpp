#include "game/menus/ModalsManager.hpp"

ModalsManager* ModalsManager::Instance = nullptr;

void ModalsManager::Start() {
    Instance = this;
}

void ModalsManager::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}
