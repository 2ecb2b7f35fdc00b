/*
 * The name of the playing skeletal animation serves as the drone's state. startAttack and
 * endAttack only start a transition, and the "animEnd" key event of that transition moves on to
 * the next animation, while "sound" keys pass the state to a sound instance that lives from Start
 * to OnDestroy. A collision with the character ends this once and for all: it explodes, pushes,
 * shakes, perhaps stuns, informs the satellite and then destroys the drone.
 */
#include "game/hazards/drone.hpp"

#include <algorithm>

#include "game/climbing/RacoonAnim.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/PerlinShake.hpp"
#include "game/hazards/satelliteDebris.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/anim/SkeletonEvent.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

using platform::Vector2;
using platform::Vector3;

const platform::MethodTable& drone::Methods() const {
    static const auto table = platform::MethodTable::Of<drone>({
        {"startAttack", &drone::startAttack},
        {"endAttack", &drone::endAttack},
    });
    return table;
}

void drone::Start() {
    skeletonAnimation = GetComponent<platform::SkeletonAnimation>();
    if (platform::Transform* parent = transform()->parent()) {
        droneParent = parent->GetComponent<satelliteDebris>();
    }
    if (platform::SkeletonAnimation* skeleton = skeletonAnimation.Get()) {
        if (platform::SkeletonAnimationState* state = skeleton->state()) {
            // The handler captures this, so its subscription is held in a member, tied to the
            // drone's own lifetime.
            skeletonEvents_ =
                state->event.Subscribe([this](const platform::SkeletonEvent& e) { OnAnimationEvent(e); });
        }
    }
    Play(Idle);
    droneEv = platform::AudioSystem::CreateInstance(droneSound);
    // Both parameters belong to this instance, so they are fetched after it is made. ANIMATION
    // gets 1, the value OnAnimationEvent uses for Idle, before the sound starts.
    animationParam = droneEv.GetParameter("ANIMATION");
    attackParam = droneEv.GetParameter("ATTACK");
    animationParam.SetValue(1.0f);
    droneEv.Start();
}

void drone::Play(const std::string& animation) {
    if (platform::SkeletonAnimation* skeleton = skeletonAnimation.Get()) {
        skeleton->SetAnimationName(animation);
    }
}

// Only begins the raising; the ray comes on when the "animEnd" key arrives with iniAttack still
// playing. An endAttack before that key replaces the animation, and the ray is then not activated.
void drone::startAttack() {
    Play(iniAttack);
}

void drone::endAttack() {
    Play(stopAttack);
    // ATTACK falls as soon as the lowering begins, whereas it rises only once the raising has
    // ended.
    attackParam.SetValue(0.0f);
}

void drone::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    droneEv.SetVolume(volume);
}

void drone::OnAnimationEvent(const platform::SkeletonEvent& e) {
    if (e.kind != platform::SkeletonEvent::Kind::Key) {
        return;
    }
    const std::string current = skeletonAnimation ? skeletonAnimation->AnimationName() : std::string();
    // A key at the end of Idle or Attack matches neither test and changes nothing.
    if (e.name == "animEnd") {
        if (current == iniAttack) {
            Play(Attack);
            if (satelliteDebris* satellite = droneParent.Get()) {
                satellite->activateElect();
            }
            attackParam.SetValue(1.0f);
        } else if (current == stopAttack) {
            Play(Idle);
        }
    } else if (e.name == "sound") {
        // 0 stands for no match and leaves ANIMATION at its last value.
        const float value = current == Idle         ? 1.0f
                            : current == iniAttack  ? 2.0f
                            : current == Attack     ? 3.0f
                            : current == stopAttack ? 4.0f
                                                    : 0.0f;
        if (value > 0.0f) {
            animationParam.SetValue(value);
        }
    }
}

void drone::OnCollisionEnter2D(const platform::Collision2D& collision) {
    platform::GameObject* other = collision.gameObject;
    // exploded_ keeps a second contact, arriving before the destruction takes effect, from
    // repeating the blast and the push.
    if (exploded_ || other == nullptr || (!other->CompareTag("Player") && !other->CompareTag("Shield"))) {
        return;
    }
    exploded_ = true;
    raccoon = other;
    const Vector3 here = transform()->position();
    if (explosion) {
        platform::Object::Instantiate(explosion, here, {});
    }
    if (auto* body = other->GetComponent<platform::Rigidbody2D>()) {
        // The offset is not normalised, so the push grows with distance: a body 0.5 right and 1
        // above gets an impulse of (1000, 2000).
        const Vector3 away = (other->transform()->position() - here) * kPush;
        // Pushing at the contact point can also spin the body; with no contact listed, the drone's
        // own position is used.
        const Vector2 point =
            collision.contactCount() > 0 ? collision.GetContact(0).point : Vector2(here.x, here.y);
        body->AddForceAtPosition({away.x, away.y}, point, platform::ForceMode2D::Impulse);
    }
    if (EnvironmentController* env = EnvironmentController::GetInstance()) {
        if (auto* shake = env->GetComponent<PerlinShake>()) {
            shake->PlayShake(0.6f, 20.0f, 0.12f);
        }
    }
    RacoonAnim* character = other->GetComponentInChildren<RacoonAnim>();
    // The shield spares the character only the stun; the push and the shake have already been
    // given.
    if (character != nullptr && !character->getDead() && !character->isInShield) {
        character->SetUnconsious(kStunSeconds);
    }
    if (satelliteDebris* satellite = droneParent.Get()) {
        satellite->destroyElect();
        satellite->stopDrones();
    }
    Destroy(gameObject());
}

void drone::OnDestroy() {
    // The instance is made in Start, so a drone destroyed before that has no sound to stop.
    if (droneEv.IsValid()) {
        droneEv.Stop(platform::StopMode::AllowFadeout);
        droneEv.Release();
    }
    droneEv = {};
}
