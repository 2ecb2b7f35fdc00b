/*
 * Runs the saucer as a small state machine stepped by Update: fly a leg, brake, shoot, then fly
 * again or leave. The flags flying, shootingBeam and caught select the step, and toDestroy marks
 * the last leg. Flight, beam and abduction share the one progress value t, so whatever begins a
 * step must reset it to 0. iniPos and finalPos are shared as well: they hold the ends of a flight,
 * but an abduction reuses finalPos for the character's local target.
 */
#include "game/hazards/ovni.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "game/climbing/RacoonAnim.hpp"
#include "game/climbing/RopeGen.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/hazards/EnemyGen.hpp"
#include "game/hazards/beamOvni.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/DistanceJoint2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

using platform::Mathf;
using platform::Quaternion;
using platform::Random;
using platform::Vector3;

namespace {

// Progress per second, with a step ending at 1: drawing in takes about 0.42 s and the lift about
// 1.67 s. The beam's rate is further divided by tMultiplier.
constexpr float kDrawInRate = 2.4f;
constexpr float kLiftRate = 0.6f;
constexpr float kBeamRate = 0.6f;
// Its sound fades out over the last unit before it is this far from the centre line.
constexpr float kHearX = 5.0f;

// Lane positions are floats, so they are compared with a small tolerance instead of for equality.
bool IsLane(float x, float lane) {
    return std::abs(x - lane) < 0.01f;
}

}  // namespace

const HazardDeath ovni::death{5.0f, "ovni", 0.0f, true};

// The names here must match the strings given to Invoke, such as "shootBeam" in Fly.
const platform::MethodTable& ovni::Methods() const {
    static const auto table = platform::MethodTable::Of<ovni>({
        {"shootBeam", &ovni::shootBeam},
        {"beamEnd", &ovni::beamEnd},
        {"newPosition", &ovni::newPosition},
        {"moveOut", &ovni::moveOut},
        {"moveOutEnd", &ovni::moveOutEnd},
        {"SetBeamSoundParameter", &ovni::SetBeamSoundParameter},
    });
    return table;
}

platform::Transform* ovni::Root() const {
    platform::Transform* root = transform()->parent();
    if (root == nullptr) {
        throw std::logic_error("ovni: its object must be a child of the template's root");
    }
    return root;
}

beamOvni* ovni::Beam() const {
    return beam ? beam->GetComponent<beamOvni>() : nullptr;
}

void ovni::Play(const char* state) {
    if (anim) {
        anim->Play(state);
    }
}

// The result is not limited here: 250 m above the threshold gives 0.5, and a height below the
// threshold gives a negative value.
float ovni::Progress() const {
    return (Game::points.GetValue() - meters) / kSpeedUpMeters;
}

void ovni::Start() {
    // The saucer's skeleton sits beside the beam, under this object.
    skeletonAnimation = GetComponentInChildren<platform::SkeletonAnimation>();
    anim = GetComponent<platform::Animator>();
    const int a = Random::Range(0, 2);
    side = right = a == 0;
    iniPos = Vector3(a == 1 ? kOffX : -kOffX, kHoverY, 0.0f);
    // The integer range excludes its upper end, so the factor is -1, 0 or 1 and the first lane
    // lies at x = -2, 0 or 2.
    finalPos = Vector3(static_cast<float>(Random::Range(-1, 2)) * kLaneX, kHoverY, 0.0f);
    Root()->SetPosition(iniPos);
    Play(side ? "getSpeed_R" : "getSpeed_L");
    flying = true;
    if (transform()->childCount() > 0) {
        beam = transform()->GetChild(0)->gameObject();
    }
    ovniEv = platform::AudioSystem::CreateInstance(ovniSound);
    animationParam = ovniEv.GetParameter("ANIMATION");
    attackParam = ovniEv.GetParameter("ATTACK");
    animationParam.SetValue(1.0f);
    attackParam.SetValue(0.0f);
    ovniEv.Start();
    if (EnvironmentController* env = EnvironmentController::GetInstance(); env != nullptr) {
        // Index 3 is read below, so a shorter list stops with an error. With no controller at all,
        // meters keeps its 0 and the speed-up counts from the ground.
        if (env->stageMeters.size() < 4) {
            throw std::logic_error("ovni: the run controller needs four stage thresholds");
        }
        meters = env->stageMeters[3];
    }
}

