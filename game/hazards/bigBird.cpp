/*
 * Two movements add up here: Update eases the bird's local position along legs, and moves the
 * template's root down with the climb. The skeleton's events close the loop: Update starts the
 * flap late in a glide, and the flap's animEnd event sets up the next glide. A touch sets explode,
 * which stops the legs and leaves the rest to the blowUp animation, whose animEnd leaves the cloud
 * and destroys the root. Start must run first, since it fills the skeleton reference and sound
 * handles that Update and the event handler use.
 */
#include "game/hazards/bigBird.hpp"

#include <stdexcept>

#include "game/climbing/RacoonAnim.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/core/PerlinShake.hpp"
#include "game/core/ScoreController.hpp"
#include "game/hazards/EnemyGen.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/anim/SkeletonEvent.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Collider2D.hpp"

using platform::Random;
using platform::Vector3;

namespace {

constexpr float kGlide = 4.0f;
constexpr float kClimb = 1.0f;
// Progress per second: a full leg takes 1 / 0.5 = 2 seconds, whether it glides 4 units or climbs
// 1.
constexpr float kLegRate = 0.5f;
// Gliding this far into a leg, it starts to flap.
constexpr float kFlapAt = 0.75f;
constexpr float kGoneBelowY = -8.0f;
constexpr float kScroll = 2.0f;

}  // namespace

// Also falls back to the run controller's scheduler when the character has none. The result can be
// null, so callers check it before changing the count.
EnemyGen* bigBird::Scheduler() {
    EnvironmentController* env = EnvironmentController::GetInstance();
    if (env == nullptr) {
        return nullptr;
    }
    if (RacoonAnim* character = env->raccoonScript.Get()) {
        if (EnemyGen* gen = character->enemyGen.Get()) {
            return gen;
        }
    }
    return env->enemyGen.Get();
}

platform::Transform* bigBird::Root() const {
    platform::Transform* root = transform()->parent();
    if (root == nullptr) {
        throw std::logic_error("bigBird: its object must be a child of the template's root");
    }
    return root;
}

void bigBird::Start() {
    skeletonAnimation = GetComponent<platform::SkeletonAnimation>();
    if (!skeletonAnimation) {
        throw std::logic_error("bigBird needs its SkeletonAnimation on its object");
    }
    if (platform::SkeletonAnimationState* state = skeletonAnimation->state()) {
        skeletonEvents_ =
            state->event.Subscribe([this](const platform::SkeletonEvent& e) { OnAnimationEvent(e); });
    }
    // The upper bound is exclusive: -1, 0 or 1 gives an x of -2, 0 or 2.
    iniPos = Vector3(static_cast<float>(Random::Range(-1, 2)) * kLaneX, kEnterY, 0.0f);
    finalPos = iniPos - Vector3(0.0f, kGlide, 0.0f);
    tempPos = iniPos;
    transform()->localPosition = iniPos;
    basePos = Vector3(0.0f, 0.0f, 0.0f);
    Root()->SetPosition(basePos);
    birdEv = platform::AudioSystem::CreateInstance(birdSound);
    animationParam = birdEv.GetParameter("ANIMATION");
    explodeParam = birdEv.GetParameter("EXPLODE");
    attackParam = birdEv.GetParameter("ATTACK");
    animationParam.SetValue(0.0f);
    explodeParam.SetValue(0.0f);
    attackParam.SetValue(0.0f);
    birdEv.Start();
    birdFlapEv = platform::AudioSystem::CreateInstance(birdFastFlapSound);
    offOnParam = birdFlapEv.GetParameter("OFFON");
}

void bigBird::flyUpwards() {
    skeletonAnimation->SetAnimationName(flyUp);
}

