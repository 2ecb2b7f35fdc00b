/*
 * Turns contacts, hazards and stage changes into the character's animation, material look, sound
 * and physics. Contacts arrive through collisionEnter and deaths through setDead; skeleton events
 * then lead a finished animation on to the idle or dead pose and, after a death, to the ragdoll.
 * Update advances the lava glow, the air meter, a running teleport and the wall-hit timers. The
 * flags isDead, isUnconscious, isInWater, isInBubble and isInShield decide which of these may act.
 * Start must find materials and particle systems before it sets looks and takes over from a dead
 * predecessor.
 */
#include "game/climbing/RacoonAnim.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/climbing/CogGen.hpp"
#include "game/climbing/RopeGen.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/core/OptionsManager.hpp"
#include "game/core/PerlinShake.hpp"
#include "game/core/ScoreController.hpp"
#include "game/core/canvasStarter.hpp"
#include "game/hazards/EnemyGen.hpp"
#include "game/hazards/LavaController.hpp"
#include "game/hazards/PowerUpsGen.hpp"
#include "game/hazards/bubble.hpp"
#include "game/hazards/lavaEnemie.hpp"
#include "game/models/Constants.hpp"
#include "game/models/CustomClothInfo.hpp"
#include "game/progression/MissionManager.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/SocialHelper.hpp"
#include "game/store/CustomClothesManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/Skeleton.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/anim/SkeletonBone.hpp"
#include "platform/anim/SkeletonEvent.hpp"
#include "platform/anim/SkeletonGhost.hpp"
#include "platform/anim/SkeletonRagdoll2D.hpp"
#include "platform/anim/SkeletonSlot.hpp"
#include "platform/anim/SkeletonSpriteAttacher.hpp"
#include "platform/anim/SkeletonTrackEntry.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/WaitInstruction.hpp"
#include "platform/input/Device.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/DistanceJoint2D.hpp"
#include "platform/physics/HingeJoint2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/services/Economy.hpp"

namespace {

using platform::Color;
using platform::Vector3;

// The deaths sound tells the deaths apart by "DEATHS"; most hazards also pass the same time-out, ragdoll
// gravity and ragdoll flag every time, kept here beside the rest of the row.
const std::array<RacoonAnim::DeathType, 12> kDeathTypes{{
    {"default", &RacoonAnim::iniDead, 1.0f, false, 4.0f, 1.0f, true},
    {"drown", &RacoonAnim::drown, 4.0f, false, 4.0f, 0.0f, true},
    {"shock", &RacoonAnim::shock, 10.0f, false, 4.0f, 0.0f, true},
    {"bubbles", &RacoonAnim::drown, 4.5f, false, 4.0f, 0.0f, true},
    {"poison", &RacoonAnim::iniDead, 6.0f, false, 4.0f, 0.5f, true},
    {"burn", &RacoonAnim::iniDead, 2.0f, false, 5.0f, 0.5f, true},
    {"plant", &RacoonAnim::iniDead, 5.0f, false, 4.0f, 1.0f, false},
    {"ovni", &RacoonAnim::iniDead, 9.0f, false, 5.0f, 0.0f, true},
    {"rock", &RacoonAnim::iniDead, 1.0f, false, 1.5f, 1.0f, true},
    {"shark", &RacoonAnim::iniDead, 3.0f, true, 2.0f, 1.0f, true},
    {"impaled", &RacoonAnim::iniDead, 7.0f, false, 1.5f, 1.0f, true},
    {"smoke", &RacoonAnim::iniDead, 8.0f, false, 4.0f, 0.5f, true},
}};

// These are child positions under the root, so reordering the root's children breaks the lookups
// without an error: RootParticles would find another system or null.
constexpr int kTailChild = 1;
constexpr int kStarsChild = 2;
constexpr int kWoodChipsChild = 3;
constexpr int kWoodChips2Child = 4;
constexpr int kBubblesChild = 5;
constexpr int kBubbles2Child = 6;
constexpr int kStoppedChild = 7;
constexpr int kTeleportChild = 8;
constexpr int kRocksChild = 9;

// Each death type also shows its own face and pose, on the track over the body animation.
constexpr int kDeathLookTrack = 1;
// How long a sound parameter holds its cue value before an Invoke puts it back to 0.
constexpr float kCueSeconds = 0.05f;
// Time from InitRevive to Revive, during which the air meter cannot rise.
constexpr float kReviveShieldSeconds = 4.1f;
constexpr int kNormalLayer = 8;
constexpr int kShieldLayer = 15;
constexpr float kRagdollHingeLimit = 20.0f;
// Wall hits under this sideways speed do not count; below the big-hit speed a hit is small.
constexpr float kWallHitSpeed = 0.25f;
constexpr float kBigHitSpeed = 6.0f;
constexpr Color kLavaLight{1.0f, 0.31f, 0.0f, 1.0f};
constexpr Color kPoisonLight{0.0f, 1.0f, 0.31f, 1.0f};
// The look routines wait this long between steps and divide their range by duration * 60, so the
// two sixties must change together.
constexpr float kLookStep = 1.0f / 60.0f;
// The "_fire" value without any tint: the routines weigh the default colour by value * 0.125, and
// 8 * 0.125 is 1.
constexpr float kNoFire = 8.0f;
// The resting "_fire" value in water, where the tint is 5 * 0.125 = 0.625 default colour and the
// rest water colour.
constexpr float kWaterFire = 5.0f;
constexpr float kLookSeconds = 2.0f;
constexpr float kRetrySeconds = 1.0f;
// A negative gravity scale, so the drowned body rises instead of sinking.
constexpr float kDrownedFloat = -0.5f;
// The tail's last two segments keep their weight in space, so the tail still curls.
constexpr int kTailSegments = 11;
constexpr int kFloatingTailSegments = 9;
// Seconds that a series of hits on one wall may last, counted from its first hit.
constexpr float kEasterWindow = 3.0f;
constexpr int kEasterHits = 10;
constexpr int kClothSmokeParticles = 15;

bool IsWall(const std::string& tag) {
    return tag == "Collision_L" || tag == "Collision_R";
}

// Without an options manager in the scene a setting counts as off.
bool SettingOn(std::string_view id) {
    OptionsManager* options = OptionsManager::GetInstance();
    return options != nullptr && options->GetSettingByID(id).active;
}

void ReportMission(MissionType type, int amount) {
    if (MissionManager* missions = MissionManager::GetInstance()) {
        missions->IncrementMission(type, amount);
    }
}

}  // namespace

// The result points into the constant table, so it stays valid and nobody frees it. An unknown
// type gives null, and setDead then ends the run without a death animation.
const RacoonAnim::DeathType* RacoonAnim::FindDeathType(std::string_view type) {
    for (const DeathType& row : kDeathTypes) {
        if (row.type == type) {
            return &row;
        }
    }
    return nullptr;
}

