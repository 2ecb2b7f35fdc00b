/*
 * Runs a gust through one strength value, t, which Update raises, holds and lowers, and which
 * Apply turns into push, particles and sound. Awake finds the parts, picks a side, mirrors the
 * parts if needed and schedules the sounds by name. The start and stop flags select the phase:
 * while both are false t holds its peak, until the delayed windStop call lets it fall. A collision
 * with the player can kill at any time and sets impaled, which is read when the gust ends.
 */
#include "game/hazards/windEnemy.hpp"

#include "game/climbing/RacoonAnim.hpp"
#include "game/climbing/RopeGen.hpp"
#include "game/hazards/windSwirl.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/AreaEffector2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/DistanceJoint2D.hpp"
#include "platform/render/ParticleSystem.hpp"

using platform::Mathf;
using platform::Random;
using platform::Vector3;

namespace {

constexpr float kSwellRate = 0.25f;
constexpr float kFadeRate = 0.3f;
constexpr int kSpikesChild = 3;

}  // namespace

const HazardDeath windEnemy::death{1.5f, "impaled", 1.0f, true};

// Invoke finds its targets by these names, so a renamed method needs its entry and its Invoke
// calls changed together.
const platform::MethodTable& windEnemy::Methods() const {
    static const auto table = platform::MethodTable::Of<windEnemy>({
        {"windStop", &windEnemy::windStop},
        {"StartSpikesSound", &windEnemy::StartSpikesSound},
        {"PlayWarningSound", &windEnemy::PlayWarningSound},
    });
    return table;
}

float windEnemy::ForceAt(float strength) {
    // Squaring makes the push build up slowly: at half strength it is 0.25 * 250 = 62.5.
    return Mathf::Lerp(0.0f, kMaxForce, strength * strength);
}

void windEnemy::Awake() {
    platform::Transform* self = transform();
    wind = GetComponentInChildren<platform::ParticleSystem>(true);
    windForce = GetComponent<platform::AreaEffector2D>();
    if (self->childCount() > 2) {
        swirlObj1 = self->GetChild(1)->GetComponentInChildren<windSwirl>(true);
        swirlObj2 = self->GetChild(2)->GetComponentInChildren<windSwirl>(true);
    }
    // Swirls are kept off from the outset; Update starts them once t passes 0.5.
    for (windSwirl* swirl : {swirlObj1.Get(), swirlObj2.Get()}) {
        if (swirl != nullptr) {
            swirl->windStop();
        }
    }
    if (self->childCount() > kSpikesChild) {
        spikes = self->GetChild(kSpikesChild)->gameObject();
    }
    direction = static_cast<float>(Random::Range(0, 2));
    // Has to follow the lookups above, since Mirror changes only the parts already found.
    if (direction == 1.0f) {
        Mirror();
    }
    const bool mirrored = direction == 1.0f;
    spikesEv = platform::AudioSystem::CreateInstance(spikesSound);
    spikesPanParam = spikesEv.GetParameter("PAN");
    spikesParam = spikesEv.GetParameter("SPIKES");
    // The spikes and the wind are panned to opposite sides, and both swap when the gust is
    // mirrored.
    spikesPanParam.SetValue(mirrored ? -1.0f : 1.0f);
    spikesParam.SetValue(1.0f);
    // After 2 s at a rate of 0.25 t is about 0.5, so the spikes are heard roughly when the swirls
    // appear.
    Invoke("StartSpikesSound", 2.0f);
    windEv = platform::AudioSystem::CreateInstance(windSound);
    windPanParam = windEv.GetParameter("PAN");
    velocityParam = windEv.GetParameter("VELOCITY");
    windPanParam.SetValue(mirrored ? 1.0f : -1.0f);
    velocityParam.SetValue(0.0f);
    windEv.Start();
    Invoke("PlayWarningSound", 0.5f);
    // Sets everything to zero strength at once, so no push set on the effector beforehand acts
    // before the first Update.
    Apply();
}

void windEnemy::Mirror() {
    if (platform::ParticleSystem* streaks = wind.Get()) {
        streaks->transform()->localPosition = Vector3(0.0f, -3.69f, 0.0f);
        streaks->transform()->localRotation = platform::Quaternion::Euler(0.0f, 0.0f, 180.0f);
    }
    if (windForce) {
        windForce->forceAngle = 180.0f;
    }
    for (windSwirl* swirl : {swirlObj1.Get(), swirlObj2.Get()}) {
        if (swirl != nullptr) {
            // The flip is put on the holder, which leaves the swirl's own scale untouched.
            swirl->transform()->parent()->localScale = Vector3(0.5f, -0.5f, 1.0f);
            swirl->direction = 1.0f;
        }
    }
    if (spikes) {
        spikes->transform()->localPosition = Vector3(0.0f, 2.925f, 0.0f);
        spikes->transform()->localScale = Vector3(-1.0f, 1.0f, 1.0f);
    }
}

