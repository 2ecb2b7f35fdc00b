/*
 * Schedules the hazards of a run and owns their shared sound instances. A coroutine waits for five
 * height thresholds in turn, and each one starts the chains of its stage. A chain is a delayed
 * call to a spawner, which makes a hazard and draws the delay to the next; most spawners re-arm
 * themselves, while the UFO and satellite ones do not. A spawner called outside its stage returns
 * without re-arming, which ends its chain. Delays depend on climbed height, speed and the kill
 * floor. Sound instances are made before the chains that use them and freed some time after their
 * stage.
 */
#include "game/hazards/EnemyGen.hpp"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "game/climbing/RacoonAnim.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/hazards/LavaController.hpp"
#include "game/hazards/Log.hpp"
#include "game/hazards/lavaEnemie.hpp"
#include "game/hazards/meatPlant.hpp"
#include "game/hazards/meteorite.hpp"
#include "game/hazards/ovni.hpp"
#include "game/hazards/rock.hpp"
#include "game/hazards/satelliteDebris.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/WaitInstruction.hpp"
#include "platform/physics/Rigidbody2D.hpp"

using platform::Mathf;
using platform::Random;
using platform::Vector3;

namespace {

// Must match the threshold list in PhasePasses and the cases in RunPhase.
constexpr int kPhaseCount = 5;
// Each stage opens with this many meters free of new hazards.
constexpr float kStageGrace = 15.0f;
// Added to the same stage threshold as the 15 m grace, so meteorites begin 535 m above the first
// space hazards.
constexpr float kMeteoriteGrace = 550.0f;
// Time under water without a bubble before an extra one is ordered.
constexpr float kExtraBubbleSeconds = 5.0f;
// How long a bubble cue holds its value before it falls back to 0.
constexpr float kCueSeconds = 0.05f;
// Seconds a finished stage keeps its sound instances, for hazards that are still around.
constexpr float kPoolLinger = 5.0f;
// Half the width of the play field for spawning: a lane of -1, 0 or 1 times this gives x = -1.8, 0
// or 1.8, and falling hazards start anywhere between the two ends.
constexpr float kEdgeX = 1.8f;
constexpr float kDropY = 6.15f;
constexpr float kMeteoriteMinDelay = 1.0f;

float L(float a, float b, float t) {
    return Mathf::Lerp(a, b, t);
}

// Emptying the handle matters as much as the release: the Add...Sounds methods create an instance
// only where the handle is not valid. An empty handle is left alone, so freeing twice does no
// harm.
void Free(platform::EventInstance& instance, platform::StopMode mode) {
    if (instance.IsValid()) {
        instance.Stop(mode);
        instance.Release();
    }
    instance = {};
}

// The active kill floor, read through a Ref so a floor destroyed at a hand-over reads as none. Before the
// run's first floor has registered itself, the scene's first floor stands in.
const platform::Transform* ActiveKillFloor(const EnvironmentController& env) {
    if (const LavaController* floor = env.currentKillFloor.Get()) {
        return floor->transform();
    }
    return env.lava ? env.lava->transform() : nullptr;
}

}  // namespace

