/*
 * Moves the deadly floor that chases the climb, kills the character it touches and passes the
 * chase on. Its height is the distance risen minus the meters climbed plus an offset, so it sinks
 * in view when the climb outpaces it. Update works in a fixed order: move or stop ramp, end of
 * stage, revive ramp, tutorial raise, sound. Stop, Restart and the tutorial call just set flags
 * and saved values for Update to work through. At the end of its stage a floor with a successor
 * hands over its speed and destroys itself.
 */
#include "game/hazards/LavaController.hpp"

#include "game/climbing/RacoonAnim.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/core/OptionsManager.hpp"
#include "game/hazards/Water.hpp"
#include "game/menus/TutorialHelpBird.hpp"
#include "game/models/Constants.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"

using platform::Mathf;

namespace {

// Below this the floor waits just under the view instead of falling further behind the climb.
constexpr float kLowestY = -10.0f;
// The revive sink goes this deep before the speed comes back.
constexpr float kReviveDepth = -9.5f;
constexpr float kReviveSinkSpeed = 2.0f;
constexpr float kReviveRampSeconds = 10.0f;
// The stop ramp aims a little below zero so it reaches zero just before 2 s.
constexpr float kStopRampTarget = -0.1f;
constexpr float kStopRampRate = 0.5f;
// The floor's stage ends, it sinks away over this many meters and hands over.
constexpr float kHandOverMeters = 10.0f;
constexpr float kRiseDelayMeters = 20.0f;
// Where the tutorial raise counts as in view.
constexpr float kTutorialInViewY = -4.0f;
// The sound is near at local y -3.84 and above and far at -9.34 and below.
constexpr float kSoundNearY = -3.84f;
constexpr float kSoundRange = -5.5f;

const int kDistanceId = platform::Material::PropertyToID("_distance");

bool HighGraphics() {
    // No settings object (a bare test scene) plays as high graphics, the first-launch default.
    OptionsManager* options = OptionsManager::GetInstance();
    return options == nullptr || options->GetSettingByID(Constants::SETTINGS_IDS_GRAPHICS).active;
}

}  // namespace

const platform::MethodTable& LavaController::Methods() const {
    static const auto table = platform::MethodTable::Of<LavaController>({
        {"Stop", &LavaController::Stop},
        {"Restart", &LavaController::Restart},
        {"SetPanParam", &LavaController::SetPanParam},
        {"iniRaiseLavaTutorial", &LavaController::iniRaiseLavaTutorial},
    });
    return table;
}

void LavaController::Start() {
    // The height given in the scene becomes the offset, so with nothing risen and nothing climbed
    // the floor stays where it was placed.
    yOffset = WorldY();
    const bool high = HighGraphics();
    platform::Transform* own = transform();
    if (!high && undergroundLava && own->childCount() > 1) {
        own->GetChild(1)->gameObject()->SetActive(false);
    }
    if (EnvironmentController* env = EnvironmentController::GetInstance()) {
        // Each floor registers itself as it starts, so this pointer follows the hand-over from
        // stage to stage.
        env->currentKillFloor = this;
    }

    std::string event;
    if (undergroundLava) {
        lavaNumber = 0;
        // Cancels the rise delay: -20 + 20 is 0, so this floor rises as soon as the climb begins,
        // while one starting at 100 waits until the climb passes 120.
        startMeters = -kRiseDelayMeters;
        nextKillFloor = water;
        event = lavaSound;
    } else if (waterLava) {
        lavaNumber = 1;
        nextKillFloor = forest;
        event = waterSound;
    } else if (forestLava) {
        lavaNumber = 2;
        nextKillFloor = sky;
        event = forestSound;
    } else if (skyLava) {
        lavaNumber = 3;
        nextKillFloor = nullptr;
        event = skySound;
    } else {
        throw std::logic_error("LavaController: no floor kind is set");
    }

    EnvironmentController* env = EnvironmentController::GetInstance();
    const std::vector<float>* stageMeters = env != nullptr ? &env->stageMeters : nullptr;
    // Checked before the sound event is created, so a throw leaves no instance to release. Four
    // entries cover the highest index used, lavaNumber 3.
    if (stageMeters == nullptr || stageMeters->size() < 4) {
        throw std::logic_error("LavaController: the run controller needs four stage thresholds");
    }
    if (lavaNumber > 0) {
        // A floor begins where the previous one ended: number 1 runs from entry 0 to entry 1.
        startMeters = (*stageMeters)[static_cast<std::size_t>(lavaNumber - 1)];
    }

    killFloorEv = platform::AudioSystem::CreateInstance(event);
    distanceParam = killFloorEv.GetParameter("DISTANCE");
    // Starts at the far end, so the floor does not sound close before its distance is first
    // measured.
    distanceParam.SetValue(1.0f);
    if (undergroundLava) {
        if (!high && own->childCount() > 0) {
            if (auto* body = own->GetChild(0)->GetComponent<platform::MeshRenderer>()) {
                body->sharedMaterial = lowQuality;
            }
        }
        panParam = killFloorEv.GetParameter("PAN");
        panParam.SetValue(0.0f);
        if (auto* surface = GetComponent<Water>()) {
            surface->lavaScript = this;
        }
    }
    killFloorEv.Start();
    if (waterLava && own->childCount() > 0) {
        if (auto* body = own->GetChild(0)->GetComponent<platform::MeshRenderer>()) {
            currentMat = body->material();
        }
    }
    killFloorMeters = (*stageMeters)[static_cast<std::size_t>(lavaNumber)];
}

