/*
 * Carries a power-up down the screen and breaks apart when a live character touches it. Setup
 * dresses the capsule and stores the id and manager that the collision later uses; Start notes the
 * shell colour and hides the two bursts. The flag open divides the capsule's life: while it is
 * false Update may remove the capsule, and once the collision has set it, removal is left to
 * FadeOut. The helpers accept null objects and missing components, so the effects of an absent
 * part are skipped.
 */
#include "game/hazards/acornPower.hpp"

#include <cmath>
#include <utility>

#include "game/climbing/RacoonAnim.hpp"
#include "game/hazards/PowerUpsGen.hpp"
#include "game/models/Constants.hpp"
#include "game/progression/MissionManager.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TrailRenderer.hpp"

using platform::Color;
using platform::GameObject;
using platform::Vector2;

namespace {

constexpr int kAchievementMax = 150;

// Yields null for a null parent or an index past the last child, so lookups can be chained without
// checks between them; index must not be negative.
platform::GameObject* ChildObject(const platform::GameObject* parent, int index) {
    if (parent == nullptr || parent->transform()->childCount() <= index) {
        return nullptr;
    }
    return parent->transform()->GetChild(index)->gameObject();
}

platform::ParticleSystem* ParticlesOf(const platform::GameObject* object) {
    return object != nullptr ? object->GetComponent<platform::ParticleSystem>() : nullptr;
}

void SetSprite(platform::GameObject* object, const std::shared_ptr<platform::Sprite>& sprite) {
    if (object == nullptr || !sprite) {
        return;
    }
    if (auto* renderer = object->GetComponent<platform::SpriteRenderer>()) {
        renderer->sprite = sprite;
    }
}

void SetStartColor(platform::GameObject* object, Color color) {
    if (platform::ParticleSystem* particles = ParticlesOf(object)) {
        particles->main.startColor = color;
    }
}

void SetColor(platform::GameObject* object, Color color) {
    if (object == nullptr) {
        return;
    }
    if (auto* renderer = object->GetComponent<platform::SpriteRenderer>()) {
        renderer->color = color;
    }
}

void SetRate(platform::GameObject* object, float rate) {
    if (platform::ParticleSystem* particles = ParticlesOf(object)) {
        particles->emission.rateOverTime = rate;
    }
}

void SetCollider(platform::GameObject* object, bool on) {
    if (object == nullptr) {
        return;
    }
    if (auto* collider = object->GetComponent<platform::Collider2D>()) {
        collider->SetEnabled(on);
    }
}

// Frees a shell half for physics. It has to run before Push, since an impulse moves only a dynamic
// body.
void MakeDynamic(platform::GameObject* object) {
    if (object == nullptr) {
        return;
    }
    if (auto* body = object->GetComponent<platform::Rigidbody2D>()) {
        body->SetBodyType(platform::RigidbodyType2D::Dynamic);
    }
    SetCollider(object, true);
}

// Pushes a half away from the contact point, applied at that point so it also spins.
void Push(platform::GameObject* half, Vector2 at, float strength) {
    if (half == nullptr) {
        return;
    }
    if (auto* body = half->GetComponent<platform::Rigidbody2D>()) {
        const platform::Vector3 p = half->transform()->position();
        // The offset is not normalised, so a half farther from the contact is pushed harder: 0.2
        // units away at strength 35 makes an impulse of 7.
        body->AddForceAtPosition(Vector2(p.x - at.x, p.y - at.y) * strength, at,
                                 platform::ForceMode2D::Impulse);
    }
}

bool TakesCapsules(const GameObject& object) {
    return object.CompareTag("Player") || object.CompareTag("Shield");
}

}  // namespace

GameObject* acornPower::HalfA() const {
    return ChildObject(gameObject(), 0);
}

// Half B hangs under half A, so without half A both this and Icon give null.
GameObject* acornPower::HalfB() const {
    return ChildObject(HalfA(), 0);
}

GameObject* acornPower::Icon() const {
    return ChildObject(HalfB(), 0);
}

// Stores the manager and the id before looking for a skin, so an id without a skin still reaches
// usePowerUp when the capsule opens.
void acornPower::Setup(PowerUpsGen* gen, const std::string& id) {
    powerUpGen = gen;
    powerUpId = id;
    struct Look {
        std::string_view id;
        const Skin* skin;
        const Tints* tints;
        int trail;
    };
    // The table points at the member skins and tints instead of copying them; its last column
    // picks which of the two tints colours the trail.
    const Look looks[] = {
        {Constants::STORE_UPGRADE_GOLD_ACORN_ID, &Double, &Double_C, 1},
        {Constants::STORE_UPGRADE_SLOW_MO_ID, &Slow, &Slow_C, 1},
        {Constants::STORE_UPGRADE_PROTECTION_ID, &Shield, &Shield_C, 1},
        {Constants::STORE_UPGRADE_MAGNET_ID, &Magnet, &Magnet_C, 1},
        {Constants::STORE_UPGRADE_MULTI_COG_ID, &Multi, &Multi_C, 0},
        {Constants::STORE_UPGRADE_TELEPORT_ID, &Teleport, &Teleport_C, 0},
    };
    const Look* look = nullptr;
    for (const Look& candidate : looks) {
        if (candidate.id == id) {
            look = &candidate;
        }
    }
    if (look == nullptr) {
        return;
    }
    const Skin& s = *look->skin;
    const Tints& c = *look->tints;
    GameObject* halfA = HalfA();
    GameObject* halfB = HalfB();
    SetSprite(halfA, s[2]);
    SetSprite(halfB, s[1]);
    SetSprite(Icon(), s[0]);
    SetStartColor(halfA, c[0]);
    SetStartColor(ChildObject(halfA, 1), c[1]);
    SetStartColor(halfB, c[0]);
    SetStartColor(ChildObject(halfB, 1), c[1]);
    SetStartColor(ChildObject(gameObject(), 1), c[0]);
    SetStartColor(ChildObject(gameObject(), 2), c[1]);
    if (auto* trail = GetComponent<platform::TrailRenderer>()) {
        const Color tint = c[static_cast<std::size_t>(look->trail)];
        trail->material()->SetColor(tint);
        trail->startColor = tint;
        // The same colour at zero alpha, so the tail fades out without shifting in hue.
        trail->endColor = Color(tint.r, tint.g, tint.b, 0.0f);
    }
}

