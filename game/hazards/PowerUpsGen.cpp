/*
 * Drops power-up capsules at random intervals and runs one power at a time, from pick-up to
 * timeout. Setup fills the pool from the economy, StartPowerUps begins a chain in which
 * SpawnPowerUp schedules its own successor, and usePowerUp either renews the running power or ends
 * it and starts another. activePowerUp names the running power, and spawnedPowerUps keeps the
 * objects that show it, which StopPower finds again by their position in the list. Slow motion is
 * gradual: StartPower and StopPower flip slowDown, and FixedUpdate then moves the global time
 * scale and physics step.
 */
#include "game/hazards/PowerUpsGen.hpp"

#include "game/core/raccoonDebugger.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "game/climbing/CogGen.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/core/ScoreController.hpp"
#include "game/hazards/acornPower.hpp"
#include "game/hazards/coinCatcher.hpp"
#include "game/hazards/shield.hpp"
#include "game/hazards/teleportElectricity.hpp"
#include "game/models/Constants.hpp"
#include "game/store/UpgradesManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/services/Economy.hpp"
#include "platform/text/Localisation.hpp"

using platform::GameObject;
using platform::Vector3;

bool PowerUpsGen::isShieldActive = false;
bool PowerUpsGen::isMagnetActive = false;

namespace {

constexpr std::string_view kIdPrefix = "ZIBBET_STORE_IDS_UPGRADE_";
constexpr float kCueSeconds = 0.05f;
constexpr float kCatchCueSeconds = 0.5f;
// Seconds a power lasts when its upgrade level cannot be read, and the wait before a drop retries while
// the drop pool is not built yet.
constexpr float kFallbackSeconds = 5.0f;
// Both kicks are limits either way: a capsule's spin impulse is drawn from -1.5 to 1.5 and its
// sideways impulse from -5.5 to 5.5.
constexpr float kAngularKick = 1.5f;
constexpr float kSideKick = 5.5f;

// The power sound's "POWERUP" value of each power (slow motion drives the snapshot instead).
float PowerSoundValue(std::string_view id) {
    if (id == Constants::STORE_UPGRADE_TELEPORT_ID) {
        return 1.0f;
    }
    if (id == Constants::STORE_UPGRADE_GOLD_ACORN_ID) {
        return 2.0f;
    }
    if (id == Constants::STORE_UPGRADE_MAGNET_ID) {
        return 3.0f;
    }
    if (id == Constants::STORE_UPGRADE_MULTI_COG_ID) {
        return 4.0f;
    }
    if (id == Constants::STORE_UPGRADE_PROTECTION_ID) {
        return 5.0f;
    }
    // Unknown ids end here too. 0 is also the value StopPower sets when a power ends.
    return 0.0f;
}

// An unset template gives null instead of an error. Attach, PlayOn and Emit accept null, so a
// power still takes effect when its visual is absent.
GameObject* Made(const platform::Template& original, Vector3 at) {
    if (!original) {
        return nullptr;
    }
    return platform::Object::Instantiate(original, at, platform::Quaternion::identity());
}

void Attach(GameObject* object, platform::Transform* root, Vector3 local) {
    if (object == nullptr || root == nullptr) {
        return;
    }
    // The local position written next replaces the one given to Made. The magnet's catcher, made
    // at height 0.5, therefore ends at the root's origin; only without a root does it stay where
    // it was made.
    object->transform()->SetParent(root, true);
    object->transform()->localPosition = local;
}

void PlayOn(GameObject* object, std::string_view state) {
    if (object == nullptr) {
        return;
    }
    if (auto* animator = object->GetComponent<platform::Animator>()) {
        animator->Play(state);
    }
}

GameObject* ChildNamed(platform::Transform* root, std::string_view name) {
    if (root == nullptr) {
        return nullptr;
    }
    platform::Transform* found = root->Find(name);
    return found != nullptr ? found->gameObject() : nullptr;
}

}  // namespace