// Invoke and CancelInvoke name their targets by string, so each name used with them in this code
// must be listed here. InvokeNewBird takes an argument and is called directly.
const platform::MethodTable& EnemyGen::Methods() const {
    using C = EnemyGen;
    static const auto table = platform::MethodTable::Of<C>({
        {"SpawnEnemy", &C::SpawnEnemy},
        {"StartSpawn", &C::StartSpawn},
        {"CancelAllInvokes", &C::CancelAllInvokes},
        {"EarlyUndergroundSound", &C::EarlyUndergroundSound},
        {"spawnRock", &C::spawnRock},
        {"spawnLava", &C::spawnLava},
        {"spawnShark", &C::spawnShark},
        {"spawnBubble", &C::spawnBubble},
        {"spawnLog", &C::spawnLog},
        {"spawnPlant", &C::spawnPlant},
        {"spawnBird", &C::spawnBird},
        {"spawnWind", &C::spawnWind},
        {"spawnOvni", &C::spawnOvni},
        {"spawnRobot", &C::spawnRobot},
        {"spawnMeteorite", &C::spawnMeteorite},
        {"WaitForMeteorite", &C::WaitForMeteorite},
        {"InvokeNewRock", &C::InvokeNewRock},
        {"InvokeNewLava", &C::InvokeNewLava},
        {"InvokeNewShark", &C::InvokeNewShark},
        {"InvokeNewBubble", &C::InvokeNewBubble},
        {"InvokeNewLog", &C::InvokeNewLog},
        {"InvokeNewPlant", &C::InvokeNewPlant},
        {"InvokeNewWind", &C::InvokeNewWind},
        {"InvokeNewOvni", &C::InvokeNewOvni},
        {"InvokeNewRobot", &C::InvokeNewRobot},
        {"spawnExtraBubble", &C::spawnExtraBubble},
        {"PlayLavaSound", &C::PlayLavaSound},
        {"StopLavaSound", &C::StopLavaSound},
        {"SetBubbleSoundParam", &C::SetBubbleSoundParam},
        {"ResetBubbleSoundParam", &C::ResetBubbleSoundParam},
        {"SetBubbleAirSoundParam", &C::SetBubbleAirSoundParam},
        {"AddUndergroundSounds", &C::AddUndergroundSounds},
        {"RemoveUndergroundSounds", &C::RemoveUndergroundSounds},
        {"AddUnderwaterSounds", &C::AddUnderwaterSounds},
        {"RemoveUnderwaterSounds", &C::RemoveUnderwaterSounds},
        {"AddForestSounds", &C::AddForestSounds},
        {"RemoveForestSounds", &C::RemoveForestSounds},
    });
    return table;
}

// ---- Thresholds and factors -------------------------------------------------------------------------

void EnemyGen::Start() {
    // PhasePasses may already have called this before the first frame, and the thresholds are
    // worked out once.
    if (thresholdsSet_) {
        return;
    }
    EnvironmentController* env = EnvironmentController::GetInstance();
    if (env == nullptr) {
        // Without a run controller there are no stages to read; the schedule keeps its scene values.
        platform::Log::Warning("EnemyGen: no run controller, the stage thresholds stay as set");
        thresholdsSet_ = true;
        return;
    }
    const std::vector<float>& stages = env->stageMeters;
    // All four stages are read by index below, so a short list stops here with its size in the
    // message.
    if (stages.size() < 4) {
        throw std::logic_error("EnemyGen: the run controller needs four stage thresholds, it has " +
                               std::to_string(stages.size()));
    }
    // A stage that begins at 100 m gets its first new hazards at 115 m.
    underwaterStartMeters = stages[0] + kStageGrace;
    forestStartMeters = stages[1] + kStageGrace;
    skyStartMeters = stages[2] + kStageGrace;
    spaceStartMeters = stages[3] + kStageGrace;
    space2StartMeters = stages[3] + kMeteoriteGrace;
    thresholdsSet_ = true;
}

// Share of top speed, used as q by the delay formulas: 0 at a standstill, 1 at maxVelocity.
float EnemyGen::SpeedFactor() {
    return Game::currentVelocity / Game::maxVelocity;
}

// Share of the difficulty climb: 0 at startDificultyMeters, 0.5 halfway, 1 at endDificultyMeters.
// It is not clamped here, so heights outside that span give values below 0 or above 1. The two
// heights must differ.
float EnemyGen::Progress() const {
    return (Game::animPoints.GetValue() - startDificultyMeters) / (endDificultyMeters - startDificultyMeters);
}

// Empty when there is no run controller or no floor. Callers treat that differently: the geyser
// and plant spawners skip their hazard, while the bubble delay falls back to its speed range.
std::optional<float> EnemyGen::KillFloorHeight() const {
    EnvironmentController* env = EnvironmentController::GetInstance();
    if (env == nullptr) {
        return std::nullopt;
    }
    const platform::Transform* floor = ActiveKillFloor(*env);
    if (floor == nullptr) {
        return std::nullopt;
    }
    return floor->localPosition.y;
}

float EnemyGen::Draw(DelayRange range) {
    return Random::Range(range.min, range.max);
}

// The smaller of climb progress and speed sets the pace, so boulders come fast only when both are
// high. With p = 0.5 and q = 0.8 the delay is 3 to 5.5 s; with p = 0.8 and q = 0.5 the second row
// gives 2.25 to 3.75 s.
EnemyGen::DelayRange EnemyGen::RockDelay(float p, float q) {
    if (p < q) {
        return {L(4.0f, 2.0f, p), L(7.0f, 4.0f, p)};
    }
    return {L(3.0f, 1.5f, q), L(5.0f, 2.5f, q)};
}