void acornPower::Start() {
    if (GameObject* halfA = HalfA()) {
        if (auto* renderer = halfA->GetComponent<platform::SpriteRenderer>()) {
            acornColor = renderer->color;
        }
    }
    // The references are taken before the bursts are switched off; the collision uses them to wake
    // and play the bursts.
    burst = ParticlesOf(ChildObject(gameObject(), 1));
    burst2 = ParticlesOf(ChildObject(gameObject(), 2));
    for (platform::ParticleSystem* effect : {burst.Get(), burst2.Get()}) {
        if (effect != nullptr) {
            effect->gameObject()->SetActive(false);
        }
    }
}

void acornPower::Update() {
    // The clean-up below the screen only knows some tags: a capsule that misses the character goes here.
    if (open) {
        return;
    }
    const platform::Vector3 p = transform()->position();
    // Both limits are strict: a capsule at exactly y -8 or x 5 stays, one at y -8.1 goes.
    if (p.y < kGoneBelowY || std::abs(p.x) > kGoneBesideX) {
        Destroy(gameObject());
    }
}

void acornPower::OnCollisionEnter2D(const platform::Collision2D& collision) {
    GameObject* other = collision.gameObject;
    if (other == nullptr || !TakesCapsules(*other) || open) {
        return;
    }
    const RacoonAnim* character = other->GetComponentInChildren<RacoonAnim>();
    // A touching object without a RacoonAnim counts as live. A dead character leaves open false,
    // so a later contact can still open the capsule.
    if (character != nullptr && character->getDead()) {
        return;
    }
    // Set before the power is handed over, so a further contact cannot take it twice.
    open = true;
    if (PowerUpsGen* gen = powerUpGen.Get()) {
        gen->usePowerUp(powerUpId, other->transform());
    }
    if (auto* first = GetComponentInChildren<platform::ParticleSystem>()) {
        first->Play();
    }
    for (platform::ParticleSystem* effect : {burst.Get(), burst2.Get()}) {
        if (effect != nullptr) {
            effect->gameObject()->SetActive(true);
            effect->Play();
        }
    }
    GameObject* halfA = HalfA();
    GameObject* halfB = HalfB();
    if (halfA != nullptr) {
        if (auto* animator = halfA->GetComponent<platform::Animator>()) {
            animator->SetEnabled(false);
        }
    }
    if (auto* body = GetComponent<platform::Rigidbody2D>()) {
        // A kinematic body ignores gravity but goes on at its old velocity, so both speeds are
        // cleared to hold the root still while its children fly.
        body->SetBodyType(platform::RigidbodyType2D::Kinematic);
        body->SetVelocity({});
        body->SetAngularVelocity(0.0f);
    }
    SetCollider(gameObject(), false);
    // The order matters: the halves become dynamic, then take their push, and the first step of
    // FadeOut switches their colliders off again.
    MakeDynamic(halfA);
    MakeDynamic(halfB);
    // When no contact is reported, the capsule's own position serves as the centre of the push.
    const Vector2 at = collision.contactCount() > 0
                           ? collision.GetContact(0).point
                           : Vector2(transform()->position().x, transform()->position().y);
    Push(halfA, at, kPushA);
    Push(halfB, at, kPushB);
    StartCoroutine(FadeOut(kFadeSeconds));
    SocialHelper::ProgressAchivement(GPSConstants::achievement_super_raccoon, 1, kAchievementMax,
                                     "Achievement: SUPER_RACCOON");
    if (MissionManager* missions = MissionManager::GetInstance()) {
        missions->IncrementMission(MissionType::POWERS, 1);
    }
}

// Counts steps instead of measuring time, so waits that resume late stretch the fade. With d = 1
// each step takes 1/60: the shells are clear after about 60 steps, and some ten more bring fade
// below kFadeEnd, about 1.15 seconds in total. d must be positive, because a negative one would
// make fade grow and the loop would not end.
platform::Routine acornPower::FadeOut(float d) {
    float fade = 1.0f;
    while (true) {
        fade -= 1.0f / (d * 60.0f);
        if (fade >= 0.0f) {
            GameObject* halfA = HalfA();
            GameObject* halfB = HalfB();
            GameObject* icon = Icon();
            // Half A's stored colour is written to half B and the icon as well, replacing whatever
            // tint they had.
            acornColor.a = fade;
            SetColor(halfA, acornColor);
            SetColor(halfB, acornColor);
            SetColor(icon, acornColor);
            // Emission thins out with the alpha: 50 per second at full, 25 at half.
            const float rate = kEmissionPerFade * fade;
            SetRate(halfA, rate);
            SetRate(ChildObject(halfA, 1), rate);
            SetRate(halfB, rate);
            SetRate(ChildObject(halfB, 1), rate);
            // After the opening push the halves only fly; they never knock into anything.
            SetCollider(halfA, false);
            SetCollider(halfB, false);
        }
        // Between 0 and kFadeEnd nothing is redrawn; the pause gives particles already emitted a
        // moment before the whole object goes.
        if (fade < kFadeEnd) {
            Destroy(gameObject());
            co_return;
        }
        co_await platform::WaitForSeconds(kFadeStep);
    }
}