void ovni::Update() {
    if (gone_) {
        return;
    }
    const float dt = platform::Time::deltaTime();
    if (flying) {
        Fly(dt);
        if (gone_) {
            return;
        }
    }
    // A catch stops this timer, and Abduct closes the beam instead. With a multiplier of 1.5 the
    // beam lasts about 2.5 s, with 3.0 about 5 s.
    if (!caught && shootingBeam) {
        if (t < 1.0f) {
            t += dt * kBeamRate / tMultiplier;
        } else {
            t = 0.0f;
            shootingBeam = false;
            if (beamOvni* ray = Beam()) {
                ray->endBeam();
            }
            if (skeletonAnimation) {
                skeletonAnimation->SetAnimationName(flyIdle);
            }
        }
    }
    if (caught) {
        Abduct(dt);
    }
    // Full volume up to 4 units from the centre line, half at 4.5 and silent from 5, so it is
    // unheard at its entry point of 6.
    ovniEv.SetVolume(std::clamp(kHearX - std::abs(transform()->position().x), 0.0f, 1.0f));
}

void ovni::Fly(float dt) {
    if (t < 1.0f) {
        // A leg takes a fixed time whatever its length: about 3.3 s where space begins and 0.83 s
        // at full speed-up. Squaring t makes it start slowly, with a quarter of the way done at t
        // = 0.5.
        t += Mathf::Lerp(0.3f, 1.2f, Progress()) * dt;
        Root()->SetPosition(Vector3::Lerp(iniPos, finalPos, t * t));
        return;
    }
    if (toDestroy) {
        // The root goes, not just this object, and a carried character is parented to it. The flag
        // makes Update stop at once, before the beam and sound steps.
        gone_ = true;
        Destroy(Root()->gameObject());
        return;
    }
    flying = false;
    Play(right ? "stop_R" : "stop_L");
    Invoke("shootBeam", Random::Range(0.2f, 0.5f));
}

void ovni::shootBeam() {
    if (skeletonAnimation) {
        skeletonAnimation->SetAnimationName(shoot);
    }
    t = 0.0f;
    shootingBeam = true;
    ++timesShot;
    if (beam) {
        beam->SetActive(true);
    }
    tMultiplier = Random::Range(1.5f, 3.0f);
    attackParam.SetValue(1.0f);
    animationParam.SetValue(2.0f);
}

void ovni::triggerEnter(platform::Collider2D* other) {
    if (caught || other == nullptr || !other->gameObject()->CompareTag("Player")) {
        return;
    }
    platform::GameObject* body = other->gameObject();
    const platform::Ref<RacoonAnim> character = body->GetComponentInChildren<RacoonAnim>();
    // A body already dead belongs to its own death.
    if (!character || character->getDead() || body->IsDestroyPending()) {
        return;
    }
    caught = true;
    raccoon = body;
    death.Deal(*character);
    // If dealing the death has already marked the body for destruction, there is nothing to carry,
    // so the catch is undone and the beam's timer goes on.
    if (body->IsDestroyPending()) {
        caught = false;
        return;
    }
    // Off its rope: the rope would be dragged up and away with it.
    if (auto* joint = body->GetComponent<platform::DistanceJoint2D>()) {
        joint->SetEnabled(false);
    }
    RopeGen::BreakCharacterRope(-1);
    if (auto* rigidBody = body->GetComponent<platform::Rigidbody2D>()) {
        // A kinematic body ignores gravity and forces, which would otherwise pull against the
        // positions Abduct writes.
        rigidBody->SetBodyType(platform::RigidbodyType2D::Kinematic);
    }
    platform::Transform* held = body->transform();
    // Parent first, then read the local values: the blends run relative to the root, so the
    // character follows the saucer.
    held->SetParent(Root(), true);
    t = 0.0f;
    tempPos = held->localPosition;
    tempRot = held->localRotation;
    iniScale = held->localScale;
    // The first leg changes only x. A character held at (1, -3, 0) slides to (0, -3, 0), and the
    // lift then takes it to (0, 0, 1).
    finalPos = Vector3(0.0f, tempPos.y, tempPos.z);
    finalRot = Quaternion::identity();
    finalScale = Vector3(0.5f, 0.5f, 1.0f);
    shootingBeam = false;
    SocialHelper::UnlockAchievement(GPSConstants::achievement_alien_abduction,
                                    "Achievement: ALIEN_ABDUCTION");
}