const platform::MethodTable& PowerUpsGen::Methods() const {
    using C = PowerUpsGen;
    // The names given to Invoke and CancelInvoke in this class are entries of this table, so
    // renaming a timed method means changing the entry and those strings together.
    static const auto table = platform::MethodTable::Of<C>({
        {"Setup", &C::Setup},
        {"StartPowerUps", &C::StartPowerUps},
        {"SpawnPowerUp", &C::SpawnPowerUp},
        {"EndPowerUp", &C::EndPowerUp},
        {"UpdateTimeout", &C::UpdateTimeout},
        {"ShieldHitSound", &C::ShieldHitSound},
        {"ResetLightParam", &C::ResetLightParam},
        {"TeleportSound", &C::TeleportSound},
        {"ResetTeleportParam", &C::ResetTeleportParam},
        {"CoinCatchSound", &C::CoinCatchSound},
        {"ResetCoinCatchParam", &C::ResetCoinCatchParam},
    });
    return table;
}

std::string PowerUpsGen::KindOf(std::string_view powerUpId) {
    // The test keeps remove_prefix within the view's length; an id without the prefix is returned
    // whole.
    if (powerUpId.starts_with(kIdPrefix)) {
        powerUpId.remove_prefix(kIdPrefix.size());
    }
    return std::string(powerUpId);
}

void PowerUpsGen::ResetStatics() {
    isShieldActive = false;
    isMagnetActive = false;
    Game::slowMotion = false;
    Game::canTeleport = false;
    platform::Time::SetFixedDeltaTime(kNormalStep);
}

void PowerUpsGen::Awake() {
    // A scene left in the middle of a power (a reload from the pause menu) must not start the next one
    // shielded, magnetic, teleporting or with a halved physics step.
    ResetStatics();
    activePowerUp.clear();
    magnetCanSound = true;
}

void PowerUpsGen::Start() {
    slowMotionSnapshotEv = platform::AudioSystem::CreateInstance(slowMotionSnapshot);
    slowMotionParam = slowMotionSnapshotEv.GetParameter("SM");
    slowMotionParam.SetValue(0.0f);
    // The snapshot is started once, at strength 0, and from then on only its parameter changes.
    // The power sound is created here too, but usePowerUp starts it.
    slowMotionSnapshotEv.Start();
    powerSoundEv = platform::AudioSystem::CreateInstance(powerSound);
    powerupParam = powerSoundEv.GetParameter("POWERUP");
    lightParam = powerSoundEv.GetParameter("LIGHT");
    playState = powerSoundEv.GetPlaybackState();
    powerupParam.SetValue(0.0f);
    lightParam.SetValue(0.0f);
}

void PowerUpsGen::OnDestroy() {
    // The loop goes over pointers so that the members themselves are stopped and released, not
    // copies. The snapshot has been started since Start, so releasing it without a stop would not
    // be enough.
    for (platform::EventInstance* sound : {&slowMotionSnapshotEv, &powerSoundEv}) {
        sound->Stop(platform::StopMode::Immediate);
        sound->Release();
    }
}

float PowerUpsGen::Duration(const std::string& powerUpId) const {
    UpgradesManager* upgrades = UpgradesManager::GetInstance();
    if (upgrades == nullptr || !platform::Economy::IsInitialized()) {
        // Durations are asked for at each drop and each new or renewed power, so the static flag
        // keeps the warning to one per process.
        static bool logged = false;
        if (!logged) {
            logged = true;
            platform::Log::Warning("Power-up durations asked before the upgrades are known; using {} s",
                                   kFallbackSeconds);
        }
        return kFallbackSeconds;
    }
    return upgrades->getPowerUpDuration(powerUpId);
}