void windEnemy::StartSpikesSound() {
    spikesEv.Start();
}

void windEnemy::PlayWarningSound() {
    platform::AudioSystem::PlayOneShot("event:/Gameplay/Enemies/Warning", transform()->position());
}

void windEnemy::windStop() {
    stop = true;
}

void windEnemy::Update() {
    if (gone_) {
        return;
    }
    const float dt = platform::Time::deltaTime();
    // Takes about 4 s, from 0 to just above 1. Passing 1 clears start, so windStop is scheduled
    // once and t then rests.
    if (start && t <= 1.0f) {
        t += kSwellRate * dt;
        if (t > 1.0f) {
            start = false;
            Invoke("windStop", Random::Range(1.0f, 7.0f));
        }
        // The swirls flag makes this happen once on the way up, and the matching block below once
        // on the way down.
        if (t > 0.5f && !swirls) {
            swirls = true;
            for (windSwirl* swirl : {swirlObj1.Get(), swirlObj2.Get()}) {
                if (swirl != nullptr) {
                    swirl->windIniStart();
                }
            }
        }
    } else if (!start && stop) {
        // Falls faster than it rose: about 3.3 s from the peak to 0.
        t -= kFadeRate * dt;
        if (t < 0.0f) {
            if (!impaled) {
                SocialHelper::ProgressAchivement(GPSConstants::achievement_tornado, 1, 15,
                                                 "Achievement: TORNADO");
            }
            // Stops later Update calls from counting the achievement again while the object awaits
            // removal; t is zeroed and applied so that no push remains.
            gone_ = true;
            t = 0.0f;
            Apply();
            Destroy(gameObject());
            return;
        }
        // Reached about 1.7 s into the fade, which leaves the spikes another 1.7 s to withdraw
        // before the object is destroyed.
        if (t < 0.5f && swirls) {
            swirls = false;
            for (windSwirl* swirl : {swirlObj1.Get(), swirlObj2.Get()}) {
                if (swirl != nullptr) {
                    swirl->toStop = true;
                }
            }
            if (spikes) {
                if (auto* animator = spikes->GetComponent<platform::Animator>()) {
                    animator->Play("spikesOut_anim");
                }
            }
            // The same sound instance plays again with SPIKES at -1, where the entry used 1.
            spikesParam.SetValue(-1.0f);
            spikesEv.Start();
        }
    }
    Apply();
}

void windEnemy::Apply() {
    // Emission, push and variation share one curve: at t = 0.5 they are 12.5, 62.5 and 12.5, and
    // VELOCITY is 0.25.
    const float square = t * t;
    if (platform::ParticleSystem* streaks = wind.Get()) {
        streaks->emission.rateOverTime = Mathf::Lerp(0.0f, kMaxRate, square);
    }
    const float force = ForceAt(t);
    if (platform::AreaEffector2D* effector = windForce.Get()) {
        effector->forceMagnitude = force;
        effector->forceVariation = Mathf::Lerp(0.0f, kMaxVariation, square);
    }
    velocityParam.SetValue(force / kMaxForce);
}

void windEnemy::OnCollisionEnter2D(const platform::Collision2D& collision) {
    platform::GameObject* other = collision.gameObject;
    if (other == nullptr || !other->CompareTag("Player")) {
        return;
    }
    // The tag is on the root but the character component may be on a child. The getDead test keeps
    // further contacts with the spikes from dealing the death twice.
    RacoonAnim* character = other->GetComponentInChildren<RacoonAnim>();
    if (character == nullptr || character->getDead() || character->isInShield) {
        return;
    }
    death.Deal(*character);
    if (auto* joint = other->GetComponent<platform::DistanceJoint2D>()) {
        // Frees the body from its distance constraint, so it is no longer held as if still
        // hanging.
        joint->SetEnabled(false);
    }
    impaled = true;
    RopeGen::BreakCharacterRope(-1);
}

void windEnemy::OnDestroy() {
    // Goes through pointers so that the members themselves are stopped and released, not copies.
    // Stopping with a fadeout lets the sounds die away after the gust has gone.
    for (platform::EventInstance* sound : {&spikesEv, &windEv}) {
        if (sound->IsValid()) {
            sound->Stop(platform::StopMode::AllowFadeout);
            sound->Release();
        }
    }
}
