/*
 * The plant rises in a random lane, bites once and sinks. Animation events and delayed calls lead
 * from one phase to the next, while the trigger callbacks note which body is in reach. Attack
 * decides whether that body is eaten, and Update carries out the gradual work: drawing the body
 * in, sinking, and shifting the root with the climb speed. The swallow and the sink share tempPos,
 * finalPos and t, so exitIdle has to set all three anew before the sink.
 */
#include "game/hazards/meatPlant.hpp"

#include <stdexcept>

#include "game/climbing/RacoonAnim.hpp"
#include "game/climbing/RopeGen.hpp"
#include "game/core/Game.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/anim/SkeletonEvent.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/DistanceJoint2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

using platform::Quaternion;
using platform::Random;
using platform::Vector3;

namespace {

constexpr float kRootZ = -2.1f;
// Where the swallowed character ends up, in the mouth bone's space.
constexpr float kGulletY = 1.25f;
// At 4 per second the blend from 0 to 1 takes a quarter of a second.
constexpr float kSwallowRate = 4.0f;
// The root is pushed down no further than this, and comes back up to its waiting height.
constexpr float kLowestY = -12.0f;
constexpr float kPushRate = 3.0f;

}  // namespace

const HazardDeath meatPlant::death{4.0f, "plant", 1.0f, false};

const platform::MethodTable& meatPlant::Methods() const {
    static const auto table = platform::MethodTable::Of<meatPlant>({
        {"startPlant", &meatPlant::startPlant},
        {"endStart", &meatPlant::endStart},
        {"Attack", &meatPlant::Attack},
        {"exitIdle", &meatPlant::exitIdle},
    });
    return table;
}

// The root carries the lane and the height, and this object moves within it, so the sink and the
// shift with the climb speed do not overwrite each other.
platform::Transform* meatPlant::Root() const {
    platform::Transform* root = transform()->parent();
    if (root == nullptr) {
        throw std::logic_error("meatPlant: its object must be a child of the template's root");
    }
    return root;
}

// Throws instead of returning null, so callers use the bone without a test.
platform::Transform* meatPlant::MouthBone() const {
    platform::Transform* self = transform();
    if (self->childCount() == 0 || self->GetChild(0)->childCount() == 0) {
        throw std::logic_error("meatPlant: its skeleton needs a root bone with the mouth bone under it");
    }
    return self->GetChild(0)->GetChild(0);
}

void meatPlant::Start() {
    skeletonAnimation = GetComponent<platform::SkeletonAnimation>();
    // Attack later uses the skeleton without a test and relies on this check.
    if (!skeletonAnimation) {
        throw std::logic_error("meatPlant needs its SkeletonAnimation on its object");
    }
    if (platform::SkeletonAnimationState* state = skeletonAnimation->state()) {
        skeletonEvents_ =
            state->event.Subscribe([this](const platform::SkeletonEvent& e) { OnAnimationEvent(e); });
    }
    // A whole lane number times kLaneX gives the side: -1 is one kLaneX to the left, 0 is the
    // middle.
    basePos = Vector3(static_cast<float>(Random::Range(-1, 2)) * kLaneX, kRootY, kRootZ);
    tempPos = basePos;
    Root()->SetPosition(basePos);
    anim = GetComponent<platform::Animator>();
    colliderMouth = GetComponent<platform::CircleCollider2D>();
    platform::Transform* mouth = MouthBone();
    // The jaws are the bone's first two children, and a swallowed body joins them as a third.
    // Update takes fewer than three as a sign that the body has been removed, so another permanent
    // child here would break that test.
    if (mouth->childCount() < 2) {
        throw std::logic_error("meatPlant: the mouth bone needs its two jaw colliders");
    }
    mouthCollider1 = mouth->GetChild(0)->GetComponent<platform::PolygonCollider2D>();
    mouthCollider2 = mouth->GetChild(1)->GetComponent<platform::PolygonCollider2D>();
    // The jaws stay off until Attack has really caught someone.
    SetJaws(false);
    // The rise's rumble plays out by itself.
    platform::EventInstance rise = platform::AudioSystem::CreateInstance(plantSound);
    rise.SetParameterValue("ANIMATION", 2.0f);
    rise.Start();
    rise.Release();
}

void meatPlant::SetJaws(bool closed) {
    if (mouthCollider1) {
        mouthCollider1->SetEnabled(closed);
    }
    if (mouthCollider2) {
        mouthCollider2->SetEnabled(closed);
    }
}