void PowerUpsGen::CheckSceneData() const {
    std::string missing;
    const std::pair<bool, const char*> parts[] = {
        {static_cast<bool>(PowerUpPrefab), "the capsule"},
        {static_cast<bool>(shield), "the shield"},
        {static_cast<bool>(coinCatcher), "the magnet's catcher"},
        {static_cast<bool>(slowEffect), "the slow-motion look"},
        {static_cast<bool>(multiEffect), "the multi-gear look"},
        {static_cast<bool>(magnetEffect), "the magnet look"},
        {static_cast<bool>(teleportElectricity), "the teleport bolts"},
    };
    // Gathers every gap before throwing, so one run reports them all: without the shield and the
    // slow-motion look the message ends in "the shield, the slow-motion look".
    for (const auto& [present, what] : parts) {
        if (!present) {
            missing += missing.empty() ? what : std::string(", ") + what;
        }
    }
    if (!missing.empty()) {
        throw std::logic_error("PowerUpsGen: the scene lacks " + missing);
    }
}

void PowerUpsGen::Setup() {
    // The protection upgrade serves only as a way to its category; every item of that category
    // becomes a possible drop.
    const platform::VirtualCategory& category =
        platform::Economy::GetCategoryForVirtualGood(std::string(Constants::STORE_UPGRADE_PROTECTION_ID));
    activePowerUps = category.itemIds;
    spawnedPowerUps.clear();
    for (const std::string& id : activePowerUps) {
        // Indexing alone creates an empty list for the id.
        spawnedPowerUps[id];
    }
    title = transform()->childCount() > 0 ? transform()->GetChild(0)->gameObject() : nullptr;
    if (title) {
        title->SetActive(false);
    }
}

void PowerUpsGen::StartPowerUps() {
    Started = true;
    // SpawnPowerUp reschedules itself, so a second call without this cancel would leave two chains
    // of drops running side by side.
    CancelInvoke("SpawnPowerUp");
    Invoke("SpawnPowerUp", platform::Random::Range(kFirstDropMin, kFirstDropMax));
}

void PowerUpsGen::SpawnPowerUp() {
    // Returns without scheduling another drop, so the chain ends here until StartPowerUps is
    // called again.
    if (!Started) {
        return;
    }
    if (activePowerUps.empty()) {
        // The economy has not reported ready yet: try again later rather than end the drops.
        Invoke("SpawnPowerUp", kNextDropMin);
        return;
    }
    const int pick = platform::Random::Range(0, static_cast<int>(activePowerUps.size()));
    std::string id = activePowerUps[static_cast<std::size_t>(pick)];
#if GORVANE_DEBUG_AIDS
    if (const raccoonDebugger* debug = debugScript.Get(); debug != nullptr && debug->UseDebugUpdate()) {
        id = debug->GetPowerUpType();
    }
#endif
    const float x = platform::Random::Range(-kDropHalfWidth, kDropHalfWidth);
    // A null capsule skips this block only; the next drop is still scheduled below.
    if (GameObject* capsule = Made(PowerUpPrefab, {x, kDropY, 0.0f})) {
        if (auto* script = capsule->GetComponent<acornPower>()) {
            script->Setup(this, id);
        }
        if (auto* body = capsule->GetComponent<platform::Rigidbody2D>()) {
            body->AddTorque(platform::Random::Range(-kAngularKick, kAngularKick),
                            platform::ForceMode2D::Impulse);
            body->AddForce({platform::Random::Range(-kSideKick, kSideKick), 0.0f},
                           platform::ForceMode2D::Impulse);
        }
        capsule->transform()->SetParent(transform(), true);
    }
    // The upgrade's value comes off the longest wait and leaves the shortest alone. With the
    // fallback of 5 seconds the range runs from kNextDropMin to kNextDropBase - 5.
    const float dropMore = Duration(std::string(Constants::STORE_UPGRADE_DROP_MORE_ID));
    Invoke("SpawnPowerUp", platform::Random::Range(kNextDropMin, kNextDropBase - dropMore));
}