const platform::MethodTable& RacoonAnim::Methods() const {
    using C = RacoonAnim;
    // The names passed as strings to Invoke, CancelInvoke, StartCoroutine and StopCoroutine in
    // this class must stand here exactly as spelled there, so a renamed method needs its entry and
    // its callers changed together. ResetHitSound is missing because it is started as a routine
    // object, not by name.
    static const auto table = platform::MethodTable::Of<C>({
        {"SetUnconsious", &C::SetUnconsious},
        {"StopUnconsiousness", &C::StopUnconsiousness},
        {"IdleShock", &C::IdleShock},
        {"initBurn", &C::initBurn},
        {"initFartPoison", &C::initFartPoison},
        {"SetRopeSoundParam", &C::SetRopeSoundParam},
        {"ResetRopeSoundParam", &C::ResetRopeSoundParam},
        {"SwipeRightAnim", &C::SwipeRightAnim},
        {"SwipeLeftAnim", &C::SwipeLeftAnim},
        {"IdleAnim", &C::IdleAnim},
        {"ResetDeathsParam", &C::ResetDeathsParam},
        {"SetLavaEnemy", &C::SetLavaEnemy},
        {"InvalidateStage", &C::InvalidateStage},
        {"beginWater", &C::beginWater},
        {"beginSpace", &C::beginSpace},
        {"InitRevive", &C::InitRevive},
        {"Revive", &C::Revive},
        {"VexleyHitWall", &C::VexleyHitWall},
        {"Burn", &C::Burn},
        {"FartPoison", &C::FartPoison},
        {"Water", &C::Water},
        {"outWater", &C::outWater},
    });
    return table;
}

// The physics body, the tail and the particle systems hang on the parent. A character without a
// parent acts as its own root, so the result is never null.
platform::GameObject* RacoonAnim::Root() const {
    platform::Transform* parent = transform()->parent();
    return parent != nullptr ? parent->gameObject() : gameObject();
}

// Null when the root has too few children or the child carries no particle system; callers check
// for it, so a root with fewer effects still works.
platform::ParticleSystem* RacoonAnim::RootParticles(int child) const {
    platform::Transform* root = Root()->transform();
    return child < root->childCount() ? root->GetChild(child)->GetComponent<platform::ParticleSystem>()
                                      : nullptr;
}

// Both subscriptions are made here rather than in Start, so that a ragdoll or economy that becomes
// ready between the two is not missed. The tokens are kept in members to hold the subscriptions.
void RacoonAnim::Awake() {
    if (auto* ragdoll = GetComponent<platform::SkeletonRagdoll2D>()) {
        ragdollReady_ =
            ragdoll->onInitialized.Subscribe([this](platform::SkeletonRagdoll2D&) { TailSetUp(); });
    }
    economyReady_ = platform::Economy::storeInitialized().Subscribe([this] { OnEconomyReady(); });
}

// The order matters: materials come first because the SetBoth helpers write to them, then the
// particle systems, then the default look, and only then the hand-over from a dead character,
// which may replace that look with the water one.
void RacoonAnim::Start() {
    skeletonAnimation = GetComponent<platform::SkeletonAnimation>();
    if (!skeletonAnimation) {
        throw std::logic_error("RacoonAnim needs the body's SkeletonAnimation on its object");
    }
    // The shared material is preferred, and the renderer's own one is the fallback. The tail below
    // follows the same rule.
    racoonMat =
        skeletonAnimation->sharedMaterial ? skeletonAnimation->sharedMaterial : skeletonAnimation->material();
    platform::Transform* root = Root()->transform();
    if (root->childCount() > kTailChild) {
        if (auto* tail = root->GetChild(kTailChild)->GetComponent<platform::Renderer>()) {
            tailMat = tail->sharedMaterial ? tail->sharedMaterial : tail->material();
        }
    }
    if (!ragdoll2D) {
        ragdoll2D = GetComponent<platform::SkeletonRagdoll2D>();
    }
    if (platform::SkeletonAnimationState* state = skeletonAnimation->state()) {
        // These events carry the character from one animation to the next; without them a hit or a
        // death would never reach its idle or dead pose.
        skeletonEvents_ =
            state->event.Subscribe([this](const platform::SkeletonEvent& e) { OnSkeletonEvent(e); });
    }
    SetBothFloat("_dis_min", glowMinDistance);
    SetBothFloat("_dis_max", glowMaxDistance);

    stars = RootParticles(kStarsChild);
    woodChips = RootParticles(kWoodChipsChild);
    woodChips2 = RootParticles(kWoodChips2Child);
    bubbles = RootParticles(kBubblesChild);
    bubbles2 = RootParticles(kBubbles2Child);
    // Stops children 2 to 7. The teleport and rock systems are left out, as they are used through
    // Emit alone.
    for (int child = kStarsChild; child <= kStoppedChild; ++child) {
        if (platform::ParticleSystem* system = RootParticles(child)) {
            system->Stop();
        }
    }
    teleportPs = RootParticles(kTeleportChild);
    rocks = RootParticles(kRocksChild);

    woodPos = {0.0f, 0.0f, -1.5f};
    if (racoonMat) {
        racoonMat->SetFloat("_burn", 0.0f);
        racoonMat->SetFloat("_air", 0.0f);
    }
    // The defaults go in before ReviveHandOver, which would otherwise have its water colours
    // overwritten.
    SetBothColor("_LightColor", kLavaLight);
    SetTint(defaultColor);
    if (tailMat) {
        tailMat->SetFloat("_burn", 0.0f);
        tailMat->SetFloat("_bones", 0.0f);
    }
    // Needs bubbles and both materials, so it cannot move further up.
    ReviveHandOver();
    // A factor of -1 means it has not been read yet. OnEconomyReady may have filled it already,
    // and then the catalogue is not asked again.
    if (breathLongerUpgradeLevel == -1.0f) {
        ReadBreathFactor();
    }

    hitWallEv = platform::AudioSystem::CreateInstance(hitWall);
    hitParam = hitWallEv.GetParameter("HIT");
    ambParam = hitWallEv.GetParameter("AMB");
    hitParam.SetValue(0.0f);
    ambParam.SetValue(0.0f);
    // The wall sound runs from here until OnDestroy with "HIT" at 0; a hit only raises the
    // parameters for a moment and does not start the event again.
    hitWallEv.Start();
    // The deaths event is only created here and waits for setDead to start it. The rope parameter
    // belongs to this same instance.
    deathsEv = platform::AudioSystem::CreateInstance(deaths);
    deathsParam = deathsEv.GetParameter("DEATHS");
    ropeParam = deathsEv.GetParameter("ROPE");
    deathsParam.SetValue(0.0f);
    ropeParam.SetValue(0.0f);
}

void RacoonAnim::OnDestroy() {
    hitWallEv.Stop(platform::StopMode::Immediate);
    hitWallEv.Release();
    deathsEv.Stop(platform::StopMode::AllowFadeout);
    deathsEv.Release();
    // A stun that ended on its own leaves its instance held: it goes with the character too.
    if (unconsciousEv.IsValid()) {
        unconsciousEv.Stop(platform::StopMode::AllowFadeout);
        unconsciousEv.Release();
    }
}