void meatPlant::startPlant() {
    if (anim) {
        anim->Play("start_anim");
    }
}

void meatPlant::endStart() {
    Invoke("Attack", Random::Range(0.3f, 1.0f));
    // Until the rise is over the root keeps its starting height, whatever the climb speed.
    compensateVelocity = true;
}

void meatPlant::OnTriggerEnter2D(platform::Collider2D* other) {
    if (other == nullptr || !other->gameObject()->CompareTag("Player")) {
        return;
    }
    // Means only that a body is in reach. The collider is remembered so that Attack can check the
    // contact again at the moment of the bite.
    caughtRaccoon = true;
    raccoon = other->gameObject();
    lastCollider = other;
}

void meatPlant::OnTriggerExit2D(platform::Collider2D* other) {
    if (other == nullptr || !other->gameObject()->CompareTag("Player")) {
        return;
    }
    // Leaving counts only while the plant waits in idleAttack. Once it has bitten, the body is
    // moved by the swallow and may leave the trigger, yet it must stay marked as caught for Update
    // to go on drawing it in.
    if (skeletonAnimation && skeletonAnimation->AnimationName() == idleAttack) {
        caughtRaccoon = false;
    }
}

void meatPlant::Attack() {
    platform::CircleCollider2D* mouth = colliderMouth.Get();
    platform::Collider2D* last = lastCollider.Get();
    // An exit during another animation was ignored, so the mark may be out of date; the real
    // contact decides.
    if (mouth == nullptr || last == nullptr || !mouth->IsTouching(last)) {
        caughtRaccoon = false;
    }
    // The bite is played before the checks on the body, so a plant that catches nobody still snaps
    // shut.
    skeletonAnimation->SetAnimationName(attack);
    if (anim) {
        anim->Play("attack_anim");
    }
    platform::GameObject* body = raccoon.Get();
    if (!caughtRaccoon || body == nullptr || body->IsDestroyPending()) {
        caughtRaccoon = false;
        return;
    }
    const platform::Ref<RacoonAnim> character = body->GetComponentInChildren<RacoonAnim>();
    // A dead body belongs to its own death; the shield is bitten but not eaten.
    if (!character || character->isInShield || character->getDead()) {
        caughtRaccoon = false;
        return;
    }
    death.Deal(*character);
    // Dealing the death may itself destroy the body, and a body on its way out must not be hung on
    // the mouth.
    if (body->IsDestroyPending()) {
        caughtRaccoon = false;
        return;
    }
    // The body is freed from both joint and rope before it is moved, or they would pull against
    // the swallow.
    if (auto* joint = body->GetComponent<platform::DistanceJoint2D>()) {
        joint->SetEnabled(false);
    }
    RopeGen::BreakCharacterRope(-1);
    // Stays true to the end, unlike eatAttack, which exitIdle clears; Update reads it when the
    // sink is over.
    eaten = true;
    if (auto* rigidBody = body->GetComponent<platform::Rigidbody2D>()) {
        // From here the transform is driven by the bone, so the physics must not move the body.
        rigidBody->SetBodyType(platform::RigidbodyType2D::Kinematic);
    }
    platform::Transform* caught = body->transform();
    // The world position is kept, so the body does not jump. The local values are read only
    // afterwards, because the blend runs in the mouth bone's space.
    caught->SetParent(MouthBone(), true);
    tempPos = caught->localPosition;
    tempRot = caught->localRotation;
    finalPos = Vector3(0.0f, kGulletY, tempPos.z);
    finalRot = Quaternion::identity();
    eatAttack = true;
    if (mouth != nullptr) {
        mouth->SetEnabled(false);
    }
    SetJaws(true);
}

void meatPlant::OnAnimationEvent(const platform::SkeletonEvent& e) {
    if (e.kind != platform::SkeletonEvent::Kind::Key) {
        return;
    }
    const std::string current = skeletonAnimation ? skeletonAnimation->AnimationName() : std::string();
    if (e.name == "animEnd") {
        if (current != attack) {
            return;
        }
        // A meal has no timer and lasts until the body is taken out of the mouth; a missed bite
        // leaves after 0.2 to 0.5 s.
        if (eatAttack) {
            skeletonAnimation->SetAnimationName(eat);
        } else {
            skeletonAnimation->SetAnimationName(idle);
            Invoke("exitIdle", Random::Range(0.2f, 0.5f));
        }
    } else if (e.name == "sound") {
        float value = -1.0f;
        if (current == idle) {
            value = 1.0f;
        } else if (current == idleAttack) {
            value = 2.0f;
        } else if (current == attack) {
            value = 3.0f;
        } else if (current == eat) {
            value = 4.0f;
        }
        PlaySound(value);
    }
}

