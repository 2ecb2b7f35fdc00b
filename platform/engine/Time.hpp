#pragma once

namespace platform {

/// The frame clock. Real time is only what the frame loop hands to Scene::Tick; nothing reads a wall clock.
/// Game time is real time capped at maximumDeltaTime per frame and multiplied by timeScale.
/// All values are seconds unless stated otherwise.
class Time {
  public:
    /// Game seconds of this frame (fixedDeltaTime inside FixedUpdate).
    static float deltaTime();
    /// Real seconds of this frame, as given to Tick.
    static float unscaledDeltaTime();
    /// Game seconds since start (fixedTime inside FixedUpdate).
    static float time();
    /// Real seconds since start, as summed from Tick.
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float timeScale();
    /// Negative values are clamped to 0; 0 freezes game time and fixed steps.
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    /// The length of one fixed step (default 0.02). Values below 0.0001 are raised to it.
    static void SetFixedDeltaTime(float seconds);
    /// Game time at the start of the current (or last) fixed step.
    static float fixedTime();
    /// The most real time one frame may turn into game time (default 0.3333).
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    /// Frames begun since start; the first Tick is frame 1.
    static int frameCount();
    /// True while FixedUpdate and the physics step run.
    static bool inFixedTimeStep();

    /// Back to the start-up state (all clocks 0, scale 1, default steps). For tests and process start.
    static void Reset();

    /// Begins a frame of realDt real seconds (negative counts as 0). Called by the frame loop only.
    static void BeginFrame(float realDt);
    /// Enters or leaves a fixed step; entering advances fixedTime by one step.
    static void BeginFixedStep();
    static void EndFixedStep();
    /// True when another fixed step fits into the game time reached this frame.
    static bool FixedStepDue();
    /// Precise clocks for the scheduler, so long runs do not lose due times to float rounding.
    static double preciseTime();
    static double preciseRealtime();
};

}  // namespace platform