// The glow is skipped for a dead character, because FireGlow would write its own tint over the
// burnt or shocked look in each frame. The air meter and a teleport still advance after death.
void RacoonAnim::Update() {
    if (!isDead) {
        FireGlow();
    }
    const float dt = platform::Time::deltaTime();
    AirMeterStep(dt);
    TeleportStep();
    if (isInWater && airGauge) {
        if (auto* gauge = airGauge->GetComponent<platform::SpriteRenderer>()) {
            gauge->material()->SetFloat("_time", airMeter);
        }
    }
    // The sound parameter never drops below 0.1, even with full lungs.
    if (Game::gameStage == GameStage::UNDERWATER && enemyGen) {
        enemyGen->SetBubbleAirSoundParam(std::clamp(airMeter, 0.1f, 1.0f));
    }
    // Unscaled time keeps the easter egg's window the same length when the game runs slowed or
    // paused.
    EasterTimers(platform::Time::unscaledDeltaTime());
}

void RacoonAnim::Play(const std::string& animation) {
    if (skeletonAnimation) {
        skeletonAnimation->SetAnimationName(animation);
    }
}

void RacoonAnim::SetTint(Color color) {
    if (skeletonAnimation && skeletonAnimation->skeleton() != nullptr) {
        skeletonAnimation->skeleton()->SetColor(color);
    }
}

// Body and tail have separate materials that must show the same look, so shared values go through
// here. A material that was not found is skipped.
void RacoonAnim::SetBothFloat(const char* name, float value) {
    for (const auto& material : {racoonMat, tailMat}) {
        if (material) {
            material->SetFloat(name, value);
        }
    }
}

void RacoonAnim::SetBothColor(const char* name, Color color) {
    for (const auto& material : {racoonMat, tailMat}) {
        if (material) {
            material->SetColor(name, color);
        }
    }
}

// Ends the run once. The gravity and the ragdoll flag are only stored here: the ragdoll itself
// starts later, when the death animation raises "animEnd" and OnSkeletonEvent calls ApplyRagdoll.
void RacoonAnim::setDead(float timeOut, const std::string& type, float gravity, bool setRagdoll) {
    // A second death would repeat the run's end (a second game-over step, a second count of the run).
    if (isDead) {
        return;
    }
    // Set before anything else happens, so that later calls from hazards return above and swipes,
    // contacts and the idle pose no longer replace the death animation.
    isDead = true;
    deathType = type;
    // A stun may still be sounding: its "DIE" parameter goes to 1 before the handle is released,
    // since the parameter is reached through that instance.
    if (unconsciousEv.IsValid()) {
        unconsciousStopParam.SetValue(1.0f);
        unconsciousEv.Release();
    }
    Game::canTeleport = false;
    ragdollGravity = gravity;
    activeRagdoll = setRagdoll;
    EnvironmentController* env = EnvironmentController::GetInstance();
    if (env != nullptr) {
        if (auto* shake = env->GetComponent<PerlinShake>()) {
            shake->PlayShake(0.4f, 20.0f, 0.16f);
        }
    }
    // For a type that is not in the table, the animation and the parameter are skipped, but the
    // sound, the canvas and the end of the run still follow.
    if (const DeathType* row = FindDeathType(type)) {
        Play(this->*(row->animation));
        // The face is optional: it loops on the second track only if the skeleton has an animation
        // named like the death type. Otherwise the body animation plays alone.
        if (skeletonAnimation && skeletonAnimation->state() != nullptr &&
            skeletonAnimation->skeletonData()->FindAnimation(row->type) != nullptr) {
            skeletonAnimation->state()->SetAnimation(kDeathLookTrack, row->type, true);
        }
        deathsParam.SetValue(row->deathsValue);
        // The delay lets the event start with the death's value before it falls back to 0. A row
        // without this flag keeps its value.
        if (row->resetsDeathsValue) {
            Invoke("ResetDeathsParam", kCueSeconds);
        }
    }
    // Started after the parameter is set, so the sound begins with the right death.
    deathsEv.Start();
    if (CanvasAnim) {
        CanvasAnim->SetEnabled(true);
        CanvasAnim->Play("dead", 0, 0.0f);
        if (auto* starter = CanvasAnim->GetComponent<canvasStarter>()) {
            starter->EnableCamera();
        }
    }
    StopTheRun(timeOut);
    if (SettingOn(Constants::SETTINGS_IDS_VIBRATION)) {
        platform::Device::Vibrate();
    }
    SocialHelper::ProgressAchivement(GPSConstants::achievement_all_raccoons_must_eventually_die, 1, 300,
                                     "Achievement: RACCOONS_MUST_DIE");
    if (type == "drown") {
        SocialHelper::UnlockAchievement(GPSConstants::achievement_titanic, "Achievement: TITANIC");
    }
    ReportMission(MissionType::PLAY_GAMES, 1);
}

// Halts the dangers and helpers of the run, then either keeps the way to a revive open or starts
// the restart. The time-out counts only for the restart; with a revive on offer it is not used.
// Without an environment there is nothing to halt, and pausing is just switched off.
void RacoonAnim::StopTheRun(float timeOut) {
    EnvironmentController* env = EnvironmentController::GetInstance();
    if (env == nullptr) {
        Game::canPause = false;
        return;
    }
    if (env->currentKillFloor) {
        env->currentKillFloor->Stop();
    }
    // The canvas draws again for the revive offer and the end of the run.
    if (env->uiCamera) {
        env->uiCamera->SetEnabled(true);
    }
    env->StopGearEngineWhenDead();
    env->StopPowers();
    // The acorns are saved now because the run is not over yet.
    if (env->enableRevive()) {
        env->SaveCurrentAcorns();
    } else {
        env->initRestart(timeOut);
    }
}

// Stuns the character for the given seconds. A new stun during an old one replaces it: with 3
// seconds begun at 0 and again at 2, waking comes at 5, because the first wake-up is cancelled
// here.
void RacoonAnim::SetUnconsious(float time) {
    CancelInvoke("StopUnconsiousness");
    isUnconscious = true;
    if (stars) {
        stars->Play();
    }
    Play(hitStoneAnim);
    // The old instance is released before the handle is overwritten, or nothing could release it
    // afterwards.
    if (unconsciousEv.IsValid()) {
        unconsciousEv.Release();
    }
    unconsciousEv = platform::AudioSystem::CreateInstance(unconsciousSound);
    unconsciousStopParam = unconsciousEv.GetParameter("DIE");
    unconsciousEv.Start();
    Invoke("StopUnconsiousness", time);
}

// Runs from the timer or by a direct call that wakes the character early. In the second case the
// pending timer is cancelled below, so the wake animation does not play again. The sound handle
// stays held until the next stun, a death or OnDestroy.
void RacoonAnim::StopUnconsiousness() {
    isUnconscious = false;
    if (stars) {
        stars->Stop();
    }
    Play(hitWakeAnim);
    CancelInvoke("StopUnconsiousness");
}

// Goes straight to the dead pose and the ragdoll without waiting for "animEnd", using the gravity
// that setDead stored. The burnt look is set for good, whatever the last flicker of the shock
// left.
void RacoonAnim::IdleShock() {
    Play(dead);
    ApplyRagdoll();
    SetBothFloat("_burn", 1.0f);
    SetTint(burnColor);
    deathsParam.SetValue(0.0f);
}

