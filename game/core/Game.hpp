#pragma once

#include "game/core/SafeFloat.hpp"
#include "game/models/GameStage.hpp"

/// The run's shared state. Static, so it outlives reloads of the game scene; only the code paths that
/// own a member reset it.
class Game {
  public:
    Game() = delete;

    /// Target height of the run in meters.
    static SafeFloat points;
    /// Displayed height in meters, eased toward `points`; everything that scrolls reads this one.
    static SafeFloat animPoints;
    /// Displayed height at the last stage change.
    static float changePoints;
    static bool canTeleport;
    static bool headStart;
    static bool canPause;
    static bool inGame;
    static bool slowMotion;
    /// Half the displayed meters per second (the tally smooths half the height).
    static float currentVelocity;
    /// Speed that counts as full speed.
    static float maxVelocity;
    /// Scroll factor per displayed meter, times each object's own parallax factor.
    static float baseParallaxMulti;
    static bool inTutorial;
    static GameStage gameStage;

    /// Every game-side static back to its value at the start of a process (a new start of the app; tests):
    /// these members, the next load's mode, the measured screen, the new-best flag and the report and
    /// analytics logs. The platform's statics have platform::ResetProcessState, called next to this one.
    static void ResetForNewProcess();

    /// Advances the stage by one (space stays space), with the stage's ambience, achievements and gift
    /// chance.
    static void NextStage();
};
