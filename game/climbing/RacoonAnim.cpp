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
#include "game/hazards/LavaController.hpp"
#include "game/hazards/lavaEnemie.hpp"
#include "game/models/Constants.hpp"
#include "game/progression/MissionManager.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/anim/SkeletonEvent.hpp"
#include "platform/anim/SkeletonGhost.hpp"
#include "platform/anim/SkeletonRagdoll2D.hpp"
#include "platform/anim/SkeletonTrackEntry.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/WaitInstruction.hpp"
#include "platform/input/Device.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/DistanceJoint2D.hpp"
#include "platform/physics/HingeJoint2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/ParticleSystem.hpp"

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
constexpr float kCueSeconds = 0.05f;
constexpr float kReviveShieldSeconds = 4.1f;
constexpr int kNormalLayer = 8;
constexpr int kShieldLayer = 15;
constexpr float kRagdollHingeLimit = 20.0f;
// Wall hits under this sideways speed do not count; below the big-hit speed a hit is small.
constexpr float kWallHitSpeed = 0.25f;
constexpr float kBigHitSpeed = 6.0f;
constexpr Color kLavaLight{1.0f, 0.31f, 0.0f, 1.0f};
constexpr Color kPoisonLight{0.0f, 1.0f, 0.31f, 1.0f};
constexpr float kLookStep = 1.0f / 60.0f;
constexpr float kNoFire = 8.0f;

bool IsWall(const std::string& tag) {
    return tag == "Collision_L" || tag == "Collision_R";
}

bool SettingOn(std::string_view id) {
    OptionsManager* options = OptionsManager::GetInstance();
    return options != nullptr && options->GetSettingByID(id).active;
}

void ReportMission(MissionType type, int amount) {
    if (MissionManager* missions = MissionManager::GetInstance()) {
        missions->IncrementMission(type, amount);
    }
}

// The run controller's share of a death: the kill floor stops, pausing ends, the tally halts and the gears
// crawl away. The running power joins this step with its own part of the game.
void EndRun(EnvironmentController& env) {
    if (env.currentKillFloor) {
        env.currentKillFloor->Stop();
    }
    Game::canPause = false;
    if (env.scoreCtrl) {
        env.scoreCtrl->stop = true;
    }
    if (env.cogGen) {
        env.cogGen->StopAndRemoveGears();
        if (env.cogGen->screenLock) {
            env.cogGen->screenLock->SetActive(true);
        }
    }
}

}  // namespace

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
        {"InitRevive", &C::InitRevive},
        {"Revive", &C::Revive},
        {"Burn", &C::Burn},
        {"FartPoison", &C::FartPoison},
    });
    return table;
}

platform::GameObject* RacoonAnim::Root() const {
    platform::Transform* parent = transform()->parent();
    return parent != nullptr ? parent->gameObject() : gameObject();
}

platform::ParticleSystem* RacoonAnim::RootParticles(int child) const {
    platform::Transform* root = Root()->transform();
    return child < root->childCount() ? root->GetChild(child)->GetComponent<platform::ParticleSystem>()
                                      : nullptr;
}

void RacoonAnim::Start() {
    skeletonAnimation = GetComponent<platform::SkeletonAnimation>();
    if (!skeletonAnimation) {
        throw std::logic_error("RacoonAnim needs the body's SkeletonAnimation on its object");
    }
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
    SetBothColor("_LightColor", kLavaLight);
    SetTint(defaultColor);
    if (tailMat) {
        tailMat->SetFloat("_burn", 0.0f);
        tailMat->SetFloat("_bones", 0.0f);
    }

    hitWallEv = platform::AudioSystem::CreateInstance(hitWall);
    hitParam = hitWallEv.GetParameter("HIT");
    ambParam = hitWallEv.GetParameter("AMB");
    hitParam.SetValue(0.0f);
    ambParam.SetValue(0.0f);
    hitWallEv.Start();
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
}

