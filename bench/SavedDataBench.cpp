// Cost of the saved-data start-up that runs at every load of the game scene: the first launch builds and
// stores everything, a later load reads and verifies it.
#include "game/core/OptionsManager.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/savedata/SecurePlayerPrefs.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/storage/KeyValueStore.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

class BenchPrefs {
  public:
    BenchPrefs() {
        folder_ = fs::temp_directory_path() / ("gorvane-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder_);
        platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
        platform::PlayerPrefs::Open(folder_ / "prefs.sqlite");
        SecurePlayerPrefs::setKeys({"bench-0", "bench-1", "bench-2", "bench-3", "bench-4"});
    }
    ~BenchPrefs() {
        platform::PlayerPrefs::Close();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

  private:
    fs::path folder_;
};

// One load of the game scene's saved-data object and its first frame.
void LoadSavedData() {
    platform::Scene scene("Game");
    platform::GameObject* object = scene.CreateGameObject("PersistentData");
    object->AddComponent<PersistentDataManager>();
    object->AddComponent<OptionsManager>();
    scene.Tick(1.0f / 60.0f);
}

void BM_FirstLaunch(benchmark::State& state) {
    BenchPrefs prefs;
    for (auto _ : state) {
        platform::PlayerPrefs::DeleteAll();
        LoadSavedData();
    }
}
BENCHMARK(BM_FirstLaunch)->Unit(benchmark::kMillisecond);

void BM_LaterLoad(benchmark::State& state) {
    BenchPrefs prefs;
    LoadSavedData();
    for (auto _ : state) {
        LoadSavedData();
    }
}
BENCHMARK(BM_LaterLoad)->Unit(benchmark::kMillisecond);

}  // namespace