// The flag is raised before the routine starts, so Update stops calling FireGlow, which would
// fight Burn over the tint.
void RacoonAnim::initBurn() {
    isDead = true;
    StartCoroutine("Burn", 0.5f);
}

// The light colour changes at once, while the routine brings it in gradually by lowering "_fire".
void RacoonAnim::initFartPoison() {
    SetBothColor("_LightColor", kPoisonLight);
    StartCoroutine("FartPoison", 2.0f);
}

// Raises the burn from 0 to just past 1 in equal steps. With 0.5 seconds a step is 1 / 30, so it
// takes about 30 steps. It counts steps and not elapsed time, so a low frame rate stretches it.
platform::Routine RacoonAnim::Burn(float duration) {
    float b = 0.0f;
    while (true) {
        b += 1.0f / (duration * 60.0f);
        SetBothFloat("_burn", b);
        SetTint(Color::Lerp(defaultColor, burnColor, b));
        // Checked after the writes, so the finished look has been applied before the routine ends.
        if (b > 1.0f) {
            co_return;
        }
        co_await platform::WaitForSeconds(kLookStep);
    }
}

// Lowers "_fire" from 8 and stops just under 5, leaving a lasting tint. The duration is that of
// the full way down to 0: with 2 seconds a step is 8 / 120, about 0.067, and the stop comes after
// about 45 steps, or 0.75 seconds.
platform::Routine RacoonAnim::FartPoison(float duration) {
    float f = kNoFire;
    while (true) {
        f -= kNoFire / (duration * 60.0f);
        SetBothFloat("_fire", f);
        SetTint(Color::Lerp(fartColor, defaultColor, f * 0.125f));
        if (f < 5.0f) {
            co_return;
        }
        co_await platform::WaitForSeconds(kLookStep);
    }
}

// Sends a short cue: the value holds for the cue time and then returns to 0.
void RacoonAnim::SetRopeSoundParam(float param) {
    ropeParam.SetValue(param);
    Invoke("ResetRopeSoundParam", kCueSeconds);
}

void RacoonAnim::ResetRopeSoundParam() {
    ropeParam.SetValue(0.0f);
}

void RacoonAnim::ResetDeathsParam() {
    deathsParam.SetValue(0.0f);
}

// Ignored while stunned or dead, because a swipe would break off the stun or death animation.
// SwipeLeftAnim keeps the same rule.
void RacoonAnim::SwipeRightAnim() {
    if (!isUnconscious && !isDead) {
        Play(swipeRightAnim);
    }
}

void RacoonAnim::SwipeLeftAnim() {
    if (!isUnconscious && !isDead) {
        Play(swipeLeftAnim);
    }
}

// Has no such guard, so a call plays the idle pose even over a stun or a death.
void RacoonAnim::IdleAnim() {
    Play(idleAnim);
}

// Handles a contact passed on by the root. Wall hits also feed the missions and the easter egg;
// then the sideways speed alone chooses between the small and the big reaction. A stunned or dead
// character does not react at all.
void RacoonAnim::collisionEnter(const platform::Collision2D& collision) {
    if (isUnconscious || isDead) {
        return;
    }
    // A contact without an object gets an empty tag, which matches none of the tags below: it
    // still plays a hit, but shows no particles.
    const std::string& tag = collision.gameObject != nullptr ? collision.gameObject->tag() : std::string();
    const float x = collision.relativeVelocity.x;
    if (IsWall(tag) && (x > kWallHitSpeed || x < -kWallHitSpeed)) {
        ReportMission(MissionType::HIT_WALL, 1);
        VexleyHitWall();
    }
    // Only the first contact point is used. A collision without points keeps the place of the
    // previous hit.
    if (!collision.contacts.empty()) {
        woodPos.x = collision.contacts.front().point.x;
        woodPos.y = collision.contacts.front().point.y;
    }
    // A speed of exactly 6 in either direction already counts as big, while 5.9 is small.
    const bool big = !(x > -kBigHitSpeed && x < kBigHitSpeed);
    if (big) {
        HitSound(2.0f, 1.0f);
        Play(hitBigAnim);
    } else {
        HitSound(1.0f, std::clamp(std::fabs(x) * 0.25f, 0.25f, 1.0f));
        Play(hitAnim);
    }
    ContactParticles(tag, {woodPos.x, woodPos.y, 0.0f}, big);
}

// Raises the parameters of the wall sound that has been running since Start, and lets them fall
// back one frame later.
void RacoonAnim::HitSound(float hit, float volume) {
    // The sound system has no per-instance volume: the hit's strength reaches the sound through "HIT".
    (void)volume;
    hitParam.SetValue(hit);
    // Shifted by one, so that a stage numbered 0 still differs from the resting value 0.
    ambParam.SetValue(static_cast<float>(static_cast<int>(Game::gameStage) + 1));
    StartCoroutine(ResetHitSound());
}

platform::Routine RacoonAnim::ResetHitSound() {
    // The parameters must last into the next frame; put back at once, the sound system might never
    // see them.
    co_await platform::NextFrame();
    hitParam.SetValue(0.0f);
    ambParam.SetValue(0.0f);
}

void RacoonAnim::ContactParticles(const std::string& tag, Vector3 point, bool big) {
    if (IsWall(tag) || tag == "wood") {
        // Chips drift upward in water, float in space and fall elsewhere.
        const float g = Game::gameStage == GameStage::UNDERWATER ? -0.15f
                        : Game::gameStage == GameStage::SPACE    ? 0.0f
                                                                 : 0.5f;
        // Both chip systems and the first child of each are set at every such hit, because the
        // stage may have changed since the last one. Only one of them plays afterwards.
        for (platform::ParticleSystem* chips : {woodChips.Get(), woodChips2.Get()}) {
            if (chips == nullptr) {
                continue;
            }
            chips->main.gravityModifier = g;
            if (chips->transform()->childCount() > 0) {
                if (auto* first = chips->transform()->GetChild(0)->GetComponent<platform::ParticleSystem>()) {
                    first->main.gravityModifier = g;
                }
            }
        }
        if (platform::ParticleSystem* chips = big ? woodChips2.Get() : woodChips.Get()) {
            chips->transform()->SetPosition(point);
            chips->Play();
        }
    } else if (tag == "shark") {
        if (bubbles2) {
            bubbles2->transform()->SetPosition(point);
            // Emit adds a burst without starting the system, so it does not keep on running.
            bubbles2->Emit(big ? 20 : 10);
            bubbles2->transform()->SetPosition({0.0f, 0.46f, 0.0f});
        }
    } else if (tag == "rock") {
        if (rocks) {
            rocks->transform()->SetPosition(point);
            rocks->Emit(big ? 15 : 8);
        }
    }
}