void PowerUpsGen::usePowerUp(const std::string& powerUpId, platform::Transform* raccoonTransform) {
    // Counts pick-ups, not activations: taking the running power again adds one as well.
    ++taken[KindOf(powerUpId)];
    // A repeat pick-up restarts the clock and does not add to it. With a duration of 5 seconds, a
    // second pick-up after 3 seconds ends the power at 8, not 10, and its objects are not made
    // twice.
    if (powerUpId == activePowerUp) {
        UpdateTimeout();
    } else {
        if (!activePowerUp.empty()) {
            CancelInvoke("EndPowerUp");
            // The old power must end before the new one starts, because StopPower zeroes the sound
            // parameter, tells the gears that no power is in use and clears activePowerUp. Run
            // later, it would undo the new power's setup.
            EndPowerUp();
        }
        StartPower(powerUpId, raccoonTransform);
        if (powerUpId != Constants::STORE_UPGRADE_SLOW_MO_ID) {
            SetPowerParam(PowerSoundValue(powerUpId));
            powerSoundEv.Start();
        }
        activePowerUp = powerUpId;
        Invoke("EndPowerUp", Duration(powerUpId));
    }
    ShowTitle(powerUpId);
}

void PowerUpsGen::StartPower(const std::string& id, platform::Transform* root) {
    // The order in which each branch fills this list is a contract with StopPower, which reads
    // index 0 and, for the magnet, index 1. A null object still takes its place, so the later
    // positions hold.
    std::vector<platform::Ref<GameObject>>& list = spawnedPowerUps[id];
    CogGen* gears = cogGen.Get();
    EnvironmentController* env = EnvironmentController::GetInstance();
    if (id == Constants::STORE_UPGRADE_GOLD_ACORN_ID) {
        if (scoreCtrl) {
            scoreCtrl->setDoubleAcorn(true);
        }
        GameObject* sparks = ChildNamed(root, kGoldAcornSparks);
        list.emplace_back(sparks);
        Emit(sparks, true);
        if (gears != nullptr) {
            // The gear numbers are separate from the sound values in PowerSoundValue: gold acorns
            // are 0 here and 2 there.
            gears->SetUsingPowerUp(true, 0);
        }
    } else if (id == Constants::STORE_UPGRADE_SLOW_MO_ID) {
        slowDown = true;
        // The flag changes at once, while the time scale follows over several fixed steps.
        Game::slowMotion = true;
        list.emplace_back(Made(slowEffect, {0.0f, -0.85f, 0.0f}));
        SetSnapshot(1.0f);
        if (gears != nullptr) {
            gears->SetUsingPowerUp(true, 4);
        }
    } else if (id == Constants::STORE_UPGRADE_PROTECTION_ID) {
        GameObject* bubble = Made(shield, {});
        list.emplace_back(bubble);
        Attach(bubble, root, {0.0f, 0.0f, -0.1f});
        if (bubble != nullptr) {
            if (auto* script = bubble->GetComponent<::shield>()) {
                script->startShield();
            }
        }
        isShieldActive = true;
        if (env != nullptr) {
            // The hold on the kill floor lasts as long as the shield; StopPower lifts it.
            env->PauseKillFloor(true);
        }
        if (gears != nullptr) {
            gears->SetUsingPowerUp(true, 3);
        }
    } else if (id == Constants::STORE_UPGRADE_MAGNET_ID) {
        GameObject* catcher = Made(coinCatcher, {0.0f, 0.5f, 0.0f});
        list.emplace_back(catcher);
        Attach(catcher, root, {});
        GameObject* glow = Made(magnetEffect, {0.0f, 0.5f, 0.0f});
        // The glow has to come second, since StopPower plays the end animation on index 1 and the
        // catcher is index 0.
        list.emplace_back(glow);
        Attach(glow, root, {0.0f, 0.0f, 1.0f});
        isMagnetActive = true;
        if (gears != nullptr) {
            gears->SetUsingPowerUp(true, 2);
        }
    } else if (id == Constants::STORE_UPGRADE_MULTI_COG_ID) {
        if (gears != nullptr) {
            gears->SetMulticog(true);
        }
        list.insert(list.begin(), platform::Ref<GameObject>(Made(multiEffect, {0.0f, 0.0f, -2.4f})));
        if (gears != nullptr) {
            gears->SetUsingPowerUp(true, 1);
        }
    } else if (id == Constants::STORE_UPGRADE_TELEPORT_ID) {
        Game::canTeleport = true;
        GameObject* glow = ChildNamed(root, kTeleportGlow);
        list.emplace_back(glow);
        Emit(glow, true);
        if (GameObject* bolts = teleportElectricity.Get()) {
            bolts->SetActive(true);
            for (platform::Transform* child : bolts->transform()->children()) {
                if (auto* bolt = child->GetComponent<::teleportElectricity>()) {
                    // The bolts are scene objects that are switched on and off rather than made
                    // anew, so each one is set up again at every start.
                    bolt->Setup();
                }
            }
        }
        if (gears != nullptr) {
            gears->SetUsingPowerUp(true, 5);
        }
    }
}