// Follows the climb alone: halfway through the difficulty span the delay is 7.5 to 11.5 s.
EnemyGen::DelayRange EnemyGen::LavaDelay(float p) {
    return {L(10.0f, 5.0f, p), L(15.0f, 8.0f, p)};
}

// At half speed the delay is 3.5 to 7 s.
EnemyGen::DelayRange EnemyGen::SharkDelay(float q) {
    return {L(5.0f, 2.0f, q), L(10.0f, 4.0f, q)};
}

// A kill floor at -6 or higher brings air every 2 to 5 s whatever the speed. With a lower floor,
// or none, speed decides: 4 to 7 s at half speed.
EnemyGen::DelayRange EnemyGen::BubbleDelay(std::optional<float> floorHeight, float q) {
    if (floorHeight.has_value() && *floorHeight >= -6.0f) {
        return {2.0f, 5.0f};
    }
    return {L(5.0f, 3.0f, q), L(8.0f, 6.0f, q)};
}

EnemyGen::DelayRange EnemyGen::LogDelay(float q) {
    return {L(4.0f, 2.0f, q), L(8.0f, 4.0f, q)};
}

// With the sky full the delay is exactly one second, a short retry until a place is free.
// Otherwise full speed gives 1 to 2 s.
EnemyGen::DelayRange EnemyGen::BirdDelay(bool maxBirds, float q) {
    if (maxBirds) {
        return {1.0f, 1.0f};
    }
    return {L(4.0f, 1.0f, q), L(8.0f, 2.0f, q)};
}

// The distance d is in meters above space2StartMeters. With a randIni of 3 and a randEnd of 6, d =
// 100 gives 1.4 to 3.8 s, and from d = 125 the lower bound stays at 1 s.
EnemyGen::DelayRange EnemyGen::MeteoriteDelay(float d) const {
    // Both bounds shrink deep in space; the upper one faster, so it is held at the lower one, which never
    // falls below a second: the meteorites keep a cadence instead of arriving every frame.
    const float lower = std::max(kMeteoriteMinDelay, randIni - 0.016f * d);
    return {lower, std::max(lower, randEnd - 0.022f * d)};
}

// The first shark leaves more time than later ones: 4 to 12 s at full speed, against 2 to 4 s from
// SharkDelay.
EnemyGen::DelayRange EnemyGen::FirstSharkDelay(float q) {
    return {L(8.0f, 4.0f, q), L(18.0f, 12.0f, q)};
}

EnemyGen::DelayRange EnemyGen::FirstLogDelay(float q) {
    return {L(5.0f, 2.5f, q), L(10.0f, 5.0f, q)};
}

// At full speed the first bird takes 2.5 to 5 s, where later ones take 1 to 2 s.
EnemyGen::DelayRange EnemyGen::FirstBirdDelay(float q) {
    return {L(8.0f, 2.5f, q), L(15.0f, 5.0f, q)};
}

// ---- The schedule -----------------------------------------------------------------------------------

platform::Routine EnemyGen::SpawnEnemy() {
    int phase = 0;
    // Phases run in order and once each; the routine ends after the last.
    while (phase < kPhaseCount) {
        if (PhasePasses(phase)) {
            RunPhase(phase);
            ++phase;
            // Tests the next phase in the same frame. If a head start ends above several
            // thresholds, all the phases passed are run at once, and the spawners of stages
            // already left drop out through their own stage check.
            continue;
        }
        co_await platform::NextFrame();
    }
}

// Every call starts a routine of its own at phase 0, so a second call in the same run would set up
// each phase again.
void EnemyGen::StartSpawn() {
    StartCoroutine(SpawnEnemy());
}

bool EnemyGen::PhasePasses(int phase) {
    if (!thresholdsSet_) {
        // Started before our first frame: the thresholds must be in place before any phase is tested.
        Start();
    }
    // Holds the schedule without losing a phase: thresholds passed in the meantime are met on the
    // first test afterwards.
    if (Game::headStart || Game::inTutorial) {
        return false;
    }
    // Listed in the order of the cases in RunPhase.
    const float thresholds[kPhaseCount] = {startDificultyMeters, underwaterStartMeters, forestStartMeters,
                                           skyStartMeters, spaceStartMeters};
    return Game::animPoints.GetValue() >= thresholds[phase];
}