// Moves the animations along. A living character returns to idle when an animation ends; a dead
// one goes to the dead pose and then limp. The other events switch the burnt look during a shock
// and release bubbles.
void RacoonAnim::OnSkeletonEvent(const platform::SkeletonEvent& e) {
    if (e.kind != platform::SkeletonEvent::Kind::Key) {
        return;
    }
    std::shared_ptr<platform::SkeletonTrackEntry> entry;
    if (skeletonAnimation && skeletonAnimation->state() != nullptr) {
        // The entry comes from the track that raised the event, which can be the death look's
        // track as well as the body's.
        entry = skeletonAnimation->state()->GetCurrent(e.trackIndex);
    }
    // Copied, so the name stays usable after Play changes the animation. Without an entry it is
    // empty.
    const std::string current = entry != nullptr ? entry->animationName() : std::string();
    // "twitch" is excepted and does not lead back to idle at its end.
    if (e.name == "animEnd" && current != "twitch" && !isDead) {
        Play(idleAnim);
    } else if (isDead && current != dead && e.name == "animEnd") {
        Play(dead);
        // The ragdoll starts from the dead pose, so Play comes first. Deaths that passed a false
        // flag stay animated.
        if (activeRagdoll) {
            ApplyRagdoll();
        }
    }
    if (e.name == "shock") {
        SetBothFloat("_burn", 1.0f);
        SetTint(burnColor);
    } else if (e.name == "notShock") {
        SetBothFloat("_burn", 0.0f);
        SetTint(defaultColor);
    } else if (e.name == "bubbles" && bubbles2) {
        // The number of bubbles comes from the animation's own event data.
        bubbles2->Emit(e.intValue);
    }
}

// Swaps the animated body for a limp one. The check for an active ragdoll makes repeated calls
// harmless and keeps a second hinge from being added.
void RacoonAnim::ApplyRagdoll() {
    if (!ragdoll2D || ragdoll2D->isActive()) {
        return;
    }
    platform::GameObject* root = Root();
    // The root's outline is turned off first, so it no longer takes contacts in place of the limp
    // body.
    if (auto* collider = root->GetComponent<platform::PolygonCollider2D>()) {
        collider->SetEnabled(false);
    }
    // Set before Apply, so the value is in place when the ragdoll starts.
    ragdoll2D->gravityScale = ragdollGravity;
    ragdoll2D->Apply();
    // Applying may leave the ragdoll inactive, and without a child there is no body part to hang
    // up.
    if (!ragdoll2D->isActive() || transform()->childCount() == 0) {
        return;
    }
    // The limp body stays hung from the root, so it swings from the rope (or falls with it).
    auto* hinge = transform()->GetChild(0)->gameObject()->AddComponent<platform::HingeJoint2D>();
    hinge->SetConnectedBody(root->GetComponent<platform::Rigidbody2D>());
    hinge->SetLimits({-kRagdollHingeLimit, kRagdollHingeLimit});
    hinge->SetUseLimits(true);
}

// Passing null is allowed: FireGlow then goes by the lava floor alone.
void RacoonAnim::SetLavaEnemy(lavaEnemie* enemy) {
    currentLavaEnemy = enemy;
}

// Turns the distance to the heat into "_fire", where a low value means a strong glow. With neither
// floor nor geyser nothing is written, so the water or poison look stays untouched.
void RacoonAnim::FireGlow() {
    platform::Transform* floor = lava.Get();
    lavaEnemie* geyser = currentLavaEnemy.Get();
    if (floor == nullptr && geyser == nullptr) {
        return;
    }
    if (floor != nullptr) {
        // The floor's height counts one and a quarter times: a character at 10 above a floor at 4
        // gives 10 - 5 = 5, before the limits apply.
        lavaFire = std::clamp(transform()->position().y - 1.25f * floor->position().y, glowMinDistance,
                              glowMaxDistance);
    }
    if (geyser != nullptr) {
        // The nearer the geyser and the higher its jet, the stronger the glow.
        const float d = Vector3::Distance(transform()->position(), geyser->transform()->position());
        // With lavaAnimValue at 0, a distance of 5 gives (5 - 3.5) * 3 = 4.5, and anything nearer
        // than 3.5 goes negative and is held at the lower limit.
        lavaEnemyFire =
            std::clamp((d * (geyser->lavaAnimValue + 1.0f) - 3.5f) * 3.0f, glowMinDistance, glowMaxDistance);
        // The smaller value is the stronger heat, so the nearer source wins.
        lavaFire = floor != nullptr ? std::min(lavaFire, lavaEnemyFire) : lavaEnemyFire;
    }
    SetBothFloat("_fire", lavaFire);
    // At 5 the tint is half fire colour and half default; at 10 the fire colour is gone.
    SetTint(Color::Lerp(fireColor, defaultColor, lavaFire / 10.0f));
}

// While the shield is up, AirMeterStep gives air back even under water.
void RacoonAnim::InitRevive() {
    isInShield = true;
    Invoke("Revive", kReviveShieldSeconds);
}

// Ends the shield: the blinking stops on body and tail, and the root returns to the layer on which
// it normally collides.
void RacoonAnim::Revive() {
    isInShield = false;
    for (platform::Animator* blink :
         {GetComponent<platform::Animator>(),
          Root()->transform()->childCount() > kTailChild
              ? Root()->transform()->GetChild(kTailChild)->GetComponent<platform::Animator>()
              : nullptr}) {
        if (blink != nullptr) {
            blink->SetEnabled(false);
        }
    }
    Root()->SetLayer(kNormalLayer);
    // A character revived in the water stage without being in the water yet enters water mode
    // here, or waits for its start height.
    if (Game::gameStage == GameStage::UNDERWATER && !isInWater) {
        beginWater();
    }
    SocialHelper::ProgressAchivement(GPSConstants::achievement_there_is_no_respawn_in_real_life, 1, 25,
                                     "Achievement: NO_RESPAWN_IN_LIFE");
    ReportMission(MissionType::USE_ITEM, 1);
}

// Starts the trip; TeleportStep moves the root and undoes each change made here on arrival, so a
// new change needs its counterpart there.
void RacoonAnim::teleport(Vector3 p) {
    platform::GameObject* root = Root();
    isTeleporting = true;
    if (auto* body = root->GetComponent<platform::Rigidbody2D>()) {
        // Kinematic, so that gravity and contacts do not push the body off its path.
        body->SetIsKinematic(true);
    }
    // The root keeps its own depth; only x and y come from the caller.
    teleportEndPos = {p.x, p.y, root->transform()->position().z};
    if (skeletonAnimation) {
        skeletonAnimation->SetEnabled(false);
    }
    if (auto* ghost = GetComponent<platform::SkeletonGhost>()) {
        ghost->ghostingEnabled = true;
    }
    if (root->transform()->childCount() > kTailChild) {
        // The tail is hidden for the trip, since its jointed segments would be dragged behind.
        root->transform()->GetChild(kTailChild)->gameObject()->SetActive(false);
    }
    // A tenth of the way each frame, so the trip takes ten frames whatever its length.
    teleportMult = Vector3::Distance(root->transform()->position(), teleportEndPos) * 0.1f;
    if (teleportPs) {
        teleportPs->Emit(20);
    }
    root->SetLayer(kShieldLayer);
    if (EnvironmentController* env = EnvironmentController::GetInstance();
        env != nullptr && env->powerUpGen) {
        env->powerUpGen->TeleportSound();
    }
}