void LavaController::Update() {
    const float dt = platform::Time::deltaTime();
    const float animPoints = Game::animPoints.GetValue();
    if (waterLava && currentMat) {
        currentMat->SetFloat(kDistanceId, animPoints);
    }
    if (canMove && animPoints > 0.0f && !stop) {
        Move(dt, animPoints);
    } else if (stop) {
        StopRamp(dt);
    }
    // True means the floor has handed over and is being destroyed, so the remaining steps are
    // skipped.
    if (EndOfStage(animPoints)) {
        return;
    }
    if (restart && !end && !stop) {
        ReviveRamp(dt);
    }
    if (raiseLavaTut && Game::inTutorial) {
        TutorialRaise(dt);
    }
    UpdateSoundDistance();
}

void LavaController::Move(float dt, float animPoints) {
    // A pause or the start delay holds back just the rise; the climb still lowers y below.
    if (!pause && animPoints > startMeters + kRiseDelayMeters) {
        distanceUp += speed * dt;
    }
    const float y = distanceUp - animPoints + yOffset;
    // The pause holds the height, not the speed: a floor held by the shield comes back faster.
    if (!restart && !Game::inTutorial) {
        // Switched off during a revive, where ReviveRamp sets the speed, and in the tutorial.
        speed += speedMulti * dt;
    }
    if (y < kLowestY) {
        // The offset takes up the climb while the floor waits: 0.3 m climbed this frame adds 0.3,
        // which cancels that loss in the next y. The rise by speed can then bring y back to -10,
        // where placing resumes.
        yOffset += animPoints - lastFrameAnimPoints;
    } else {
        PlaceAtY(y);
    }
    lastFrameAnimPoints = animPoints;
}

void LavaController::StopRamp(float dt) {
    if (speed > 0.0f) {
        stopAlpha += dt;
        // From a speed of 1, the ramp towards -0.1 crosses zero at 1 / 1.1 of its length, about
        // 1.8 s, and the check below turns the negative value into an exact 0.
        speed = Mathf::Lerp(endSpeed, kStopRampTarget, stopAlpha * kStopRampRate);
        if (speed < 0.0f) {
            speed = 0.0f;
        }
    }
    // The exact comparison relies on that written 0. A floor already at rest ends its stop at
    // once.
    if (speed == 0.0f) {
        stop = false;
        stopAlpha = 0.0f;
    }
}

bool LavaController::EndOfStage(float animPoints) {
    if (end) {
        // The depth follows meters climbed, not time: with the stage ending at 100 and endY at -4,
        // a climb of 105 gives -7.
        PlaceAtY(Mathf::Lerp(endY, kLowestY, (animPoints - killFloorMeters) / kHandOverMeters));
        platform::GameObject* next = nextKillFloor.Get();
        // With no next floor, this one is kept and stays down.
        if (animPoints >= killFloorMeters + kHandOverMeters && next != nullptr) {
            next->SetActive(true);
            if (auto* nextFloor = next->GetComponent<LavaController>()) {
                // Start writes neither speed nor canMove, so these values hold even if the new
                // floor's Start runs after them.
                nextFloor->speed = speed;
                nextFloor->canMove = true;
            }
            Destroy(gameObject());
            return true;
        }
    } else if (animPoints >= killFloorMeters) {
        end = true;
        // Shuts Move off, so that from the next frame the sinking above is what places the floor.
        canMove = false;
        endY = WorldY();
    }
    return false;
}

void LavaController::ReviveRamp(float dt) {
    // The sink changes just the offset; Move turns it into a position on the next frame. The
    // target of -9.5 has to stay above the -10 at which placing stops, or the floor could not get
    // there and the speed would not come back.
    if (WorldY() > kReviveDepth && !resumeSpeed) {
        yOffset -= kReviveSinkSpeed * dt;
    }
    if (WorldY() < kReviveDepth || resumeSpeed) {
        resumeSpeed = true;
        resumeSpeedAlpha += dt;
        // With a saved speed of 1.5, the floor is back at 0.6 after 4 s. At 10 s restart is
        // cleared and Move's acceleration takes over again.
        speed = Mathf::Lerp(0.0f, tempSpeed, resumeSpeedAlpha / kReviveRampSeconds);
        if (resumeSpeedAlpha / kReviveRampSeconds >= 1.0f) {
            restart = false;
        }
    }
}