void EnemyGen::RunPhase(int phase) {
    const float q = SpeedFactor();
    switch (phase) {
        case 0:
            // The instances must exist before the first geyser or boulder, because spawnLava
            // writes to the parameters fetched here.
            AddUndergroundSounds();
            InvokeNewLava();
            InvokeNewRock();
            break;
        case 1:
            // Old sounds outlive the phase change by the linger time, while the new stage's sounds
            // are ready at once.
            Invoke("RemoveUndergroundSounds", kPoolLinger);
            AddUnderwaterSounds();
            Invoke("spawnShark", Draw(FirstSharkDelay(q)));
            // The first bubble comes within 1.5 s, well before the first shark, which takes at
            // least 4 s at speeds up to the maximum.
            Invoke("spawnBubble", Random::Range(0.25f, 1.5f));
            break;
        case 2:
            // Starts the fade of the underwater sound, which Update then carries out frame by
            // frame.
            if (outWaterCount > 0.0f) {
                outWater = true;
            }
            AddForestSounds();
            // An integer draw without its upper end: a whole number of seconds from 6 to 11.
            Invoke("spawnPlant", static_cast<float>(Random::Range(6, 12)));
            Invoke("spawnLog", Draw(FirstLogDelay(q)));
            break;
        case 3:
            Invoke("RemoveForestSounds", kPoolLinger);
            Invoke("spawnBird", Draw(FirstBirdDelay(q)));
            Invoke("spawnWind", Random::Range(8.0f, 20.0f));
            break;
        default:
            // The UFO and the satellite come straight away, provided the stage is already SPACE,
            // while meteorites wait for their greater height.
            spawnOvni();
            spawnRobot();
            WaitForMeteorite();
            break;
    }
}

void EnemyGen::CancelAllInvokes() {
    // The delayed sound removals are not in this list and stay armed. A cancelled chain does not
    // resume by itself, since its re-arm sits in the spawner that no longer runs.
    for (const char* name : {"spawnRock", "spawnLava", "spawnShark", "spawnBubble", "spawnPlant", "spawnLog",
                             "spawnBird", "spawnWind", "spawnOvni", "spawnRobot"}) {
        CancelInvoke(name);
    }
}

void EnemyGen::EarlyUndergroundSound() {
    AddUndergroundSounds();
}

// ---- Spawners ---------------------------------------------------------------------------------------

void EnemyGen::CheckSceneData(const std::vector<float>& stageMeters) const {
    // Gaps are gathered first and thrown together, so one error names everything the scene lacks.
    std::string missing;
    auto need = [&](bool present, const char* what) {
        if (!present) {
            missing += missing.empty() ? what : std::string(", ") + what;
        }
    };
    auto all = [](const std::vector<platform::Template>& templates) {
        // True for an empty list as well, which is why each use below also checks the size.
        return std::all_of(templates.begin(), templates.end(),
                           [](const platform::Template& t) { return static_cast<bool>(t); });
    };
    need(static_cast<bool>(lava), "the lava geyser");
    need(rocks.size() == 3 && all(rocks), "three boulders");
    need(static_cast<bool>(shark), "the shark");
    need(static_cast<bool>(bubble), "the air bubble");
    need(!logs.empty() && all(logs), "a log");
    need(static_cast<bool>(plant), "the plant");
    need(static_cast<bool>(bird), "the bird");
    need(static_cast<bool>(wind), "the wind");
    need(static_cast<bool>(ovniOb), "the UFO");
    need(static_cast<bool>(robot), "the satellite");
    need(meteorites.size() == 3 && all(meteorites), "three meteorites");
    // Looks for a neighbouring pair where the left value is not below the right one. Finding none
    // means strictly rising: 100, 200, 200, 300 fails on the equal pair.
    const bool rising = std::adjacent_find(stageMeters.begin(), stageMeters.end(), std::greater_equal<>()) ==
                        stageMeters.end();
    need(stageMeters.size() == 4 && rising && stageMeters.front() > 0.0f,
         "four rising stage thresholds above 0 m");
    if (!missing.empty()) {
        throw std::logic_error("EnemyGen: the scene lacks " + missing);
    }
}

