// Time from launching the real executable to the first frame of the game scene, with a cold and a warm
// picture cache. Each iteration starts `gorvane --headless` as a child process on a fresh data folder and
// its own XDG_CACHE_HOME, and runs it just past the loader (the headless loader plays its animation at a
// fixed 60 frames per second, then the game scene is built and shows its first frame); the time is from
// the spawn to the child's exit, so it also holds the short shutdown.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/scenes/LoaderScene.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path Executable() {
    const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path game = here / "gorvane";
    if (!fs::exists(game)) {
        throw std::runtime_error("StartUpBench: no gorvane next to the benchmark in " + here.string());
    }
    return game;
}

fs::path FreshFolder(const char* what) {
    const fs::path folder = fs::temp_directory_path() / (std::string("gorvane-startup-") + what + "-" +
                                                         std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    return folder;
}

// Seconds of game time until a few frames into the game scene.
std::string SecondsToGameScene() {
    return std::to_string(LoaderScene::kLoadingSeconds + 3.0f / 60.0f);
}

// Runs the game once and returns the wall time of the run in seconds.
double RunOnce(const fs::path& cacheHome) {
    const fs::path data = FreshFolder("data");
    const std::string game = Executable().string();
    const std::string seconds = SecondsToGameScene();
    const std::string dataDir = data.string();
    std::vector<char*> argv = {const_cast<char*>(game.c_str()),
                               const_cast<char*>("--headless"),
                               const_cast<char*>("--seconds"),
                               const_cast<char*>(seconds.c_str()),
                               const_cast<char*>("--seed"),
                               const_cast<char*>("1"),
                               const_cast<char*>("--data-dir"),
                               const_cast<char*>(dataDir.c_str()),
                               nullptr};
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::string(*e).rfind("XDG_CACHE_HOME=", 0) != 0) {
            environment.emplace_back(*e);
        }
    }
    environment.push_back("XDG_CACHE_HOME=" + cacheHome.string());
    std::vector<char*> envp;
    for (std::string& e : environment) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, game.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw std::runtime_error("StartUpBench: cannot start " + game);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fs::remove_all(data);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("StartUpBench: the game failed");
    }
    return elapsed;
}

// The game is built beside the benchmarks; without it there is nothing to time.
bool HaveGame(benchmark::State& state) {
    try {
        Executable();
        return true;
    } catch (const std::runtime_error& e) {
        state.SkipWithError(e.what());
        return false;
    }
}

void BM_StartToGameSceneColdCache(benchmark::State& state) {
    if (!HaveGame(state)) {
        return;
    }
    for (auto _ : state) {
        const fs::path cache = FreshFolder("cache");
        state.SetIterationTime(RunOnce(cache));
        fs::remove_all(cache);
    }
}

void BM_StartToGameSceneWarmCache(benchmark::State& state) {
    if (!HaveGame(state)) {
        return;
    }
    const fs::path cache = FreshFolder("cache");
    RunOnce(cache);  // fills the cache
    for (auto _ : state) {
        state.SetIterationTime(RunOnce(cache));
    }
    fs::remove_all(cache);
}

}  // namespace

BENCHMARK(BM_StartToGameSceneColdCache)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_StartToGameSceneWarmCache)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);