void RacoonAnim::Update() {
    if (!isDead) {
        FireGlow();
    }
    TeleportStep();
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

void RacoonAnim::setDead(float timeOut, const std::string& type, float gravity, bool setRagdoll) {
    // A second death would repeat the run's end (a second game-over step, a second count of the run).
    if (isDead) {
        return;
    }
    isDead = true;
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
    if (const DeathType* row = FindDeathType(type)) {
        Play(this->*(row->animation));
        if (skeletonAnimation && skeletonAnimation->state() != nullptr &&
            skeletonAnimation->skeletonData()->FindAnimation(row->type) != nullptr) {
            skeletonAnimation->state()->SetAnimation(kDeathLookTrack, row->type, true);
        }
        deathsParam.SetValue(row->deathsValue);
        if (row->resetsDeathsValue) {
            Invoke("ResetDeathsParam", kCueSeconds);
        }
    }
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

void RacoonAnim::StopTheRun(float timeOut) {
    EnvironmentController* env = EnvironmentController::GetInstance();
    if (env == nullptr) {
        Game::canPause = false;
        return;
    }
    EndRun(*env);
    if (env->enableRevive()) {
        env->SaveCurrentAcorns();
    } else {
        env->initRestart(timeOut);
    }
}

void RacoonAnim::SetUnconsious(float time) {
    CancelInvoke("StopUnconsiousness");
    isUnconscious = true;
    if (stars) {
        stars->Play();
    }
    Play(hitStoneAnim);
    if (unconsciousEv.IsValid()) {
        unconsciousEv.Release();
    }
    unconsciousEv = platform::AudioSystem::CreateInstance(unconsciousSound);
    unconsciousStopParam = unconsciousEv.GetParameter("DIE");
    unconsciousEv.Start();
    Invoke("StopUnconsiousness", time);
}

void RacoonAnim::StopUnconsiousness() {
    isUnconscious = false;
    if (stars) {
        stars->Stop();
    }
    Play(hitWakeAnim);
    CancelInvoke("StopUnconsiousness");
}

void RacoonAnim::IdleShock() {
    Play(dead);
    ApplyRagdoll();
    SetBothFloat("_burn", 1.0f);
    SetTint(burnColor);
    deathsParam.SetValue(0.0f);
}

void RacoonAnim::initBurn() {
    isDead = true;
    StartCoroutine("Burn", 0.5f);
}

void RacoonAnim::initFartPoison() {
    SetBothColor("_LightColor", kPoisonLight);
    StartCoroutine("FartPoison", 2.0f);
}

platform::Routine RacoonAnim::Burn(float duration) {
    float b = 0.0f;
    while (true) {
        b += 1.0f / (duration * 60.0f);
        SetBothFloat("_burn", b);
        SetTint(Color::Lerp(defaultColor, burnColor, b));
        if (b > 1.0f) {
            co_return;
        }
        co_await platform::WaitForSeconds(kLookStep);
    }
}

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

void RacoonAnim::IdleAnim() {
    Play(idleAnim);
}

void RacoonAnim::collisionEnter(const platform::Collision2D& collision) {
    if (isUnconscious || isDead) {
        return;
    }
    const std::string& tag = collision.gameObject != nullptr ? collision.gameObject->tag() : std::string();
    const float x = collision.relativeVelocity.x;
    if (IsWall(tag) && (x > kWallHitSpeed || x < -kWallHitSpeed)) {
        ReportMission(MissionType::HIT_WALL, 1);
    }
    if (!collision.contacts.empty()) {
        woodPos.x = collision.contacts.front().point.x;
        woodPos.y = collision.contacts.front().point.y;
    }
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

void RacoonAnim::HitSound(float hit, float volume) {
    // The sound system has no per-instance volume: the hit's strength reaches the sound through "HIT".
    (void)volume;
    hitParam.SetValue(hit);
    ambParam.SetValue(static_cast<float>(static_cast<int>(Game::gameStage) + 1));
    StartCoroutine(ResetHitSound());
}

platform::Routine RacoonAnim::ResetHitSound() {
    co_await platform::NextFrame();
    hitParam.SetValue(0.0f);
    ambParam.SetValue(0.0f);
}

void RacoonAnim::ContactParticles(const std::string& tag, Vector3 point, bool big) {
    if (IsWall(tag) || tag == "wood") {
        const float g = Game::gameStage == GameStage::UNDERWATER ? -0.15f
                        : Game::gameStage == GameStage::SPACE    ? 0.0f
                                                                 : 0.5f;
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

void RacoonAnim::OnSkeletonEvent(const platform::SkeletonEvent& e) {
    if (e.kind != platform::SkeletonEvent::Kind::Key) {
        return;
    }
    std::shared_ptr<platform::SkeletonTrackEntry> entry;
    if (skeletonAnimation && skeletonAnimation->state() != nullptr) {
        entry = skeletonAnimation->state()->GetCurrent(e.trackIndex);
    }
    const std::string current = entry != nullptr ? entry->animationName() : std::string();
    if (e.name == "animEnd" && current != "twitch" && !isDead) {
        Play(idleAnim);
    } else if (isDead && current != dead && e.name == "animEnd") {
        Play(dead);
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
        bubbles2->Emit(e.intValue);
    }
}

void RacoonAnim::ApplyRagdoll() {
    if (!ragdoll2D || ragdoll2D->isActive()) {
        return;
    }
    platform::GameObject* root = Root();
    if (auto* collider = root->GetComponent<platform::PolygonCollider2D>()) {
        collider->SetEnabled(false);
    }
    ragdoll2D->gravityScale = ragdollGravity;
    ragdoll2D->Apply();
    if (!ragdoll2D->isActive() || transform()->childCount() == 0) {
        return;
    }
    // The limp body stays hung from the root, so it swings from the rope (or falls with it).
    auto* hinge = transform()->GetChild(0)->gameObject()->AddComponent<platform::HingeJoint2D>();
    hinge->SetConnectedBody(root->GetComponent<platform::Rigidbody2D>());
    hinge->SetLimits({-kRagdollHingeLimit, kRagdollHingeLimit});
    hinge->SetUseLimits(true);
}

void RacoonAnim::SetLavaEnemy(lavaEnemie* enemy) {
    currentLavaEnemy = enemy;
}

void RacoonAnim::FireGlow() {
    platform::Transform* floor = lava.Get();
    lavaEnemie* geyser = currentLavaEnemy.Get();
    if (floor == nullptr && geyser == nullptr) {
        return;
    }
    if (floor != nullptr) {
        lavaFire = std::clamp(transform()->position().y - 1.25f * floor->position().y, glowMinDistance,
                              glowMaxDistance);
    }
    if (geyser != nullptr) {
        // The nearer the geyser and the higher its jet, the stronger the glow.
        const float d = Vector3::Distance(transform()->position(), geyser->transform()->position());
        lavaEnemyFire =
            std::clamp((d * (geyser->lavaAnimValue + 1.0f) - 3.5f) * 3.0f, glowMinDistance, glowMaxDistance);
        lavaFire = floor != nullptr ? std::min(lavaFire, lavaEnemyFire) : lavaEnemyFire;
    }
    SetBothFloat("_fire", lavaFire);
    SetTint(Color::Lerp(fireColor, defaultColor, lavaFire / 10.0f));
}

void RacoonAnim::InvalidateStage() {}

void RacoonAnim::InitRevive() {
    isInShield = true;
    Invoke("Revive", kReviveShieldSeconds);
}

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
    SocialHelper::ProgressAchivement(GPSConstants::achievement_there_is_no_respawn_in_real_life, 1, 25,
                                     "Achievement: NO_RESPAWN_IN_LIFE");
    ReportMission(MissionType::USE_ITEM, 1);
}

void RacoonAnim::teleport(Vector3 p) {
    platform::GameObject* root = Root();
    isTeleporting = true;
    if (auto* body = root->GetComponent<platform::Rigidbody2D>()) {
        body->SetIsKinematic(true);
    }
    teleportEndPos = {p.x, p.y, root->transform()->position().z};
    if (skeletonAnimation) {
        skeletonAnimation->SetEnabled(false);
    }
    if (auto* ghost = GetComponent<platform::SkeletonGhost>()) {
        ghost->ghostingEnabled = true;
    }
    if (root->transform()->childCount() > kTailChild) {
        root->transform()->GetChild(kTailChild)->gameObject()->SetActive(false);
    }
    // A tenth of the way each frame, so the trip takes ten frames whatever its length.
    teleportMult = Vector3::Distance(root->transform()->position(), teleportEndPos) * 0.1f;
    if (teleportPs) {
        teleportPs->Emit(20);
    }
    root->SetLayer(kShieldLayer);
}

void RacoonAnim::TeleportStep() {
    if (!isTeleporting) {
        return;
    }
    platform::GameObject* root = Root();
    platform::Transform* t = root->transform();
    t->SetPosition(Vector3::MoveTowards(t->position(), teleportEndPos, teleportMult));
    if (!(t->position() == teleportEndPos)) {
        return;
    }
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