void LavaController::TutorialRaise(float dt) {
    // Adds to the same rise that Move uses. A multiplier of 1 runs out in 3 s and lifts the floor
    // by about 1.5 in total.
    distanceUp += dt * raiseLavaMulti;
    if (raiseLavaMulti > 0.0f) {
        raiseLavaMulti -= dt / 3.0f;
    }
    // Once its speed has run out the raise is over, in view or not (a floor held still never gets
    // there): the tutorial must not wait for it for ever.
    if (WorldY() > kTutorialInViewY || raiseLavaMulti <= 0.0f) {
        raiseLavaTut = false;
        if (TutorialHelpBird* tutorial = tutScript.Get()) {
            tutorial->continueTutorial = true;
        }
    }
}

void LavaController::UpdateSoundDistance() {
    if (!killFloorEv.IsValid()) {
        return;
    }
    // Halfway down, at -6.59, this gives -2.75 / -5.5 = 0.5.
    const float distance =
        Mathf::Lerp(0.0f, 1.0f, (transform()->localPosition.y - kSoundNearY) / kSoundRange);
    // Written only when it changes: out of view it rests at 1 for a whole climb, and the audio system
    // keeps every value it is given.
    if (distance != distanceParam.GetValue()) {
        distanceParam.SetValue(distance);
    }
}

void LavaController::OnDestroy() {
    if (killFloorEv.IsValid()) {
        // The fade lets the sound of the old floor tail off across the hand-over instead of
        // cutting out.
        killFloorEv.Stop(platform::StopMode::AllowFadeout);
        killFloorEv.Release();
    }
}

void LavaController::OnTriggerEnter2D(platform::Collider2D* other) {
    if (other == nullptr) {
        return;
    }
    platform::GameObject* body = other->gameObject();
    // A character on its way out this frame is left alone, with nothing hung on it.
    if (body == nullptr || body->IsDestroyPending() || !body->CompareTag("Player")) {
        return;
    }
    RacoonAnim* character = body->GetComponentInChildren<RacoonAnim>();
    // Skipping the dead keeps a second contact from restarting the death or counting again toward
    // the achievement.
    if (character == nullptr || character->IsDestroyPending() || character->getDead() ||
        character->isInShield) {
        return;
    }
    if (undergroundLava || forestLava) {
        character->setDead(5.0f, "burn", 0.5f, true);
        character->initBurn();
        if (firePrefab) {
            platform::Transform* at = body->transform();
            Instantiate(firePrefab, at->position(), at->rotation(), at);
        }
        SocialHelper::ProgressAchivement(GPSConstants::achievement_bbq, 1, 25, "Achievement: BBQ");
        if (EnvironmentController* env = EnvironmentController::GetInstance()) {
            if (RacoonAnim* live = env->raccoonScript.Get()) {
                live->SetRopeSoundParam(2.0f);
            }
        }
    } else if (waterLava) {
        character->setDead(4.0f, "bubbles", 0.0f, true);
        if (auto* rigidbody = body->GetComponent<platform::Rigidbody2D>()) {
            // The drowned body floats up.
            rigidbody->SetGravityScale(-0.5f);
        }
    } else if (skyLava) {
        character->setDead(4.0f, "smoke", 0.5f, true);
    }
}

// Saves the speed twice: endSpeed is where the stop ramp begins, tempSpeed what the revive ramp
// climbs back to.
void LavaController::Stop() {
    endSpeed = speed;
    tempSpeed = speed;
    stop = true;
}

// Takes effect once the stop ramp has cleared stop; until then Update holds the revive back.
void LavaController::Restart() {
    restart = true;
}

void LavaController::SetPanParam(float pan) {
    if (killFloorEv.IsValid()) {
        panParam.SetValue(pan);
    }
}

void LavaController::iniRaiseLavaTutorial(TutorialHelpBird* script) {
    raiseLavaTut = true;
    tutScript = script;
}

// Underground and forest floors both fall through to "burn". The strings repeat those passed to
// setDead in OnTriggerEnter2D, so the two places have to change together.
std::string LavaController::DeathType() const {
    if (waterLava) {
        return "bubbles";
    }
    if (skyLava) {
        return "smoke";
    }
    return "burn";
}

void LavaController::PlaceAtY(float y) {
    platform::Transform* own = transform();
    platform::Vector3 position = own->position();
    position.y = y;
    own->SetPosition(position);
}

float LavaController::WorldY() const {
    return transform()->position().y;
}
