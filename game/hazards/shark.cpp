/*
 * Moves the shark's root through two passes, with the physics callbacks deciding what happens to
 * the character on the second. Swim and Dive share t, posIni and posFinal, so initAttack must
 * reset them between the passes. swimming and attack choose the step in Update; while both are
 * false the shark waits for initAttack to be called by name. A catch in OnTriggerEnter2D parents
 * the character to the root, PullIn draws it inwards, and EndDive releases it before the root is
 * destroyed.
 */
#include "game/hazards/shark.hpp"

#include <algorithm>
#include <stdexcept>

#include "game/climbing/RacoonAnim.hpp"
#include "game/climbing/RopeGen.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/progression/MissionManager.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/anim/SkeletonEvent.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/DistanceJoint2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/ParticleSystem.hpp"

using platform::Color;
using platform::Mathf;
using platform::Random;
using platform::Vector3;

namespace {

constexpr float kPassX = 6.0f;
constexpr float kPassDepth = 3.21f;
constexpr float kPassScale = 0.75f;
// Per second: the crossing from 6 to -6 takes 1 / 0.42, about 2.4 seconds.
constexpr float kPassRate = 0.42f;
constexpr float kLaneX = 1.8f;
constexpr float kDiveTop = 7.0f;
constexpr float kDiveBottom = -16.0f;
constexpr float kDiveDepth = -2.0f;
constexpr float kPullRate = 4.88f;
constexpr float kStunSeconds = 3.0f;

constexpr Color kFarColor{0.27f, 0.67f, 1.0f, 1.0f};
constexpr Color kNearColor{0.82f, 0.95f, 1.0f, 1.0f};
constexpr Color kDiveRim{0.5f, 0.5f, 1.0f, 0.5f};

// The id is looked up at the first call and kept, so later calls skip the lookup by name.
int ColorId() {
    static const int id = platform::Material::PropertyToID("_Color");
    return id;
}

int Color2Id() {
    static const int id = platform::Material::PropertyToID("_Color2");
    return id;
}

// The character behind a "Player"-tagged object that a hazard may still hurt: alive, and not on its way
// out this frame.
RacoonAnim* LivingCharacter(platform::GameObject* object) {
    if (object == nullptr || object->IsDestroyPending() || !object->CompareTag("Player")) {
        return nullptr;
    }
    RacoonAnim* character = object->GetComponentInChildren<RacoonAnim>();
    if (character == nullptr || character->IsDestroyPending() || character->getDead()) {
        return nullptr;
    }
    return character;
}

}  // namespace

const HazardDeath shark::death{2.0f, "shark", 1.0f, true};

const platform::MethodTable& shark::Methods() const {
    static const auto table = platform::MethodTable::Of<shark>({
        {"initAttack", &shark::initAttack},
    });
    return table;
}

// Throws instead of returning null, so callers use the result without a test.
platform::Transform* shark::Root() const {
    platform::Transform* root = transform()->parent();
    if (root == nullptr) {
        throw std::logic_error("shark: its object must be a child of the template's root");
    }
    return root;
}

void shark::Start() {
    skeletonAnimation = GetComponent<platform::SkeletonAnimation>();
    // Later steps use the skeleton without a null test, so a missing one has to stop the shark
    // here.
    if (!skeletonAnimation) {
        throw std::logic_error("shark needs its SkeletonAnimation on its object");
    }
    if (platform::SkeletonAnimationState* state = skeletonAnimation->state()) {
        // The lambda captures this, so the subscription must not outlive the shark; it is held in
        // a member for that reason.
        skeletonEvents_ =
            state->event.Subscribe([this](const platform::SkeletonEvent& e) { OnAnimationEvent(e); });
    }
    side = Random::Range(0, 2) == 0;
    const float from = side ? kPassX : -kPassX;
    // Each end draws its own height, so the crossing can slope up or down.
    posIni = Vector3(from, Random::Range(0.0f, 4.0f), kPassDepth);
    posFinal = Vector3(-from, Random::Range(0.0f, 4.0f), kPassDepth);
    if (!side) {
        // Mirrors the shark for a pass from left to right. When side is set, the root keeps the
        // scale it came with.
        Root()->localScale = Vector3(-kPassScale, kPassScale, 1.0f);
    }
    // Each shark fades on its own.
    skeletonAnimation->material()->SetColor(ColorId(), kFarColor);

    sharksEv = platform::AudioSystem::CreateInstance(sharkSound);
    distanceParam = sharksEv.GetParameter("DISTANCE");
    // 1 is the far end of the range. UpdateDistance runs only during the dive, so this value holds
    // through the whole background pass.
    distanceParam.SetValue(1.0f);
    attackParam = sharksEv.GetParameter("ATTACK");
    attackParam.SetValue(0.0f);
    sharksEv.Start();
}