// Each call makes a new instance and releases it once started, so it plays out by itself; plantEv
// then refers to the newest one only.
void meatPlant::PlaySound(float animation) {
    plantEv = platform::AudioSystem::CreateInstance(plantSound);
    animationParam = plantEv.GetParameter("ANIMATION");
    // Another animation keeps the event's own default.
    if (animation >= 0.0f) {
        animationParam.SetValue(animation);
    }
    plantEv.Start();
    plantEv.Release();
}

void meatPlant::exitIdle() {
    const std::string current = skeletonAnimation ? skeletonAnimation->AnimationName() : std::string();
    // After a meal Update calls this in each frame in which the body is gone. If that happens
    // while the attack animation still runs, the call does nothing and is repeated until eat has
    // begun.
    if (current != idle && current != eat) {
        return;
    }
    eatAttack = false;
    if (colliderMouth) {
        colliderMouth->SetEnabled(false);
    }
    movingOut = true;
    tempPos = transform()->localPosition;
    // The sink ends at local height 0, with x and z unchanged.
    finalPos = Vector3(tempPos.x, 0.0f, tempPos.z);
    // A swallow leaves t at 1 or more, which would end the sink in its first frame.
    t = 0.0f;
    // The sink is ours now: the animator would hold the plant up.
    if (anim) {
        anim->SetEnabled(false);
    }
}

void meatPlant::Update() {
    const float dt = platform::Time::deltaTime();
    // Before the bite eatAttack is false and t is 0, so neither blend branch runs and the mark
    // just waits for Attack.
    if (caughtRaccoon) {
        platform::GameObject* body = raccoon.Get();
        if (body == nullptr) {
            caughtRaccoon = false;
        } else if (eatAttack && t < 1.0f) {
            // With frames of 0.05 s, t grows by 0.2 and the body arrives after about five frames.
            t += kSwallowRate * dt;
            platform::Transform* caught = body->transform();
            caught->localPosition = Vector3::Lerp(tempPos, finalPos, t);
            caught->localRotation = Quaternion::Slerp(tempRot, finalRot, t);
        } else if (t >= 1.0f) {
            // At or past the end (a blend can land exactly on 1): the body rests in the trap.
            body->transform()->SetParent(MouthBone(), true);
            caughtRaccoon = false;
        }
    }
    if (movingOut) {
        t += dt;
        // Squaring makes the sink start slowly: after half a second only a quarter of the way is
        // done, and the whole takes about one second.
        transform()->localPosition = Vector3::Lerp(tempPos, finalPos, t * t);
        if (t > 1.0f) {
            // Only a plant that ate nobody counts, as one step of a hundred.
            if (!eaten) {
                SocialHelper::ProgressAchivement(GPSConstants::achievement_hungry_plants, 1, 100,
                                                 "Achievement: HUNGRY_PLANTS");
            }
            movingOut = false;
            // The root goes with everything under it, and the return keeps the code below from
            // moving a plant that is being destroyed.
            Destroy(Root()->gameObject());
            return;
        }
    }
    // The swallowed character has been taken out (a revive, or the clean-up).
    if (eatAttack && MouthBone()->childCount() < 3) {
        exitIdle();
    }
    if (compensateVelocity) {
        // Positive above half the top speed, negative below. With a maximum of 10, a speed of 7
        // gives 2 and lowers the root by 6 units per second; a speed of 3 gives -2 and raises it
        // at the same rate. At exactly half it rests.
        const float a = Game::currentVelocity - 0.5f * Game::maxVelocity;
        platform::Transform* root = Root();
        // The limit is tested before the step, so one long frame can carry the root slightly past
        // it; the same holds on the way up.
        if (root->position().y > kLowestY && a > 0.0f) {
            basePos.y -= kPushRate * a * dt;
            root->SetPosition(basePos);
        }
        if (root->position().y < kRootY && a < 0.0f) {
            basePos.y += kPushRate * -a * dt;
            root->SetPosition(basePos);
        }
    }
}

void meatPlant::OnDestroy() {
    // Covers only the newest animation sound; the rumble of the rise and earlier sounds are left
    // to finish.
    if (plantEv.IsValid()) {
        plantEv.Stop(platform::StopMode::AllowFadeout);
        plantEv.Release();
    }
}
