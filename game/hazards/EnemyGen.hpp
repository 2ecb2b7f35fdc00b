#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/EventInstance.hpp"
#include "platform/audio/ParameterInstance.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Template.hpp"

/// The run's hazard scheduler. A routine waits for each stage's height and arms that stage's spawners;
/// every hazard kind then keeps itself alive as a chain of delayed calls by name, with delays that shrink
/// with the climb speed (and, underground, with the run's early progress). It also keeps the live counts
/// of air bubbles and birds and the stage ambience sounds the hazards drive by slot.
class EnemyGen : public platform::Component {
  public:
    /// Boulder and log sound slots.
    static constexpr int kSlots = 5;

    /// A delay range in seconds, both ends included.
    struct DelayRange {
        float min = 0.0f;
        float max = 0.0f;
    };

    // Templates (scene data).
    platform::Template lava;
    /// Exactly three boulders are drawn from (0, 1, 2).
    std::vector<platform::Template> rocks;
    platform::Template shark;
    platform::Template bubble;
    std::vector<platform::Template> logs;
    platform::Template plant;
    platform::Template bird;
    platform::Template wind;
    platform::Template ovniOb;
    platform::Template robot;
    /// Exactly three meteorites are drawn from.
    std::vector<platform::Template> meteorites;
    /// The live character's root; written by the rope system whenever it builds a character.
    platform::Ref<platform::GameObject> raccoon;
    bool meteoriteSpawned = false;
    float endDificultyMeters = 125.0f;
    /// Also the height of the underground phase.
    float startDificultyMeters = 10.0f;
    /// Stage thresholds 0 to 3 plus 15 m, set in the first frame.
    float underwaterStartMeters = 0.0f;
    float forestStartMeters = 0.0f;
    float skyStartMeters = 0.0f;
    float spaceStartMeters = 0.0f;
    /// Bases of the meteorite delay's bounds, seconds.
    float randIni = 15.0f;
    float randEnd = 25.0f;
    /// Seconds underwater with no live air bubble.
    float bubbleT = 0.0f;
    /// The air-bubbles ambience is fading out.
    bool outWater = false;
    /// Its fading volume: 1 at rest, down to 0.
    float outWaterCount = 1.0f;
    std::string fire = "event:/Gameplay/Enemies/FIRE";
    platform::EventInstance fireEv;
    platform::ParameterInstance panParam;
    platform::ParameterInstance onOffParam;
    std::string rock = "event:/Gameplay/Enemies/Rocks";
    std::array<platform::EventInstance, kSlots> rockEv;
    std::array<platform::ParameterInstance, kSlots> rockDistanceParam;
    std::array<platform::ParameterInstance, kSlots> rockImpactParam;
    /// Slot of the next boulder, 0 to 4 in turn.
    int rockNumber = 0;
    std::string log = "event:/Gameplay/Enemies/Logs";
    std::array<platform::EventInstance, kSlots> logEv;
    std::array<platform::ParameterInstance, kSlots> logDistanceParam;
    std::array<platform::ParameterInstance, kSlots> logImpactParam;
    int logNumber = 0;
    std::string bubbleSound = "event:/Gameplay/Enemies/Air Bubbles";
    platform::EventInstance bubbleEv;
    platform::ParameterInstance airParam;
    platform::ParameterInstance bubbleParam;
    platform::ParameterInstance volumeParam;
    /// Lane (-1, 0 or 1) of the last air bubble.
    int lastBubbleX = 0;
    /// Live air bubbles and birds; the hazards lower them when they go.
    int bubbleCount = 0;
    int birdCount = 0;
    /// Stage threshold 3 plus 550 m: where meteorites begin.
    float space2StartMeters = 0.0f;
    /// Hazards spawned in this scene, by kind ("rock", "lava", "shark", "bubble", ...).
    std::map<std::string, int> spawned;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const platform::MethodTable& Methods() const override;

    /// Throws std::logic_error naming what the scene data lacks: a template of every hazard kind, three
    /// boulders, three meteorites, a log, and four rising stage thresholds (the run controller's). The game
    /// scene calls it once it is wired, so a faulty scene fails as it is built, not halfway up a run.
    void CheckSceneData(const std::vector<float>& stageMeters) const;

    /// The hazard schedule, not started: the run controller starts it as a routine of this component.
    platform::Routine SpawnEnemy();
    /// Starts the schedule on this component (scene data calls it).
    void StartSpawn();
    /// Cancels the ten spawn chains; the meteorites and the delayed pool removals stay pending.
    void CancelAllInvokes();
    void EarlyUndergroundSound();

    // Spawns, reached by name. Each ends its chain when it fires in another stage.
    void spawnRock();
    void spawnLava();
    void spawnShark();
    void spawnBubble();
    void spawnLog();
    void spawnPlant();
    void spawnBird();
    void spawnWind();
    void spawnOvni();
    void spawnRobot();
    void spawnMeteorite();
    void WaitForMeteorite();

    // Re-arms.
    void InvokeNewRock();
    void InvokeNewLava();
    void InvokeNewShark();
    void InvokeNewBubble();
    void InvokeNewLog();
    void InvokeNewPlant();
    void InvokeNewBird(bool maxBirds);
    void InvokeNewWind();
    void InvokeNewOvni();
    void InvokeNewRobot();
    /// Replaces the pending air bubble by one due in 0.25 to 0.5 s.
    void spawnExtraBubble();

    // The delay ranges, for progress p and speed factor q (both clamped inside L).
    static DelayRange RockDelay(float p, float q);
    static DelayRange LavaDelay(float p);
    static DelayRange SharkDelay(float q);
    /// floorHeight: the kill floor's height, none without a floor.
    static DelayRange BubbleDelay(std::optional<float> floorHeight, float q);
    static DelayRange LogDelay(float q);
    static DelayRange BirdDelay(bool maxBirds, float q);
    /// d: meters above the meteorites' threshold. The lower bound stops at 1 s and the upper bound never
    /// falls below the lower one.
    DelayRange MeteoriteDelay(float d) const;
    // The phases' first delays.
    static DelayRange FirstSharkDelay(float q);
    static DelayRange FirstLogDelay(float q);
    static DelayRange FirstBirdDelay(float q);

    // Sound slots; i is 0 to 4.
    void StartPlayRockSound(int i);
    void SetRockDistanceSoundParam(int i, float value);
    void SetRockImpactSoundParam(int i, float value);
    void StartPlayLogSound(int i);
    void SetLogDistanceSoundParam(int i, float value);
    void SetLogImpactSoundParam(int i, float value);
    void PlayLavaSound();
    void StopLavaSound();
    void SetBubbleSoundParam(float value);
    void ResetBubbleSoundParam();
    void SetBubbleAirSoundParam(float value);
    void AddUndergroundSounds();
    void RemoveUndergroundSounds();
    void AddUnderwaterSounds();
    void RemoveUnderwaterSounds();
    void AddForestSounds();
    void RemoveForestSounds();

    /// The speed factor q and the progress factor p (not clamped) of now.
    static float SpeedFactor();
    float Progress() const;
    /// The active kill floor's height (its local y), or none without one. Read afresh at every use, since
    /// the floors hand over from stage to stage.
    std::optional<float> KillFloorHeight() const;

  private:
    static float Draw(DelayRange range);
    static void CheckSlot(int i);
    bool PhasePasses(int phase);
    void RunPhase(int phase);
    platform::GameObject* Spawn(const char* kind, const platform::Template& original,
                                platform::Vector3 position, platform::Quaternion rotation = {});

    bool thresholdsSet_ = false;
};
