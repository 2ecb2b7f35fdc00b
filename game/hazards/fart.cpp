/*
 * The cloud lasts as long as the particle system on its first child. Update either moves it down
 * or, once the particles are finished, lowers birdCount and destroys the object. After that gone_
 * silences both Update and the trigger.
 */
#include "game/hazards/fart.hpp"

#include "game/climbing/RacoonAnim.hpp"
#include "game/core/Game.hpp"
#include "game/hazards/EnemyGen.hpp"
#include "game/hazards/bigBird.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/ParticleSystem.hpp"

namespace {

constexpr float kScroll = 0.75f;

}  // namespace

const HazardDeath fart::death{4.0f, "poison", 0.5f, true};

void fart::Start() {
    tempPos = transform()->position();
}

void fart::Update() {
    if (gone_) {
        return;
    }
    platform::Transform* self = transform();
    // A missing child or particle system counts as a finished cloud, so the object cannot linger
    // and hold its place in birdCount.
    const platform::ParticleSystem* cloud =
        self->childCount() > 0 ? self->GetChild(0)->GetComponent<platform::ParticleSystem>() : nullptr;
    if (cloud == nullptr || !cloud->IsAlive()) {
        // Set first, so that another Update before the destruction takes effect cannot lower
        // birdCount twice.
        gone_ = true;
        if (EnemyGen* gen = bigBird::Scheduler()) {
            --gen->birdCount;
        }
        Destroy(gameObject());
        return;
    }
    // Moves at three quarters of the climb speed: at a velocity of 4 the cloud sinks 3 units per
    // second.
    tempPos.y -= kScroll * Game::currentVelocity * platform::Time::deltaTime();
    self->SetPosition(tempPos);
}

void fart::OnTriggerEnter2D(platform::Collider2D* other) {
    if (gone_ || other == nullptr || !other->gameObject()->CompareTag("Player")) {
        return;
    }
    RacoonAnim* character = other->gameObject()->GetComponentInChildren<RacoonAnim>();
    // A character already dead gets neither the poison nor the achievement.
    if (character == nullptr || character->getDead()) {
        return;
    }
    death.Deal(*character);
    character->initFartPoison();
    SocialHelper::UnlockAchievement(GPSConstants::achievement_that_smell, "");
}
