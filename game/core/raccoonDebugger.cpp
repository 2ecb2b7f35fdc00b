/*
 * Applies its scene settings in two steps: Start jumps the run to the chosen stage, sets the
 * god-mode starting layer and writes the best height, then Update keeps the character's layer in
 * step with godMode. Start and StartTest share Jump, which moves height, points, stage and kill
 * floor together. The power-up and mission getters change nothing and only report the settings to
 * their callers.
 */
#include "game/core/raccoonDebugger.hpp"

#if GORVANE_DEBUG_AIDS

#include <cstddef>

#include "game/climbing/RacoonAnim.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/hazards/LavaController.hpp"
#include "game/models/Constants.hpp"
#include "game/savedata/SecurePlayerPrefs.hpp"
#include "platform/anim/Skeleton.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/MethodTable.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/Material.hpp"

namespace {

// The character's root: the parent of the run controller's character.
platform::GameObject* CharacterRoot(EnvironmentController& controller) {
    // Null when there is no character or it has no parent; both callers then leave the layers
    // alone.
    RacoonAnim* raccoon = controller.raccoonScript.Get();
    platform::Transform* parent = raccoon ? raccoon->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

}  // namespace

bool raccoonDebugger::UseDebugUpdate() const {
    return powerType != PowerUpType::ALL;
}

std::string_view raccoonDebugger::GetPowerUpType() const {
    switch (powerType) {
        case PowerUpType::MAGNET:
            return Constants::STORE_UPGRADE_MAGNET_ID;
        case PowerUpType::MULTI_GEAR:
            return Constants::STORE_UPGRADE_MULTI_COG_ID;
        case PowerUpType::SHIELD:
            return Constants::STORE_UPGRADE_PROTECTION_ID;
        case PowerUpType::SLOW_MOTION:
            return Constants::STORE_UPGRADE_SLOW_MO_ID;
        case PowerUpType::TELEPORT:
            return Constants::STORE_UPGRADE_TELEPORT_ID;
        // DOUBLE_ACORNS lands here, but so does ALL, so a caller has to ask UseDebugUpdate first
        // to tell a forced power-up from none.
        default:
            return Constants::STORE_UPGRADE_GOLD_ACORN_ID;
    }
}

int raccoonDebugger::GetNumberOfDebugMissions() const {
    return static_cast<int>(completeMissionsNumber);
}

void raccoonDebugger::CompleteMissions() {
    completeMissionsNumber = DebugCompleteMissions::TWO;
}

void raccoonDebugger::StartTest(int stageTest) {
    // Unlike the jump made in Start, this one also schedules the color reset for stages 3 and 4.
    Jump(stageTest, true);
}

// n counts from 1 while the lists count from 0. For n = 3 and a third threshold of 300, height and
// points become 299, the game stage becomes 2 and the kill floor is child 2 of "KillFloor". Stage
// 1 changes only height and points.
void raccoonDebugger::Jump(int n, bool resetColor) {
    EnvironmentController* controller = EnvironmentController::GetInstance();
    if (n < 1 || n > 4 || controller == nullptr) {
        return;
    }
    // Tested before anything is written, so a short threshold list leaves the run untouched.
    if (controller->stageMeters.size() < static_cast<std::size_t>(n)) {
        platform::Log::Warning("Debugger: no threshold for stage {}", n);
        return;
    }
    Game::animPoints = SafeFloat(controller->stageMeters[static_cast<std::size_t>(n - 1)] - 1.0f);
    if (n >= 2) {
        controller->AddToCurrentStageMetersIndex(n - 1);
    }
    Game::points = SafeFloat(Game::animPoints.GetValue());
    if (n >= 2) {
        Game::gameStage = static_cast<GameStage>(n - 1);
        platform::GameObject* floors = platform::GameObject::Find("KillFloor");
        // A missing floor only logs a warning; the height, points and stage set above stay
        // changed.
        if (floors == nullptr || floors->transform()->childCount() <= n - 1) {
            platform::Log::Warning("Debugger: the scene has no kill floor for stage {}", n);
        } else {
            platform::GameObject* next = floors->transform()->GetChild(n - 1)->gameObject();
            next->SetActive(true);
            if (auto* floor = next->GetComponent<LavaController>()) {
                controller->currentKillFloor = floor;
                floor->canMove = true;
                floor->speed = 0.0f;
            }
            // The first floor goes last, since the lookup of child n - 1 counts on it still being
            // in place.
            platform::Object::Destroy(floors->transform()->GetChild(0)->gameObject());
        }
    }
    if (resetColor && n >= 3) {
        // The method is given by name, so this string and its entry in Methods have to be renamed
        // together.
        Invoke("ResetRaccoonColor", 1.0f);
    }
}

void raccoonDebugger::ResetRaccoonColor() {
    EnvironmentController* controller = EnvironmentController::GetInstance();
    RacoonAnim* raccoon = controller ? controller->raccoonScript.Get() : nullptr;
    if (raccoon == nullptr) {
        return;
    }
    if (platform::SkeletonAnimation* animation = raccoon->skeletonAnimation.Get()) {
        if (animation->skeleton() != nullptr) {
            animation->skeleton()->SetColor(platform::Color::white());
        }
    }
    for (const auto& material : {raccoon->racoonMat, raccoon->tailMat}) {
        if (material) {
            material->SetFloat("_fire", 8.0f);
        }
    }
}

void raccoonDebugger::Start() {
    if (stage != GameStage::UNDERGROUND) {
        // The enum's number is used directly as n, so a value outside 1 to 4 leaves the run where
        // it was.
        Jump(static_cast<int>(stage), false);
    }
    EnvironmentController* controller = EnvironmentController::GetInstance();
    if (godMode && controller != nullptr) {
        if (platform::GameObject* root = CharacterRoot(*controller)) {
            root->SetLayer(kGodModeStartLayer);
        }
    }
    // Zero is a real score here and overwrites the stored one; a negative value skips the write.
    if (setHighScore >= 0.0f) {
        SecurePlayerPrefs::SetFloat(Constants::KEYS_HIGHSCORE, setHighScore, 0);
    }
}

void raccoonDebugger::Update() {
    EnvironmentController* controller = EnvironmentController::GetInstance();
    platform::GameObject* root = controller ? CharacterRoot(*controller) : nullptr;
    if (root == nullptr) {
        return;
    }
    // Writes the layer only when it differs from the wanted one. Switching godMode off during play
    // restores the usual layer only from kGodModeLayer, so a layer set by other code is not
    // overwritten.
    if (godMode && root->layer() != kGodModeLayer) {
        root->SetLayer(kGodModeLayer);
    } else if (!godMode && root->layer() == kGodModeLayer) {
        root->SetLayer(kCharacterLayer);
    }
}

const platform::MethodTable& raccoonDebugger::Methods() const {
    static const auto table = platform::MethodTable::Of<raccoonDebugger>(
        {{"CompleteMissions", &raccoonDebugger::CompleteMissions},
         {"StartTest", &raccoonDebugger::StartTest},
         {"ResetRaccoonColor", &raccoonDebugger::ResetRaccoonColor}});
    return table;
}

#endif