// Carries the character in two legs, first sideways under the saucer, then up while it turns and
// shrinks to half size. Both ease in with t squared.
void ovni::Abduct(float dt) {
    platform::GameObject* body = raccoon.Get();
    if (body == nullptr) {
        // The body went (a revive): nothing left to carry.
        caught = caught2 = false;
        moveOutEnd();
        return;
    }
    platform::Transform* held = body->transform();
    if (!caught2) {
        if (t < 1.0f) {
            t += kDrawInRate * dt;
            held->localPosition = Vector3::Lerp(tempPos, finalPos, t * t);
            return;
        }
        // Under the UFO: the lift begins in the same frame.
        tempPos = held->localPosition;
        finalPos = Vector3(0.0f, 0.0f, 1.0f);
        caught2 = true;
        t = 0.0f;
    }
    if (t >= 0.0f && t < 1.0f) {
        t += kLiftRate * dt;
        const float s = t * t;
        held->localPosition = Vector3::Lerp(tempPos, finalPos, s);
        held->localRotation = Quaternion::Slerp(tempRot, finalRot, s);
        held->localScale = Vector3::Lerp(iniScale, finalScale, s);
        return;
    }
    t = -1.0f;
    // Leaving comes before closing the beam: toDestroy is then set, so a beamEnd that follows
    // picks no new flight and counts no evasion.
    moveOutEnd();
    if (beamOvni* ray = Beam()) {
        ray->endBeam();
    }
    caught2 = false;
    caught = false;
}

void ovni::beamEnd() {
    if (!toDestroy) {
        if (!caught) {
            SocialHelper::ProgressAchivement(GPSConstants::achievement_alien_evader, 1, 30,
                                             "Achievement: ALIEN_EVADER");
        }
        // One UFO leaves after its first shot half the time, after the second in three of four
        // remaining cases, and after the third for certain. That makes 1/2, 3/8 and 1/8 for one,
        // two and three shots.
        if (timesShot >= 3) {
            moveOut();
        } else if (timesShot == 2) {
            if (Random::Range(0, 4) != 0) {
                moveOut();
            } else {
                newPosition();
            }
        } else if (Random::Range(0, 2) != 0) {
            moveOut();
        } else {
            newPosition();
        }
    }
    animationParam.SetValue(1.0f);
}

// Picks one of the two lanes it is not in, so it never hovers in the same lane twice running. From
// x = -2 it goes to 0 or 2, in both cases flying right; right is kept for the matching stop
// animation in Fly.
void ovni::newPosition() {
    iniPos = finalPos;
    const int b = Random::Range(0, 2);
    side = b == 0;
    if (IsLane(iniPos.x, 0.0f)) {
        finalPos.x = side ? -kLaneX : kLaneX;
        Play(side ? "getSpeed_L" : "getSpeed_R");
        right = !side;
    } else if (IsLane(iniPos.x, -kLaneX)) {
        finalPos.x = b == 0 ? 0.0f : kLaneX;
        Play("getSpeed_R");
        right = true;
    } else {
        finalPos.x = b == 0 ? 0.0f : -kLaneX;
        Play("getSpeed_L");
        right = false;
    }
    finalPos.y = kHoverY;
    finalPos.z = 0.0f;
    flying = true;
    t = 0.0f;
    animationParam.SetValue(1.0f);
}

// Starts the last leg, to a random side. The next UFO is armed as this one departs, not when it is
// destroyed, and each call arms one.
void ovni::moveOut() {
    iniPos = finalPos;
    const int b = Random::Range(0, 2);
    side = b == 0;
    finalPos = Vector3(b == 1 ? kOffX : -kOffX, kHoverY, 0.0f);
    flying = true;
    toDestroy = true;
    if (EnemyGen* gen = enemyGen.Get()) {
        gen->InvokeNewOvni();
    }
    Play(side ? "getSpeed_L" : "getSpeed_R");
    t = 0.0f;
}

void ovni::moveOutEnd() {
    moveOut();
    // This must follow moveOut, which takes finalPos as the starting point. During an abduction
    // that is the character's local target, and the saucer would jump there.
    iniPos = Root()->localPosition;
}

void ovni::SetBeamSoundParameter(float value) {
    attackParam.SetValue(value);
}

void ovni::OnDestroy() {
    // An object destroyed before its Start has created no sound, so there is nothing to stop or
    // release.
    if (ovniEv.IsValid()) {
        ovniEv.Stop(platform::StopMode::AllowFadeout);
        animationParam.SetValue(0.0f);
        ovniEv.Release();
    }
}