platform::GameObject* EnemyGen::Spawn(const char* kind, const platform::Template& original, Vector3 position,
                                      platform::Quaternion rotation) {
    // A hazard kind whose template the scene does not carry yet spawns nothing; its chain goes on.
    if (!original) {
        return nullptr;
    }
    // Counts per kind, and only where a template exists.
    ++spawned[kind];
    return platform::Object::Instantiate(original, position, rotation);
}

void EnemyGen::spawnRock() {
    // Returning before the re-arm is what ends the chain once the stage has changed; the other
    // spawners open with the same kind of check.
    if (Game::gameStage != GameStage::UNDERGROUND) {
        return;
    }
    if (rocks.size() < 3) {
        throw std::logic_error("EnemyGen: spawnRock needs three boulder templates");
    }
    const Vector3 at(Random::Range(-kEdgeX, kEdgeX), kDropY, 0.0f);
    platform::GameObject* made = Spawn("rock", rocks[static_cast<std::size_t>(Random::Range(0, 3))], at);
    if (made != nullptr) {
        if (auto* boulder = made->GetComponent<::rock>()) {
            boulder->enemyGen = this;
            // The boulder's sound slot. Numbers go round through kSlots values, so boulders that
            // follow each other closely do not share an instance.
            boulder->number = rockNumber;
        }
        // Keeps the world position, so the drop point does not shift with the spawner's own place.
        made->transform()->SetParent(transform(), true);
    }
    rockNumber = (rockNumber + 1) % kSlots;
    InvokeNewRock();
}

void EnemyGen::spawnLava() {
    if (Game::gameStage != GameStage::UNDERGROUND) {
        return;
    }
    const std::optional<float> floor = KillFloorHeight();
    // A geyser comes only while the floor is between -9 and -5. Outside that band, or with no
    // floor, this turn is skipped and the chain still goes on.
    if (floor.has_value() && *floor >= -9.0f && *floor <= -5.0f) {
        // Gives -1, 0 or 1, used both as the lane and as the sound's pan.
        const int c = Random::Range(-1, 2);
        const Vector3 self = transform()->position();
        platform::GameObject* made =
            Spawn("lava", lava, Vector3(self.x + kEdgeX * static_cast<float>(c), self.y, -2.3f));
        if (made != nullptr) {
            if (auto* geyser = made->GetComponent<lavaEnemie>()) {
                geyser->enemyGen = gameObject();
                // The character as it is now: a root destroyed at a revive reads as none.
                RacoonAnim* character = raccoon ? raccoon->GetComponentInChildren<RacoonAnim>() : nullptr;
                geyser->SetRaccoon(character);
                // Geyser and character are linked both ways, but only when there is a character to
                // tell.
                if (character != nullptr) {
                    character->SetLavaEnemy(geyser);
                }
            }
        }
        panParam.SetValue(static_cast<float>(c));
        // The geyser's sound stays turned down until PlayLavaSound raises this parameter.
        onOffParam.SetValue(0.0f);
    }
    InvokeNewLava();
}

void EnemyGen::spawnShark() {
    if (Game::gameStage != GameStage::UNDERWATER) {
        return;
    }
    Spawn("shark", shark, Vector3(10.0f, 10.0f, 0.0f));
    InvokeNewShark();
}

void EnemyGen::spawnBubble() {
    if (Game::gameStage != GameStage::UNDERWATER) {
        return;
    }
    int c = Random::Range(-1, 2);
    // Draws again until the lane differs from the last one, so two bubbles in a row never rise in
    // the same lane. With three lanes there are always two to choose from.
    while (c == lastBubbleX) {
        c = Random::Range(-1, 2);
    }
    lastBubbleX = c;
    if (Spawn("bubble", bubble, Vector3(kEdgeX * static_cast<float>(c), -8.0f, 0.0f)) != nullptr) {
        // Only a bubble that exists can lower the count again when it goes.
        ++bubbleCount;
    }
    InvokeNewBubble();
}

