#pragma once

#include "game/core/OptionsManager.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/services/AdHandler.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/input/Device.hpp"
#include "platform/services/AdMediation.hpp"
#include "platform/services/Economy.hpp"
#include "platform/services/GamesService.hpp"
#include "tests/game/savedata/TempPrefs.hpp"

#include <memory>

// TempPrefs plus a game scene holding the saved-data object, loaded as many times as a test needs.
class SaveDataScene : public TempPrefs {
  protected:
    void TearDown() override {
        scene.reset();
        // The first frame of a load starts the economy in this test's folder.
        platform::Economy::Shutdown();
        // ... and the games service, which keeps its file there too.
        platform::GamesService::Shutdown();
        platform::AdMediation::Shutdown();
        SocialHelper::ResetForNewProcess();
        AdHandler::ResetForNewProcess();
        platform::Device::Reset();
        TempPrefs::TearDown();
    }

    // A new load of the game scene: its creation step runs inside this call.
    PersistentDataManager& Load() {
        scene.reset();
        scene = std::make_unique<platform::Scene>("Game");
        platform::GameObject* object = scene->CreateGameObject("PersistentData");
        PersistentDataManager* data = object->AddComponent<PersistentDataManager>();
        object->AddComponent<OptionsManager>();
        return *data;
    }

    // A load followed by its first frame and, when that frame started the economy, the economy's ready
    // event: the load is set up.
    PersistentDataManager& LoadAndRunFirstFrame() {
        PersistentDataManager& data = Load();
        scene->Tick(1.0f / 60.0f);
        if (!data.storeSetUp()) {
            platform::Economy::Update();
        }
        return data;
    }

    std::unique_ptr<platform::Scene> scene;
};