void bigBird::Update() {
    const float dt = platform::Time::deltaTime();
    if (!explode) {
        if (t < 1.0f && !fly) {
            t += kLegRate * dt;
            // Squaring t makes the leg start slowly and speed up: at t = 0.5 the first glide has
            // covered a quarter of its 4 units, from y 6.5 to 5.5.
            tempPos = Vector3::Lerp(iniPos, finalPos, t * t);
            transform()->localPosition = tempPos;
            // The name check lets the flap start once per glide. The glide itself goes on until t
            // reaches 1 or the flap's animEnd replaces it.
            if (t > kFlapAt && skeletonAnimation->AnimationName() == flyDown) {
                flyUpwards();
            }
        }
        if (!fly && t >= 1.0f) {
            // The glide ran out before the flap did: a short climb.
            fly = true;
            iniPos = tempPos;
            finalPos = tempPos + Vector3(0.0f, kClimb, 0.0f);
            t = 0.0f;
        }
        // Once the climb has run out, the bird holds its local position until the flap's animEnd
        // starts a new glide.
        if (t < 1.0f && fly) {
            t += kLegRate * dt;
            tempPos = Vector3::Lerp(iniPos, finalPos, t * t);
            transform()->localPosition = tempPos;
        }
        // This is the world height, so the root's scroll counts too. The bird leaves without a
        // cloud and must give back its place in the count here.
        if (transform()->position().y < kGoneBelowY) {
            if (EnemyGen* gen = Scheduler()) {
                --gen->birdCount;
            }
            Destroy(Root()->gameObject());
            return;
        }
    }
    // Outside the explode check, so a bird that is blowing up still scrolls with the stage.
    basePos.y -= kScroll * Game::currentVelocity * dt;
    Root()->SetPosition(basePos);
}

void bigBird::OnTriggerEnter2D(platform::Collider2D* other) {
    // Further contacts during the blow-up are ignored, so one bird takes points at most once.
    if (explode || other == nullptr) {
        return;
    }
    platform::GameObject* object = other->gameObject();
    const bool player = object->CompareTag("Player");
    if (!player && !object->CompareTag("Shield")) {
        return;
    }
    explode = true;
    skeletonAnimation->SetAnimationName(blowUp);
    skeletonAnimation->timeScale = kBlowUpSpeed;
    if (player) {
        EnvironmentController* env = EnvironmentController::GetInstance();
        if (ScoreController* score = env != nullptr ? env->scoreCtrl.Get() : nullptr) {
            score->RemovePoints();
        }
    }
}

void bigBird::OnAnimationEvent(const platform::SkeletonEvent& e) {
    if (e.kind != platform::SkeletonEvent::Kind::Key) {
        return;
    }
    // Read before the handler changes the animation, since animEnd means something different for
    // each one.
    const std::string current = skeletonAnimation->AnimationName();
    if (e.name == "animEnd") {
        if (current == flyUp && !explode) {
            skeletonAnimation->SetAnimationName(flyDown);
            fly = false;
            // The new glide starts from wherever the bird is, even partway through a leg, so it
            // does not jump.
            iniPos = tempPos;
            finalPos = tempPos - Vector3(0.0f, kGlide, 0.0f);
            t = 0.0f;
        } else if (current == blowUp && !IsDestroyPending()) {
            // The IsDestroyPending test above keeps a repeated animEnd from leaving a second cloud
            // or lowering the count twice.
            if (fart) {
                platform::Object::Instantiate(fart, transform()->position(),
                                              platform::Quaternion::identity());
            } else if (EnemyGen* gen = Scheduler()) {
                // No cloud will take the bird's place in the count.
                --gen->birdCount;
            }
            if (EnvironmentController* env = EnvironmentController::GetInstance()) {
                if (auto* shake = env->GetComponent<PerlinShake>()) {
                    shake->PlayShake(0.6f, 7.0f, 0.1f);
                }
            }
            Destroy(Root()->gameObject());
        }
    } else if (e.name == "explode") {
        explodeParam.SetValue(1.0f);
    } else if (e.name == "attack") {
        attackParam.SetValue(1.0f);
    } else if (e.name == "slowWing_off") {
        animationParam.SetValue(0.0f);
    } else if (e.name == "slowWing_on") {
        animationParam.SetValue(1.0f);
    } else if (e.name == "fastWing_on") {
        offOnParam.SetValue(1.0f);
        birdFlapEv.Start();
    } else if (e.name == "fastWing_off") {
        offOnParam.SetValue(0.0f);
        // Stopped but not released, so the next fastWing_on can start the same instance again;
        // OnDestroy releases it.
        birdFlapEv.Stop(platform::StopMode::AllowFadeout);
    }
}

void bigBird::OnDestroy() {
    for (platform::EventInstance* sound : {&birdEv, &birdFlapEv}) {
        // The handles are filled in Start, so a bird destroyed before that has nothing to stop.
        if (sound->IsValid()) {
            sound->Stop(platform::StopMode::AllowFadeout);
            sound->Release();
        }
    }
}