void EnemyGen::spawnLog() {
    if (Game::gameStage != GameStage::FOREST) {
        return;
    }
    if (!logs.empty()) {
        const Vector3 at(Random::Range(-kEdgeX, kEdgeX), kDropY, 0.0f);
        const auto index = static_cast<std::size_t>(Random::Range(0, static_cast<int>(logs.size())));
        if (platform::GameObject* made = Spawn("log", logs[index], at)) {
            if (auto* fallingLog = made->GetComponent<::Log>()) {
                // Hands over the sound slot and this spawner, which the log needs for its distance
                // and impact sounds.
                fallingLog->logStart(logNumber, this);
            }
            if (auto* body = made->GetComponent<platform::Rigidbody2D>()) {
                // One-off impulses give each log its own spin and sideways drift, in either
                // direction.
                body->AddTorque(Random::Range(-250.0f, 250.0f), platform::ForceMode2D::Impulse);
                body->AddForce({Random::Range(-700.0f, 700.0f), 0.0f}, platform::ForceMode2D::Impulse);
            }
        }
    }
    logNumber = (logNumber + 1) % kSlots;
    InvokeNewLog();
}

void EnemyGen::spawnPlant() {
    if (Game::gameStage != GameStage::FOREST) {
        return;
    }
    const std::optional<float> floor = KillFloorHeight();
    // Needs a known floor below -5; a higher floor or none skips the plant for this turn.
    if (floor.has_value() && *floor < -5.0f) {
        if (platform::GameObject* made = Spawn("plant", plant, Vector3(10.0f, 10.0f, 0.0f))) {
            if (auto* mouth = made->GetComponentInChildren<meatPlant>()) {
                mouth->enemyGen = this;
            }
        }
    }
    InvokeNewPlant();
}

void EnemyGen::spawnBird() {
    if (Game::gameStage != GameStage::SKY) {
        return;
    }
    bool placed = false;
    // At most two birds at a time. The first leaves the count at 1 and draws a normal delay; the
    // second makes it 2 and switches to the one-second retry, as does a turn that places nothing.
    if (birdCount <= 1 && Spawn("bird", bird, Vector3(10.0f, 10.0f, 0.0f)) != nullptr) {
        ++birdCount;
        placed = true;
    }
    InvokeNewBird(!placed || birdCount >= 2);
}

void EnemyGen::spawnWind() {
    if (Game::gameStage != GameStage::SKY) {
        return;
    }
    Spawn("wind", wind, Vector3(0.0f, 0.0f, 0.0f), platform::Quaternion::Euler(0.0f, 0.0f, 90.0f));
    InvokeNewWind();
}

void EnemyGen::spawnOvni() {
    if (Game::gameStage != GameStage::SPACE) {
        return;
    }
    // The UFO arms the next one itself when it flies off.
    platform::GameObject* made = Spawn("ovni", ovniOb, Vector3(10.0f, 10.0f, 0.0f));
    if (made != nullptr && made->transform()->childCount() > 0) {
        if (auto* ufo = made->transform()->GetChild(0)->GetComponent<ovni>()) {
            ufo->enemyGen = this;
        }
    }
}

void EnemyGen::spawnRobot() {
    if (Game::gameStage != GameStage::SPACE) {
        return;
    }
    // Does not arm a successor; InvokeNewRobot does that, and the satellite is given this spawner
    // to reach it.
    if (platform::GameObject* made = Spawn("robot", robot, Vector3(-5.0f, 0.0f, 0.0f))) {
        if (auto* satellite = made->GetComponent<satelliteDebris>()) {
            satellite->enemyGen = this;
        }
    }
}

void EnemyGen::spawnMeteorite() {
    if (Game::gameStage != GameStage::SPACE) {
        return;
    }
    // With too few templates nothing falls, but the chain below keeps running.
    if (meteorites.size() >= 3) {
        const Vector3 at(Random::Range(-kEdgeX, kEdgeX), kDropY, 0.0f);
        if (platform::GameObject* made =
                Spawn("meteorite", meteorites[static_cast<std::size_t>(Random::Range(0, 3))], at)) {
            if (auto* falling = made->GetComponent<meteorite>()) {
                falling->enemyGen = this;
            }
            made->transform()->SetParent(transform(), true);
        }
    }
    // The height is read anew each time, so the delays shorten as the climb goes on.
    Invoke("spawnMeteorite", Draw(MeteoriteDelay(Game::animPoints.GetValue() - space2StartMeters)));
}

void EnemyGen::WaitForMeteorite() {
    // Checked every 5 s, so the first meteorite can come up to 5 s after the height is passed. The
    // flag is set before the spawn and keeps a second meteorite chain from starting here.
    if (Game::animPoints.GetValue() > space2StartMeters && !meteoriteSpawned) {
        meteoriteSpawned = true;
        spawnMeteorite();
        return;
    }
    Invoke("WaitForMeteorite", 5.0f);
}