void PowerUpsGen::EndPowerUp() {
    // Ending when nothing is running is harmless, so callers need not check first.
    if (activePowerUp.empty()) {
        return;
    }
    // A power can end before its timer fires. If one of 5 seconds were ended after 2, the leftover
    // timer would cut off whatever power was running 3 seconds later.
    CancelInvoke("EndPowerUp");
    // StopPower takes the id by reference and clears activePowerUp, so it is given a copy that
    // outlives the clearing.
    const std::string id = activePowerUp;
    StopPower(id);
}

void PowerUpsGen::StopPower(const std::string& id) {
    SetPowerParam(0.0f);
    CogGen* gears = cogGen.Get();
    if (gears != nullptr) {
        gears->SetUsingPowerUp(false, 0);
    }
    std::vector<platform::Ref<GameObject>>& list = spawnedPowerUps[id];
    // Gives null for a position that was never filled as well as for an object that no longer
    // exists, so the branches below need only a null test.
    auto at = [&list](std::size_t index) { return index < list.size() ? list[index].Get() : nullptr; };
    if (id == Constants::STORE_UPGRADE_GOLD_ACORN_ID) {
        if (scoreCtrl) {
            scoreCtrl->setDoubleAcorn(false);
        }
        Emit(at(0), false);
    } else if (id == Constants::STORE_UPGRADE_SLOW_MO_ID) {
        slowDown = false;
        Game::slowMotion = false;
        PlayOn(at(0), "slowEffectEnd");
        SetSnapshot(0.0f);
    } else if (id == Constants::STORE_UPGRADE_PROTECTION_ID) {
        isShieldActive = false;
        if (GameObject* bubble = at(0)) {
            if (auto* script = bubble->GetComponent<::shield>()) {
                script->endShield();
            }
        }
        if (EnvironmentController* env = EnvironmentController::GetInstance()) {
            env->PauseKillFloor(false);
        }
    } else if (id == Constants::STORE_UPGRADE_MAGNET_ID) {
        if (GameObject* catcher = at(0)) {
            if (auto* script = catcher->GetComponent<::coinCatcher>()) {
                script->destroyCoin();
            }
        }
        PlayOn(at(1), "magnetEffectEnd");
        isMagnetActive = false;
    } else if (id == Constants::STORE_UPGRADE_MULTI_COG_ID) {
        if (gears != nullptr) {
            gears->SetMulticog(false);
        }
        PlayOn(at(0), "multiCogEffectEnd");
    } else if (id == Constants::STORE_UPGRADE_TELEPORT_ID) {
        Game::canTeleport = false;
        if (GameObject* bolts = teleportElectricity.Get()) {
            bolts->SetActive(false);
        }
        Emit(at(0), false);
    }
    // This drops the references but destroys nothing, so the end animations started above can play
    // on. If the list were kept, the next start of the same power would append to it and index 0
    // would still be the old object.
    list.clear();
    activePowerUp.clear();
}

void PowerUpsGen::UpdateTimeout() {
    // Replaces the pending end with a full new duration; without the cancel the earlier timer
    // would still fire.
    CancelInvoke("EndPowerUp");
    Invoke("EndPowerUp", Duration(activePowerUp));
}

