#pragma once

#include "app/CommandLine.hpp"

namespace app {

/// One run of the game process: start-up of the data folder, deployment settings, saved data and the
/// platform, the scene list, then the frame loop until the time is up or the player quits.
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
    /// After StartUp: the frame loop until the time is up, the player quits or SIGINT or SIGTERM
    /// arrives, then the report and ShutDown. A frame that throws is logged and reported on stderr,
    /// the stores are closed and the code is non-zero. Returns the process exit code.
    int Play();

    /// Start-up only (no frames): data folder, config, keys, preference store, platform, scenes and the
    /// first scene. Throws std::runtime_error with a message for the player when something cannot be used.
    void StartUp();
    /// Runs frames of `dt` seconds each until `seconds` of them have passed or a quit is asked for.
    void RunFrames(double seconds, float dt);
    /// Runs frames paced by the real clock at the target frame rate, until the window closes or the
    /// optional time is up.
    void RunWindow();
    /// Closes the preference store, the platform and every scene.
    void ShutDown();

  private:
    // Writes the screen to the screenshot folder when a new second of frames has begun.
    void MaybeCapture(double secondsSoFar);
    // Ticks the scenes once, then now and then lets the pictures nothing shows any more go.
    static void Tick(float dt);
    // True when the frame loops should stop: a quit asked for, or a stop signal.
    static bool Stopping();
    // Logs an error no one can go on from, closes everything and gives the exit code.
    int Fail(const char* message);

    AppOptions options_;
    bool started_ = false;
    long long nextCaptureSecond_ = 0;
};

}  // namespace app