void RacoonAnim::TeleportStep() {
    if (!isTeleporting) {
        return;
    }
    platform::GameObject* root = Root();
    platform::Transform* t = root->transform();
    // The last step lands exactly on the target instead of passing it, which is what the equality
    // test below relies on. A teleport to the present place ends in the first step.
    t->SetPosition(Vector3::MoveTowards(t->position(), teleportEndPos, teleportMult));
    if (!(t->position() == teleportEndPos)) {
        return;
    }
    // Cleared first, so the arrival is handled once.
    isTeleporting = false;
    if (auto* body = root->GetComponent<platform::Rigidbody2D>()) {
        body->SetIsKinematic(false);
    }
    if (skeletonAnimation) {
        skeletonAnimation->SetEnabled(true);
    }
    if (auto* ghost = GetComponent<platform::SkeletonGhost>()) {
        ghost->ghostingEnabled = false;
    }
    if (t->childCount() > kTailChild) {
        t->GetChild(kTailChild)->gameObject()->SetActive(true);
    }
    if (teleportPs) {
        teleportPs->Emit(20);
    }
    Play(hitWakeAnim);
    root->SetLayer(kNormalLayer);
}

// ---- Air meter ------------------------------------------------------------------------------------------

float RacoonAnim::BreathFactorOf(int level) {
    // Each level adds a fifth of the base: level 0 gives the base itself, level 5 twice as much.
    return (static_cast<float>(level) / 5.0f + 1.0f) * kBaseBreath;
}

// AirMeterStep divides by this factor, so a larger one makes the breath last longer.
float RacoonAnim::BreathFactor() const {
    // Unread, the factor is -1: the meter would run backwards. Level 0 is what every player has.
    return breathLongerUpgradeLevel > 0.0f ? breathLongerUpgradeLevel : kBaseBreath;
}

// Leaves the factor unread while the economy is not running; OnEconomyReady calls this again once
// it is.
void RacoonAnim::ReadBreathFactor() {
    if (!platform::Economy::IsInitialized()) {
        return;
    }
    // Stays 0 if the item is not in the catalogue, so a usable factor is written in that case too.
    int level = 0;
    try {
        level = platform::Economy::GetGoodUpgradeLevel(kBreathUpgradeId);
    } catch (const platform::VirtualItemNotFoundException&) {
        platform::Log::Warning("RacoonAnim: the catalogue has no {}; the breath stays at level 0",
                               kBreathUpgradeId);
    }
    breathLongerUpgradeLevel = BreathFactorOf(level);
}

// Reads the breath again with real data, and arms the easter egg only for a player who does not
// own the hair yet.
void RacoonAnim::OnEconomyReady() {
    ReadBreathFactor();
    try {
        if (platform::Economy::GetItemBalance(kVexleyHairId) == 0) {
            vexleyEaster = true;
        }
    } catch (const platform::VirtualItemNotFoundException&) {
        // A catalogue without the hair has no easter egg to give.
    }
}

// Sets the meter and what shows it. The meter runs from 0, full lungs, to 1, no air left. Squaring
// keeps the effect faint at first and steep near the end: at 0.5 it shows 0.25, which gives 1 + 24
// * 0.25 = 7 bubbles.
void RacoonAnim::ApplyAir(float a) {
    airMeter = a;
    const float shown = platform::Mathf::Clamp01(a * a);
    if (racoonMat) {
        racoonMat->SetFloat("_air", shown);
    }
    if (bubbles) {
        // Out of breath, the raccoon gasps: more bubbles the emptier the lungs (halves round to even).
        bubbles->main.maxParticles =
            static_cast<int>(std::nearbyint(platform::Mathf::Lerp(1.0f, 25.0f, shown)));
    }
}

// Uses air in open water, and gives it back in a bubble, under the shield or out of the water.
// Recovery needs a meter strictly between 0 and 1, so one that has reached 1 stays there.
void RacoonAnim::AirMeterStep(float dt) {
    if (isInWater && !isInBubble) {
        if (airMeter < 1.0f && !isInShield) {
            ApplyAir(airMeter + dt * kAirPerSecond / BreathFactor());
        }
        // Read again after the step above, so the character drowns in the same frame in which the
        // air runs out. The isDead test keeps this from repeating in later frames.
        if (airMeter >= 1.0f && !isDead) {
            if (bubbles) {
                bubbles->Stop();
            }
            setDead(4.0f, "drown", 0.0f, true);
            if (auto* body = Root()->GetComponent<platform::Rigidbody2D>()) {
                // The root floats up, while the ragdoll hanging from it gets no gravity of its own
                // from the 0 passed above.
                body->SetGravityScale(kDrownedFloat);
            }
        }
    }
    if (isInBubble) {
        if (airMeter > 0.0f && airMeter < 1.0f) {
            ApplyAir(std::max(airMeter - kAirBackPerSecond * dt, 0.0f));
            // ApplyAir has just changed the meter: once the lungs are full, the bubble has done
            // its work and bursts.
            if (airMeter <= 0.0f) {
                isInBubble = false;
                if (bubble* inside = bubl.Get()) {
                    inside->initBurst();
                }
            }
        }
    }
    if (!isInWater || isInShield) {
        if (airMeter > 0.0f && airMeter < 1.0f) {
            ApplyAir(std::max(airMeter - kAirBackPerSecond * dt, 0.0f));
        }
    }
}

// ---- Stage looks ----------------------------------------------------------------------------------------

void RacoonAnim::InvalidateStage() {
    // Entering water or space may wait for the start height, while leaving the water takes effect
    // at once. Other stages keep the present look.
    switch (Game::gameStage) {
        case GameStage::UNDERWATER:
            beginWater();
            break;
        case GameStage::FOREST:
            LeaveWater();
            break;
        case GameStage::SPACE:
            beginSpace();
            break;
        default:
            break;
    }
}

// Starts water mode once the climb has passed the stage's start height, and otherwise tries again
// every second. Several pending tries do no harm, as the first to succeed makes the others return.
void RacoonAnim::beginWater() {
    // A retry that fires after a fast climb out of the water stage must not start water mode in the forest;
    // and a character already in the water has its gauge.
    if (Game::gameStage != GameStage::UNDERWATER || isInWater) {
        return;
    }
    // Without a generator the threshold is 0, so any positive height is enough.
    const float startMeters = enemyGen ? enemyGen->underwaterStartMeters : 0.0f;
    if (!(Game::animPoints.GetValue() > startMeters)) {
        Invoke("beginWater", kRetrySeconds);
        return;
    }
    if (bubbles) {
        bubbles->Play();
    }
    // From here on AirMeterStep uses up air.
    isInWater = true;
    if (EnvironmentController* env = EnvironmentController::GetInstance()) {
        env->IniSpawnAirGauge();
    }
    // A dead character keeps the look of its death.
    if (!isDead) {
        SetBothColor("_LightColor", waterColor);
        StartCoroutine("Water", kLookSeconds);
    }
}