// ---- Re-arms ----------------------------------------------------------------------------------------

void EnemyGen::InvokeNewRock() {
    Invoke("spawnRock", Draw(RockDelay(Progress(), SpeedFactor())));
}

void EnemyGen::InvokeNewLava() {
    Invoke("spawnLava", Draw(LavaDelay(Progress())));
}

void EnemyGen::InvokeNewShark() {
    Invoke("spawnShark", Draw(SharkDelay(SpeedFactor())));
}

void EnemyGen::InvokeNewBubble() {
    // Reads the floor at the moment of arming; a floor that rises later affects only the delay
    // after this one.
    Invoke("spawnBubble", Draw(BubbleDelay(KillFloorHeight(), SpeedFactor())));
}

void EnemyGen::InvokeNewLog() {
    Invoke("spawnLog", Draw(LogDelay(SpeedFactor())));
}

void EnemyGen::InvokeNewPlant() {
    // Independent of speed and climb, like the wind, UFO and satellite delays.
    Invoke("spawnPlant", Random::Range(6.0f, 10.0f));
}

void EnemyGen::InvokeNewBird(bool maxBirds) {
    Invoke("spawnBird", Draw(BirdDelay(maxBirds, SpeedFactor())));
}

void EnemyGen::InvokeNewWind() {
    Invoke("spawnWind", Random::Range(10.0f, 20.0f));
}

void EnemyGen::InvokeNewOvni() {
    Invoke("spawnOvni", Random::Range(3.0f, 7.0f));
}

void EnemyGen::InvokeNewRobot() {
    Invoke("spawnRobot", Random::Range(5.0f, 12.0f));
}

void EnemyGen::spawnExtraBubble() {
    // The pending bubble must go first: spawnBubble re-arms itself, so leaving it would keep two
    // chains running side by side.
    CancelInvoke("spawnBubble");
    Invoke("spawnBubble", Random::Range(0.25f, 0.5f));
}

// ---- Frame step: the extra air bubble and the bubbles' fade -----------------------------------------

void EnemyGen::Update() {
    // The clock runs only while no bubble is about. After 5 s without one it orders an extra
    // bubble and starts again from 0.
    if (Game::gameStage == GameStage::UNDERWATER && Game::animPoints.GetValue() > underwaterStartMeters &&
        bubbleCount == 0 && bubbleT < kExtraBubbleSeconds && !Game::headStart) {
        bubbleT += platform::Time::deltaTime();
        if (bubbleT >= kExtraBubbleSeconds) {
            spawnExtraBubble();
            bubbleT = 0.0f;
        }
    }
    // Any bubble on its way resets the wait, so the 5 s always count from the last time there was
    // one.
    if (bubbleCount >= 1) {
        bubbleT = 0.0f;
    }
    if (outWater && outWaterCount > 0.0f) {
        // Half a unit per second: a full count of 1 fades out in about 2 s.
        outWaterCount -= 0.5f * platform::Time::deltaTime();
        if (outWaterCount < 0.0f) {
            RemoveUnderwaterSounds();
        }
        // Checked after the removal above, which has just emptied the handle on the frame the fade
        // ends.
        if (bubbleEv.IsValid()) {
            volumeParam.SetValue(outWaterCount);
        }
    }
}

// ---- Sounds -----------------------------------------------------------------------------------------

void EnemyGen::CheckSlot(int i) {
    // The slot numbers come from hazards, and each one indexes fixed arrays, so a wrong one throws
    // before any access.
    if (i < 0 || i >= kSlots) {
        throw std::logic_error("EnemyGen: sound slot " + std::to_string(i) + " is not 0 to 4");
    }
}

void EnemyGen::StartPlayRockSound(int i) {
    CheckSlot(i);
    rockEv[static_cast<std::size_t>(i)].Start();
}

void EnemyGen::SetRockDistanceSoundParam(int i, float value) {
    CheckSlot(i);
    rockDistanceParam[static_cast<std::size_t>(i)].SetValue(value);
}

void EnemyGen::SetRockImpactSoundParam(int i, float value) {
    CheckSlot(i);
    rockImpactParam[static_cast<std::size_t>(i)].SetValue(value);
}

