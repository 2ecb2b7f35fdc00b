#include "app/GameApp.hpp"

#include "game/savedata/SecurePlayerPrefs.hpp"
#include "game/scenes/GameScene.hpp"
#include "game/scenes/Scenes.hpp"
#include "platform/config/DeploymentConfig.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/KeyValueStore.hpp"

#include <cstdio>
#include <exception>
#include <random>
#include <utility>

namespace app {

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {}

GameApp::~GameApp() {
    ShutDown();
}

void GameApp::StartUp() {
    const platform::DataFolder folder(options_.dataDir);
    const platform::DeploymentConfig config =
        platform::DeploymentConfig::Load(options_.config, folder.Path());
    SecurePlayerPrefs::setKeys(config.SecureKeys());
    platform::PlayerPrefs::Open(folder.PrefsPath());

    platform::Random::InitState(options_.seed ? *options_.seed : std::random_device{}());
    platform::Time::Reset();
    Scenes::Register();
    started_ = true;
    platform::SceneManager::LoadScene(GameScene::kName);
}

void GameApp::RunFrames(double seconds, float dt) {
    const auto frames = static_cast<long long>(seconds / dt + 0.5);
    for (long long i = 0; i < frames; ++i) {
        platform::SceneManager::Tick(dt);
    }
}

void GameApp::ShutDown() {
    if (!started_) {
        return;
    }
    started_ = false;
    platform::SceneManager::Reset();
    platform::PlayerPrefs::Close();
}

int GameApp::Run() {
    try {
        StartUp();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gorvane: %s\n", e.what());
        return 1;
    }
    const double seconds = options_.seconds.value_or(kDefaultHeadlessSeconds);
    RunFrames(seconds, kHeadlessFrameSeconds);
    ShutDown();
    return 0;
}

}  // namespace app