// Ends water mode. A pending try of beginWater is dropped first, as the character may leave the
// stage before reaching the start height.
void RacoonAnim::LeaveWater() {
    CancelInvoke("beginWater");
    // Remembered before the flag is cleared, because the fade-out below depends on it.
    const bool wasInWater = isInWater;
    if (bubbles) {
        bubbles->Stop();
    }
    isInWater = false;
    if (isInBubble) {
        if (bubble* inside = bubl.Get()) {
            inside->initBurst();
        }
    }
    // A character that never got into the water has no gauge to fade and no wet look to shed.
    if (!wasInWater) {
        return;
    }
    if (airGauge) {
        if (auto* fade = airGauge->GetComponent<platform::Animator>()) {
            fade->Play("endAirGauge", 0, 0.0f);
        }
    }
    if (!isDead) {
        // Both routines write "_fire" and the tint, so the one going down must stop before the one
        // going up starts.
        StopCoroutine("Water");
        SetBothColor("_LightColor", waterColor);
        StartCoroutine("outWater", kLookSeconds);
    }
}

// Brings in the water look by lowering "_fire" from 8 to just under 5, and leaves it there. With 2
// seconds as the duration this takes about 45 steps, or 0.75 seconds.
platform::Routine RacoonAnim::Water(float duration) {
    float w = kNoFire;
    while (true) {
        w -= kNoFire / (duration * 60.0f);
        SetBothFloat("_fire", w);
        SetTint(Color::Lerp(waterColor, defaultColor, w * 0.125f));
        if (w < kWaterFire) {
            co_return;
        }
        co_await platform::WaitForSeconds(kLookStep);
    }
}

// The way back from 5 to just above 8, at the same pace, ending without any water tint.
platform::Routine RacoonAnim::outWater(float duration) {
    float w = kWaterFire;
    while (true) {
        w += kNoFire / (duration * 60.0f);
        SetBothFloat("_fire", w);
        SetTint(Color::Lerp(waterColor, defaultColor, w * 0.125f));
        if (w > kNoFire) {
            co_return;
        }
        co_await platform::WaitForSeconds(kLookStep);
    }
}

// Waits for its start height as beginWater does. The inSpace_ flag keeps a late try from switching
// to space a second time.
void RacoonAnim::beginSpace() {
    if (Game::gameStage != GameStage::SPACE || inSpace_) {
        return;
    }
    const float startMeters = enemyGen ? enemyGen->spaceStartMeters : 0.0f;
    if (!(Game::animPoints.GetValue() > startMeters)) {
        Invoke("beginSpace", kRetrySeconds);
        return;
    }
    if (auto* attacher = GetComponent<platform::SpriteAttacher>()) {
        attacher->Attach();
    }
    SpaceMode();
}

// Cuts the root loose from its joints and takes away its weight, the rope's and that of the first
// nine tail segments.
void RacoonAnim::SpaceMode() {
    inSpace_ = true;
    platform::GameObject* root = Root();
    if (auto* distance = root->GetComponent<platform::DistanceJoint2D>()) {
        distance->SetEnabled(false);
    }
    if (auto* hinge = root->GetComponent<platform::HingeJoint2D>()) {
        hinge->SetEnabled(false);
    }
    if (auto* body = root->GetComponent<platform::Rigidbody2D>()) {
        body->SetGravityScale(0.0f);
    }
    platform::Transform* t = root->transform();
    if (t->childCount() > kTailChild) {
        platform::Transform* tail = t->GetChild(kTailChild);
        // Bounded by the real number of children too, so a shorter tail is handled.
        for (int i = 0; i < kFloatingTailSegments && i < tail->childCount(); ++i) {
            if (auto* segment = tail->GetChild(i)->GetComponent<platform::Rigidbody2D>()) {
                segment->SetGravityScale(0.0f);
            }
        }
    }
    RopeGen::RemoveCharacterRopeGravity();
    if (spaceColliders) {
        // Created once for each character that switches to space, at the origin and not at the
        // character.
        platform::Object::Instantiate(spaceColliders, Vector3(), platform::Quaternion());
    }
}

// ---- Creation and the revive ------------------------------------------------------------------------

void RacoonAnim::TailSetUp() {
    // Runs when the ragdoll reports that it is ready, which may be before Start. It therefore
    // fetches its components itself and does not use the members that Start fills.
    platform::GameObject* root = Root();
    auto* rootBody = root->GetComponent<platform::Rigidbody2D>();
    platform::Transform* t = root->transform();
    platform::Transform* tail = t->childCount() > kTailChild ? t->GetChild(kTailChild) : nullptr;
    // At most eleven segments are set up, and none when there is no tail.
    const int segments = tail != nullptr ? std::min(tail->childCount(), kTailSegments) : 0;
    for (int i = 0; i < segments; ++i) {
        platform::GameObject* segment = tail->GetChild(i)->gameObject();
        auto* body = segment->GetComponent<platform::Rigidbody2D>();
        if (body == nullptr) {
            continue;
        }
        // Smooths the drawn movement between physics steps.
        body->SetInterpolation(platform::RigidbodyInterpolation2D::Interpolate);
        if (i == 0) {
            // The tail's base hangs from the body just under the hips; its links hang from each other.
            auto* hinge = segment->AddComponent<platform::HingeJoint2D>();
            hinge->SetConnectedBody(rootBody);
            platform::Vector2 anchor = hinge->connectedAnchor();
            anchor.y = -0.34f;
            hinge->SetConnectedAnchor(anchor);
            body->SetMass(10.0f * tailMassScale);
            body->SetGravityScale(1.0f);
            body->SetDrag(1.5f);
            // Damping this high all but stops the base from turning, so the swing happens further
            // down the tail.
            body->SetAngularDrag(1000000.0f);
        } else {
            // The tail gets lighter toward its tip: segment 1 weighs 10 and segment 10 weighs 1,
            // both times the scale.
            body->SetMass(static_cast<float>(11 - i) * tailMassScale);
            body->SetDrag(0.5f);
            body->SetGravityScale(0.5f);
            // These segments use the hinge they already have, limited to 30 degrees either way.
            if (auto* hinge = segment->GetComponent<platform::HingeJoint2D>()) {
                hinge->SetLimits({-30.0f, 30.0f});
                hinge->SetUseLimits(true);
            }
        }
    }
    if (Game::gameStage == GameStage::SPACE) {
        // Revived in space: no rope to hang from, nothing to fall toward.
        if (auto* distance = root->GetComponent<platform::DistanceJoint2D>()) {
            distance->SetEnabled(false);
        }
        if (auto* hinge = root->GetComponent<platform::HingeJoint2D>()) {
            hinge->SetEnabled(false);
        }
        if (rootBody != nullptr) {
            rootBody->SetGravityScale(0.0f);
        }
        if (auto* attacher = GetComponent<platform::SpriteAttacher>()) {
            attacher->Attach();
        }
        // Has to come after the loop above, which gave these segments weight.
        for (int i = 0; i < kFloatingTailSegments && i < segments; ++i) {
            if (auto* body = tail->GetChild(i)->GetComponent<platform::Rigidbody2D>()) {
                body->SetGravityScale(0.0f);
            }
        }
        // Marks space mode as done, so beginSpace does not run SpaceMode again and create a second
        // set of colliders.
        inSpace_ = true;
        if (auto* animation = GetComponent<platform::SkeletonAnimation>();
            animation != nullptr && animation->skeleton() != nullptr) {
            animation->skeleton()->SetColor(defaultColor);
        }
    }
}