void shark::Update() {
    const float dt = platform::Time::deltaTime();
    // The pull first: the end of the dive may hand the character back to the scene in this frame.
    PullIn(dt);
    if (swimming) {
        Swim(dt);
    } else if (attack) {
        Dive(dt);
    }
}

void shark::Swim(float dt) {
    if (t < 1.0f) {
        // A fixed pace: the background pass does not follow the climb.
        t += kPassRate * dt;
        Root()->localPosition = Vector3::Lerp(posIni, posFinal, t);
    } else if (!attack) {
        // Keeps Swim from running again during the pause, which would schedule a further
        // initAttack every frame.
        swimming = false;
        Invoke("initAttack", Random::Range(0.2f, 1.2f));
        skeletonAnimation->material()->SetColor(ColorId(), kNearColor);
    }
}

void shark::initAttack() {
    // The upper bound is not included, so the draw is -1, 0 or 1 and the lane -1.8, 0 or 1.8.
    const float lane = kLaneX * static_cast<float>(Random::Range(-1, 2));
    posIni = Vector3(lane, kDiveTop, kDiveDepth);
    posFinal = Vector3(lane, kDiveBottom, kDiveDepth);
    // The crossing left t at 1 or more, and Dive moves nothing unless t is below 1.
    t = 0.0f;
    platform::Transform* root = Root();
    posTemp = Vector3(side ? 1.0f : -1.0f, 1.0f, kPassDepth);
    root->localScale = posTemp;
    skeletonAnimation->material()->SetColor(Color2Id(), kDiveRim);
    // The sign follows the mirroring: a shark facing left points down after +90 degrees, a
    // mirrored one facing right after -90.
    root->Rotate(Vector3(0.0f, 0.0f, side ? 90.0f : -90.0f));
    attack = true;
    // Out of the background and into the shaft.
    skeletonAnimation->SetSortingLayerName(diveSortingLayer);
    skeletonAnimation->sortingOrder = diveSortingOrder;
    SetColliders(true);
}

void shark::Dive(float dt) {
    if (t < 1.0f) {
        const float q = Game::currentVelocity / Game::maxVelocity;
        // The dive lasts about 5.6 seconds (1 / 0.18) at zero velocity and about 2.2 seconds (1 /
        // 0.45) at full speed.
        t += Mathf::Lerp(0.18f, 0.45f, q) * dt;
        Root()->localPosition = Vector3::Lerp(posIni, posFinal, t);
        // The faster the run, the earlier in the dive the mouth opens: at t = 0.22, a height of
        // about 1.9, at zero velocity and at t = 0.12, about 4.2, at full speed. mouthOpen keeps
        // the animation from being restarted every frame.
        if (!mouthOpen && t > Mathf::Lerp(0.22f, 0.12f, q)) {
            skeletonAnimation->SetAnimationName(eat);
            mouthOpen = true;
        }
        // Nested inside t < 1, so the end runs once even if Update comes round again before the
        // root is gone.
        if (t >= 1.0f) {
            EndDive();
        }
    }
    UpdateDistance();
}

void shark::EndDive() {
    platform::Transform* root = Root();
    // The shark itself is child 0, so a second child is the character parented at the bite. It
    // must leave the root before the Destroy below, or it would be destroyed along with it.
    if (root->childCount() > 1) {
        platform::Transform* carried = root->GetChild(1);
        // A character on its way out goes with the shark.
        if (!carried->gameObject()->IsDestroyPending()) {
            carried->SetParent(nullptr, true);
        }
    }
    // Rewards a bump by the body without a bite; a shark that passed without touching the
    // character earns nothing.
    if (!eating && achv) {
        SocialHelper::ProgressAchivement(GPSConstants::achievement_canned_food, 1, 1,
                                         "Achievement: CANNED_FOOD");
        if (MissionManager* missions = MissionManager::GetInstance()) {
            missions->IncrementMission(MissionType::NEARMISS_SHARK, 1);
        }
    }
    Destroy(root->gameObject());
}

