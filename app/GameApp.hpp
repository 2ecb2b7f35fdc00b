#pragma once

#include "app/CommandLine.hpp"

#include <string>

namespace app {

/// One run of the game process: start-up of the data folder, deployment settings and saved data,
/// the scene list, then the frame loop until the time is up or the player quits.
class GameApp {
  public:
    static constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
    static constexpr double kDefaultHeadlessSeconds = 10.0;

    explicit GameApp(AppOptions options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    /// Runs the game; returns the process exit code. Start-up failures are reported on stderr.
    int Run();

    /// Start-up only (no frames): data folder, config, keys, preference store, scenes, first scene.
    /// Throws std::runtime_error with a message for the player when something cannot be used.
    void StartUp();
    /// Runs frames of `dt` seconds each until `seconds` of them have passed or a quit is asked for.
    void RunFrames(double seconds, float dt);
    /// Closes the preference store and unloads every scene.
    void ShutDown();

  private:
    AppOptions options_;
    bool started_ = false;
};

}  // namespace app
