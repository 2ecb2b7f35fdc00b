#pragma once

#include "game/core/DebugAids.hpp"

#if GORVANE_DEBUG_AIDS

#include <cstdint>
#include <string_view>

#include "game/models/GameStage.hpp"
#include "platform/engine/Component.hpp"

/// The developer's scene debugger: starts a run near a chosen stage, keeps the character on a layer of its
/// own (god mode), forces the power-up every capsule carries, makes the game-over step take the active
/// level-1 mission as completed, and can overwrite the stored best height. Debug builds only: the run
/// controller and the power-up dropper consult it only when the scene has one.
class raccoonDebugger : public platform::Component {
  public:
    enum class DebugCompleteMissions : std::int32_t { NONE = 0, ONE = 1, TWO = 2, THREE = 3 };
    enum class PowerUpType : std::int32_t {
        DOUBLE_ACORNS = 0,
        MAGNET = 1,
        MULTI_GEAR = 2,
        SHIELD = 3,
        SLOW_MOTION = 4,
        TELEPORT = 5,
        ALL = 6,
    };

    /// Layers of the character's root: its usual one and god mode's.
    static constexpr int kCharacterLayer = 8;
    static constexpr int kGodModeLayer = 24;
    /// The layer the first frame puts a god-mode character on; the next frames move it to kGodModeLayer.
    static constexpr int kGodModeStartLayer = 15;

    /// The stage near which a run starts; UNDERGROUND starts as usual (scene data).
    GameStage stage = GameStage::UNDERGROUND;
    bool godMode = false;
    DebugCompleteMissions completeMissionsNumber = DebugCompleteMissions::NONE;
    /// The power-up every capsule carries; ALL forces nothing.
    PowerUpType powerType = PowerUpType::ALL;
    /// 0 or more overwrites the stored best height at the scene's start; -1 leaves it.
    float setHighScore = -1.0f;

    /// True unless powerType is ALL.
    bool UseDebugUpdate() const;
    /// The store id of the forced power-up.
    std::string_view GetPowerUpType() const;
    int GetNumberOfDebugMissions() const;
    void CompleteMissions();
    /// Jumps the run to one meter below stage stageTest's threshold (1 to 4; other values do nothing).
    void StartTest(int stageTest);
    void ResetRaccoonColor();

    void Start() override;
    void Update() override;
    const platform::MethodTable& Methods() const override;

  private:
    void Jump(int n, bool resetColor);
};

#endif