void shark::PullIn(float dt) {
    if (!eating || v >= 1.0f) {
        return;
    }
    platform::GameObject* carried = raccoon.Get();
    // iniPos and finalPos are local to the root, so the pull stops as soon as the character is
    // gone or hangs under another parent.
    if (carried == nullptr || carried->transform()->parent() != Root()) {
        return;
    }
    // At 4.88 per second the pull takes about 0.2 seconds. Squaring v makes it start gently: at v
    // = 0.5 the character has covered a quarter of the way.
    v += kPullRate * dt;
    carried->transform()->localPosition = Vector3::Lerp(iniPos, finalPos, v * v);
}

void shark::UpdateDistance() {
    EnvironmentController* env = EnvironmentController::GetInstance();
    RacoonAnim* character = env != nullptr ? env->raccoonScript.Get() : nullptr;
    if (character == nullptr) {
        return;
    }
    const float d = Vector3::Distance(character->transform()->position(), Root()->position());
    // 0 at 1 unit or nearer, 1 at 10 units or farther; a distance of 5.5 gives 4.5 / 9 = 0.5.
    distanceParam.SetValue(std::clamp((d - 1.0f) / 9.0f, 0.0f, 1.0f));
}

void shark::SetColliders(bool enabled) {
    if (auto* body = GetComponent<platform::PolygonCollider2D>()) {
        body->SetEnabled(enabled);
    }
    if (auto* mouth = GetComponent<platform::CircleCollider2D>()) {
        mouth->SetEnabled(enabled);
    }
}

void shark::OnTriggerEnter2D(platform::Collider2D* other) {
    if (other == nullptr) {
        return;
    }
    platform::GameObject* object = other->gameObject();
    // Held as a Ref rather than a plain pointer, because it is tested again after the death has
    // been dealt.
    const platform::Ref<RacoonAnim> character = LivingCharacter(object);
    if (!character) {
        return;
    }
    raccoon = object;
    if (auto* body = GetComponent<platform::PolygonCollider2D>()) {
        // The body goes off with the bite, so the swallowed character is not bumped and stunned as
        // well.
        body->SetEnabled(false);
    }
    death.Deal(*character);
    // The death step reaches far (revive offer, run controller); go on only with what still stands.
    if (character) {
        character->StopUnconsiousness();
    }
    platform::GameObject* caught = raccoon.Get();
    if (caught == nullptr || caught->IsDestroyPending()) {
        return;
    }
    if (auto* joint = caught->GetComponent<platform::DistanceJoint2D>()) {
        joint->SetEnabled(false);
    }
    RopeGen::BreakCharacterRope(-1);
    if (auto* body = caught->GetComponent<platform::Rigidbody2D>()) {
        // Kinematic, the body no longer falls under gravity and can be carried along by the root
        // it is attached to next.
        body->SetBodyType(platform::RigidbodyType2D::Kinematic);
    }
    caught->transform()->SetParent(Root(), true);
    if (character) {
        if (platform::ParticleSystem* bubbles = character->bubbles2.Get()) {
            bubbles->Play();
        }
    }
    // Read after the reparenting, since PullIn works in the root's local space. The target keeps
    // this z, so the pull changes only x and y.
    iniPos = caught->transform()->localPosition;
    finalPos = Vector3(-0.2f, 0.0f, iniPos.z);
    // Set last, when both ends of the pull are known. It also rules out the bump reward in
    // EndDive.
    eating = true;
}

void shark::OnCollisionEnter2D(const platform::Collision2D& collision) {
    RacoonAnim* character = LivingCharacter(collision.gameObject);
    if (character == nullptr) {
        return;
    }
    character->SetUnconsious(kStunSeconds);
    achv = true;
}

void shark::OnAnimationEvent(const platform::SkeletonEvent& e) {
    if (e.kind != platform::SkeletonEvent::Kind::Key) {
        return;
    }
    if (e.name == "openMouth") {
        // ATTACK is 0 from Start until the first of these events, then 1 for an open mouth and -1
        // once it has closed.
        attackParam.SetValue(1.0f);
    } else if (e.name == "closeMouth") {
        attackParam.SetValue(-1.0f);
    }
}

void shark::OnDestroy() {
    // Placed in OnDestroy so that the sound also ends when the shark is removed before finishing
    // its dive.
    sharksEv.Stop(platform::StopMode::AllowFadeout);
    sharksEv.Release();
}