// Takes over from the character that died. The air meter is not copied, so the new character goes
// on with its own value.
void RacoonAnim::ReviveHandOver() {
    // The dead character may already be gone; then there is nothing to take over and nothing to remove.
    RacoonAnim* old = deadRaccoon.Get();
    if (old == nullptr) {
        return;
    }
    // Copied together with airGauge: beginWater returns at once for a character already in the
    // water, so no second gauge is spawned.
    isInWater = old->isInWater;
    swipe = old->swipe;
    enemyGen = old->enemyGen;
    CanvasAnim = old->CanvasAnim;
    airGauge = old->airGauge;
    if (isInWater && bubbles) {
        bubbles->Play();
    }
    // The plain look comes first, and the water look replaces it where it applies.
    SetBothFloat("_fire", kNoFire);
    if (Game::gameStage == GameStage::UNDERWATER && enemyGen &&
        Game::animPoints.GetValue() > enemyGen->underwaterStartMeters) {
        // Sets the end state of the Water routine directly, with a tint of 0.625 default colour,
        // so a revived character does not fade in again.
        SetBothColor("_LightColor", waterColor);
        SetBothFloat("_fire", kWaterFire);
        SetTint(Color::Lerp(waterColor, defaultColor, kWaterFire * 0.125f));
    }
    // Comes last, since the references above are read from the old character. Its whole root goes,
    // tail and particles included.
    Destroy(old->Root());
}

// ---- Clothes ------------------------------------------------------------------------------------------

void RacoonAnim::ClothSmoke(const std::string& type, Color smokeColor) {
    // Falls back to a lookup, so clothes can be changed before Start has filled the member.
    auto* animation =
        skeletonAnimation ? skeletonAnimation.Get() : GetComponent<platform::SkeletonAnimation>();
    platform::Skeleton* skeleton = animation != nullptr ? animation->skeleton() : nullptr;
    platform::Slot* slot = skeleton != nullptr ? skeleton->FindSlot(type + "Custom") : nullptr;
    // A clothing type without a matching slot gives neither smoke nor sound.
    if (slot == nullptr) {
        return;
    }
    const platform::Vector2 at = slot->bone().skeletonPosition();
    const Vector3 local(at.x, at.y, 0.0f);
    if (smoke) {
        // The bone's position is relative to the skeleton and has to be turned into a world
        // position for the particles.
        smoke->transform()->SetPosition(transform()->TransformPoint(local));
        // A colour with all four parts at 0 stands for none given, and the default colour is used.
        const bool none =
            smokeColor.r == 0.0f && smokeColor.g == 0.0f && smokeColor.b == 0.0f && smokeColor.a == 0.0f;
        smoke->main.startColor = none ? defaultColor : smokeColor;
        smoke->Emit(kClothSmokeParticles);
    }
    platform::AudioSystem::PlayOneShot("event:/UI/Dresser/Smoke_FX", local);
}

// ---- The wall-hit easter egg ----------------------------------------------------------------------------

void RacoonAnim::VexleyHitWall() {
    // Wants ten hits on one wall and then ten on the other, each series within its time window.
    // The first hit raises the side's flag and the tenth lowers it, so the other wall can begin
    // its own series.
    if (!vexleyEaster) {
        return;
    }
    const bool left = transform()->position().x < 0.0f;
    int& count = left ? leftHitsCount : rightHitsCount;
    bool& side = left ? hitLeft : hitRight;
    const bool& other = left ? hitRight : hitLeft;
    // No series is running: this hit opens one, unless this wall already has its ten; further hits
    // on a finished wall change nothing.
    if (!hitLeft && !hitRight) {
        if (count <= kEasterHits - 1) {
            ++count;
            side = true;
        }
    } else {
        // The series goes on. At ten the flag drops, which also stops its timer, so there is no
        // time limit before the first hit on the other wall.
        if (side && !other) {
            ++count;
            if (count >= kEasterHits) {
                side = false;
            }
        }
        if (other && !side) {
            // The other wall in the middle of a series: start over.
            leftHitsCount = 0;
            rightHitsCount = 0;
            hitLeft = true;
            hitRight = false;
            leftHitsTimer = 0.0f;
            rightHitsTimer = 0.0f;
        }
    }
    // The egg is disarmed whether or not the hair could be given, so this character does not try
    // again.
    if (leftHitsCount >= kEasterHits && rightHitsCount >= kEasterHits) {
        ApplyVexleyHair();
        vexleyEaster = false;
        hitLeft = false;
        hitRight = false;
    }
}

// Runs the clock of an open series. The timer starts at the first hit and is not renewed by later
// ones, so the ten hits must fit into 3 seconds together.
void RacoonAnim::EasterTimers(float dt) {
    for (const auto& [flag, timer, count] : {std::tuple{&hitRight, &rightHitsTimer, &rightHitsCount},
                                             std::tuple{&hitLeft, &leftHitsTimer, &leftHitsCount}}) {
        if (!*flag) {
            continue;
        }
        *timer += dt;
        if (*timer > kEasterWindow) {
            *flag = false;
            *timer = 0.0f;
            // A series that ran out unfinished costs the other wall's ten hits as well.
            if (*count <= kEasterHits - 1) {
                leftHitsCount = 0;
                rightHitsCount = 0;
            }
        }
    }
}

// Gives and puts on the hair. A failure on the way ends in a warning and not in an exception, so a
// wall hit cannot break off the game.
void RacoonAnim::ApplyVexleyHair() {
    if (!platform::Economy::IsInitialized()) {
        platform::Log::Warning("RacoonAnim: the economy is not running; {} cannot be given", kVexleyHairId);
        return;
    }
    try {
        // Asked again right before giving, so a player who got the hair in the meantime does not
        // receive a second one.
        if (platform::Economy::GetItemBalance(kVexleyHairId) == 0) {
            platform::Economy::GiveItem(kVexleyHairId, 1);
        }
        const platform::VirtualItem& item = platform::Economy::GetItemByItemId(kVexleyHairId);
        // The item's description holds the clothing data as JSON; text that cannot be read ends in
        // the handler below, after the item was already given.
        const Models::CustomClothInfo info = Models::CustomClothInfo::FromJson(item.description);
        if (CustomClothesManager* wardrobe = CustomClothesManager::GetInstance()) {
            wardrobe->Equip({kVexleyHairId, info});
        } else {
            platform::Log::Warning("RacoonAnim: no wardrobe in the scene to dress {}", kVexleyHairId);
        }
    } catch (const std::exception& e) {
        platform::Log::Warning("RacoonAnim: {} could not be given: {}", kVexleyHairId, e.what());
    }
}
