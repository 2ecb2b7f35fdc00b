#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/DebugAids.hpp"
#include "platform/audio/EventInstance.hpp"
#include "platform/audio/ParameterInstance.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Template.hpp"

class CogGen;
class raccoonDebugger;
class ScoreController;

/// The power-up manager of the game scene. Once gear spawning has started it drops capsules from the top
/// of the screen at random intervals; the character that opens one takes its power, and at most one power
/// runs at a time, for a duration that follows that power's upgrade level. It applies and removes each
/// power's effects (character, gear field, kill floor, acorn tally, time scale), shows the power's name in
/// the banner (its object's first child) and drives the power sound and the slow-motion mix snapshot.
/// The run controller reaches it as `EnvironmentController.powerUpGen`.
class PowerUpsGen : public platform::Component {
  public:
    /// Where capsules appear and the seconds before the first one.
    static constexpr float kDropY = 6.0f;
    static constexpr float kDropHalfWidth = 2.0f;
    static constexpr float kFirstDropMin = 8.0f;
    static constexpr float kFirstDropMax = 26.0f;
    /// The next drop comes between these seconds, less the drop-more upgrade's value.
    static constexpr float kNextDropMin = 10.0f;
    static constexpr float kNextDropBase = 100.0f;
    /// The slow-motion blend moves this much per game second; full slow motion halves the time scale and
    /// the physics step.
    static constexpr float kSlowRampRate = 0.5f;
    static constexpr float kNormalStep = 0.02f;
    static constexpr float kSlowStep = 0.01f;
    static constexpr float kSlowScale = 0.5f;
    /// The character template's particle children that two powers switch on.
    static constexpr std::string_view kGoldAcornSparks = "GoldAcorns";
    static constexpr std::string_view kTeleportGlow = "TeleportGlow";

    platform::Ref<ScoreController> scoreCtrl;
    /// True while the shield power runs; the boulder and meteor fragments read it.
    static bool isShieldActive;
    /// True while the magnet power runs.
    static bool isMagnetActive;
    platform::Template shield;
    platform::Template coinCatcher;
    platform::Template slowEffect;
    platform::Template multiEffect;
    platform::Template magnetEffect;
    /// Parent of the teleport bolts; each child carries a teleportElectricity.
    platform::Ref<platform::GameObject> teleportElectricity;
    /// The falling capsule.
    platform::Template PowerUpPrefab;
    /// Id of the running power; empty when none.
    std::string activePowerUp;
    /// The drop pool, in catalogue order.
    std::vector<std::string> activePowerUps;
    /// For each power, its effect objects while it runs.
    std::map<std::string, std::vector<platform::Ref<platform::GameObject>>> spawnedPowerUps;
    platform::Ref<CogGen> cogGen;
#if GORVANE_DEBUG_AIDS
    /// The developer's debugger, when the scene has one: it can force the power every capsule carries.
    platform::Ref<raccoonDebugger> debugScript;
#endif
    /// Drops have been started in this scene; the gear field reads it.
    bool Started = false;
    /// Slow motion is wanted: the ramp moves toward full slow motion.
    bool slowDown = false;
    bool magnetCanSound = true;
    /// The slow-motion blend: 0 normal time, 1 full slow motion.
    float slowDownMultiplier = 0.0f;
    /// The power banner: the first child of this object.
    platform::Ref<platform::GameObject> title;
    std::string slowMotionSnapshot = "snapshot:/SlowMotion";
    platform::EventInstance slowMotionSnapshotEv;
    platform::ParameterInstance slowMotionParam;
    std::string powerSound = "event:/Gameplay/PowerUp/PowerUp";
    platform::EventInstance powerSoundEv;
    platform::ParameterInstance powerupParam;
    platform::ParameterInstance lightParam;
    platform::PlaybackState playState = platform::PlaybackState::Stopped;
    /// Powers taken in this scene, by kind ("PROTECTION", "MAGNET", ...), a pick-up of the running one
    /// included; the run report reads it.
    std::map<std::string, int> taken;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    const platform::MethodTable& Methods() const override;

    /// Builds the drop pool from the economy's "Upgrades" category and hides the banner. Step of the
    /// economy-ready set-up, on every load.
    void Setup();
    /// Throws std::logic_error naming the effect templates or the teleport bolts the scene data lacks; the
    /// game scene calls it once it is wired.
    void CheckSceneData() const;
    /// Starts the drops: the first capsule comes 8 to 26 s later. The gear field calls it once per scene.
    void StartPowerUps();
    /// One drop, and the next one scheduled; runs only as a delayed call.
    void SpawnPowerUp();
    /// Takes a power for the character whose root is raccoonTransform. The running power taken again
    /// restarts its timer; another one ends the running power first.
    void usePowerUp(const std::string& powerUpId, platform::Transform* raccoonTransform);
    /// Ends the given power's effects and clears the running power.
    void StopPower(const std::string& powerUpId);
    /// Ends the running power, if any (its timer, and the character's death).
    void EndPowerUp();
    /// Restarts the running power's timer with its full duration.
    void UpdateTimeout();
    void ShieldHitSound();
    void ResetLightParam();
    void TeleportSound();
    void ResetTeleportParam();
    void CoinCatchSound();
    void ResetCoinCatchParam();

    /// The kind a power id is reported under: the id without its store prefix.
    static std::string KindOf(std::string_view powerUpId);
    /// The powers' flags and the physics step back to rest; a new scene starts from there.
    static void ResetStatics();

  private:
    /// Seconds the power lasts at its current upgrade level.
    float Duration(const std::string& powerUpId) const;
    void StartPower(const std::string& powerUpId, platform::Transform* root);
    void ShowTitle(const std::string& powerUpId);
    void SetPowerParam(float value);
    void SetSnapshot(float value);
    /// Switches the emission of a character particle child on or off.
    static void Emit(platform::GameObject* object, bool on);
};