void PowerUpsGen::ShowTitle(const std::string& powerUpId) {
    // The title is looked up in Setup, so before that, or without a first child, no banner is
    // shown.
    GameObject* banner = title.Get();
    if (banner == nullptr) {
        return;
    }
    if (banner->transform()->childCount() > 0) {
        if (auto* label = banner->transform()->GetChild(0)->GetComponent<platform::TextLabel>()) {
            std::string key = powerUpId;
            if (platform::Economy::IsInitialized()) {
                // The item's catalogue name is the localisation key, for example
                // "upgrades_magnet". Until the economy is ready the id itself is looked up.
                key = platform::Economy::GetItemByItemId(powerUpId).name;
            }
            label->text = platform::Localisation::Get(key);
        }
    }
    // Setup leaves the banner inactive, so it is switched on before its animation is played.
    banner->SetActive(true);
    PlayOn(banner, "powertitle");
}

// Moves slowDownMultiplier between 0, normal time, and 1, full slow motion. Once the end is
// reached it returns early, so the global time scale is written only during a ramp. If slowDown
// flips midway, the ramp turns back from its current value without a jump.
void PowerUpsGen::FixedUpdate() {
    float m = slowDownMultiplier;
    const float dt = platform::Time::deltaTime();
    if (slowDown) {
        if (m >= 1.0f) {
            return;
        }
        m += kSlowRampRate * dt;
    } else {
        if (m <= 0.0f) {
            return;
        }
        m -= kSlowRampRate * dt;
    }
    slowDownMultiplier = m;
    platform::Time::SetTimeScale(platform::Mathf::Lerp(1.0f, kSlowScale, m));
    // The physics step shrinks along with the time scale. A step of fixed length in slowed time
    // would come less often in real time, and motion would look jerky.
    platform::Time::SetFixedDeltaTime(platform::Mathf::Lerp(kNormalStep, kSlowStep, m));
}

void PowerUpsGen::SetPowerParam(float value) {
    powerupParam.SetValue(value);
}

void PowerUpsGen::SetSnapshot(float value) {
    slowMotionParam.SetValue(value);
}

void PowerUpsGen::Emit(GameObject* object, bool on) {
    if (object == nullptr) {
        return;
    }
    if (auto* particles = object->GetComponent<platform::ParticleSystem>()) {
        // Switching emission off stops new particles only; those already out live to their end.
        particles->emission.enabled = on;
        if (on && !particles->isPlaying()) {
            particles->Play();
        }
    }
}

void PowerUpsGen::ShieldHitSound() {
    // Raises the light parameter for 0.05 seconds, after which the timed reset returns it to 0.
    lightParam.SetValue(1.0f);
    Invoke("ResetLightParam", kCueSeconds);
}

void PowerUpsGen::ResetLightParam() {
    lightParam.SetValue(0.0f);
}

void PowerUpsGen::TeleportSound() {
    powerupParam.SetValue(0.0f);
    Invoke("ResetTeleportParam", kCueSeconds);
}

void PowerUpsGen::ResetTeleportParam() {
    // 1 is the teleport's value in PowerSoundValue, so this ends the short dip made by
    // TeleportSound; the two numbers must stay equal.
    powerupParam.SetValue(1.0f);
}

void PowerUpsGen::CoinCatchSound() {
    // Catches that follow within 0.5 seconds of a sounded one are ignored, so a row of acorns
    // gives at most one dip per half second. ResetCoinCatchParam opens the gate again.
    if (!magnetCanSound) {
        return;
    }
    powerupParam.SetValue(0.0f);
    magnetCanSound = false;
    Invoke("ResetCoinCatchParam", kCatchCueSeconds);
}

void PowerUpsGen::ResetCoinCatchParam() {
    // 3 is the magnet's value in PowerSoundValue and has to change with it.
    powerupParam.SetValue(3.0f);
    magnetCanSound = true;
}