void EnemyGen::StartPlayLogSound(int i) {
    CheckSlot(i);
    logEv[static_cast<std::size_t>(i)].Start();
}

void EnemyGen::SetLogDistanceSoundParam(int i, float value) {
    CheckSlot(i);
    logDistanceParam[static_cast<std::size_t>(i)].SetValue(value);
}

void EnemyGen::SetLogImpactSoundParam(int i, float value) {
    CheckSlot(i);
    logImpactParam[static_cast<std::size_t>(i)].SetValue(value);
}

void EnemyGen::PlayLavaSound() {
    // Raised before the start, so the event begins with its sound turned on.
    onOffParam.SetValue(1.0f);
    fireEv.Start();
}

// Only turns the parameter down. The instance stays in place for the next geyser and is freed by
// RemoveUndergroundSounds.
void EnemyGen::StopLavaSound() {
    onOffParam.SetValue(0.0f);
}

void EnemyGen::SetBubbleSoundParam(float value) {
    bubbleParam.SetValue(value);
    // Makes the value a short pulse: it returns to 0 after 0.05 s.
    Invoke("ResetBubbleSoundParam", kCueSeconds);
}

void EnemyGen::ResetBubbleSoundParam() {
    bubbleParam.SetValue(0.0f);
}

void EnemyGen::SetBubbleAirSoundParam(float value) {
    // Callers may still report air after the underwater sound has been freed.
    if (bubbleEv.IsValid()) {
        airParam.SetValue(value);
    }
}

void EnemyGen::AddUndergroundSounds() {
    // Calling this again changes nothing while the instances are valid, so the early start and
    // phase 0 can both do it. The parameters are fetched from the new instance and must be renewed
    // together with it.
    if (!fireEv.IsValid()) {
        fireEv = platform::AudioSystem::CreateInstance(fire);
        panParam = fireEv.GetParameter("PAN");
        onOffParam = fireEv.GetParameter("OFFON");
    }
    for (std::size_t i = 0; i < kSlots; ++i) {
        if (!rockEv[i].IsValid()) {
            rockEv[i] = platform::AudioSystem::CreateInstance(rock);
            rockDistanceParam[i] = rockEv[i].GetParameter("DISTANCE");
            rockImpactParam[i] = rockEv[i].GetParameter("IMPACT");
        }
    }
}

void EnemyGen::RemoveUndergroundSounds() {
    // Lets sounds still playing die away rather than cutting them off.
    Free(fireEv, platform::StopMode::AllowFadeout);
    for (platform::EventInstance& slot : rockEv) {
        Free(slot, platform::StopMode::AllowFadeout);
    }
}

void EnemyGen::AddUnderwaterSounds() {
    if (!bubbleEv.IsValid()) {
        bubbleEv = platform::AudioSystem::CreateInstance(bubbleSound);
        airParam = bubbleEv.GetParameter("AIR");
        bubbleParam = bubbleEv.GetParameter("BUBBLE");
        volumeParam = bubbleEv.GetParameter("OFFON");
        bubbleEv.Start();
    }
    // Set even when the instance already existed, which brings a lowered volume back to full.
    volumeParam.SetValue(1.0f);
}

void EnemyGen::RemoveUnderwaterSounds() {
    // No fade is needed here, since Update has already taken the volume down by the time it calls
    // this.
    Free(bubbleEv, platform::StopMode::Immediate);
    // Resets the fade state, so a later underwater stretch starts with a full count.
    outWater = false;
    outWaterCount = 1.0f;
}

void EnemyGen::AddForestSounds() {
    for (std::size_t i = 0; i < kSlots; ++i) {
        // Only empty slots are filled, so a log still sounding keeps its instance.
        if (!logEv[i].IsValid()) {
            logEv[i] = platform::AudioSystem::CreateInstance(log);
            logDistanceParam[i] = logEv[i].GetParameter("DISTANCE");
            logImpactParam[i] = logEv[i].GetParameter("IMPACT");
        }
    }
}

void EnemyGen::RemoveForestSounds() {
    for (platform::EventInstance& slot : logEv) {
        Free(slot, platform::StopMode::AllowFadeout);
    }
}

void EnemyGen::OnDestroy() {
    // Works in any phase, because Free skips instances that were never made or are already gone.
    RemoveUndergroundSounds();
    Free(bubbleEv, platform::StopMode::Immediate);
    RemoveForestSounds();
}
