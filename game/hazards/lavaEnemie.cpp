/*
 * An eruption is a chain of delayed calls: Start schedules spawnLava, which lets the jet run and
 * schedules endLava, which asks the animators to close. A tutorial geyser omits the first link;
 * stopTut freezes it and InvokeSpawnLava sets the chain going. Throughout, Update scrolls the
 * geyser from basePos, and evDestroy finally lets go of the character and the particles.
 */
#include "game/hazards/lavaEnemie.hpp"

#include "game/climbing/RacoonAnim.hpp"
#include "game/core/Game.hpp"
#include "game/hazards/EnemyGen.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"

namespace {

constexpr int kGlowChild = 0;
constexpr int kBubblingChild = 1;
constexpr int kJetChild = 2;

// Gives null for a missing child as well as for one without an Animator, so the animators are
// tested before use.
platform::Animator* ChildAnimator(const platform::Transform& self, int child) {
    return child < self.childCount() ? self.GetChild(child)->GetComponent<platform::Animator>() : nullptr;
}

}  // namespace

const platform::MethodTable& lavaEnemie::Methods() const {
    using C = lavaEnemie;
    // The Invoke calls below name some of these methods as strings, so a rename has to be made in
    // both places.
    static const auto table = platform::MethodTable::Of<C>({
        {"SetRaccoon", &C::SetRaccoon},
        {"PlayWarningSound", &C::PlayWarningSound},
        {"spawnLava", &C::spawnLava},
        {"endLava", &C::endLava},
        {"evDestroy", &C::evDestroy},
        {"stopTut", &C::stopTut},
        {"InvokeSpawnLava", &C::InvokeSpawnLava},
    });
    return table;
}

void lavaEnemie::Start() {
    glowAnim = ChildAnimator(*transform(), kGlowChild);
    lava1Anim = ChildAnimator(*transform(), kBubblingChild);
    lava2Anim = ChildAnimator(*transform(), kJetChild);
    if (lava2Anim) {
        // Holds the jet's animation at its start until spawnLava sets the speed to 1.
        lava2Anim->speed = 0.0f;
    }
    if (!tutFire) {
        // With 1 to 3 s of warning and 0.5 to 2 s of jet, an ordinary geyser begins to close 1.5
        // to 5 s after Start.
        Invoke("spawnLava", platform::Random::Range(1.0f, 3.0f));
    }
    basePos = transform()->position();
    Invoke("PlayWarningSound", 0.25f);
}

void lavaEnemie::Update() {
    basePos.y -= Game::currentVelocity * platform::Time::deltaTime();
    // basePos is the source of the position, so a move made directly on the transform is
    // overwritten in the next frame.
    transform()->SetPosition(basePos);
}

void lavaEnemie::SetRaccoon(RacoonAnim* character) {
    raccoonCtrl = character;
}

void lavaEnemie::PlayWarningSound() {
    platform::AudioSystem::PlayOneShot("event:/Gameplay/Enemies/Warning", transform()->position());
}

void lavaEnemie::spawnLava() {
    if (EnemyGen* gen = enemyGen ? enemyGen->GetComponent<EnemyGen>() : nullptr) {
        gen->PlayLavaSound();
    }
    // The jet is child 2, so at least three children are needed; with fewer, the rest of the
    // eruption still runs.
    if (transform()->childCount() > kJetChild) {
        transform()->GetChild(kJetChild)->gameObject()->SetActive(true);
    }
    if (glowAnim) {
        glowAnim->Play("glow_anim 1");
    }
    if (lava2Anim) {
        lava2Anim->speed = 1.0f;
    }
    Invoke("endLava", tutFire ? 1.0f : platform::Random::Range(0.5f, 2.0f));
}

void lavaEnemie::endLava() {
    if (EnemyGen* gen = enemyGen ? enemyGen->GetComponent<EnemyGen>() : nullptr) {
        gen->StopLavaSound();
    }
    // The jet and the glow run their closing animations to their ends.
    for (const auto& animator : {lava2Anim, glowAnim}) {
        if (animator) {
            animator->SetBool("animEnd", true);
        }
    }
}

void lavaEnemie::evDestroy() {
    lavaAnimValue = 0.0f;
    // A character replaced at a revive reads as none here and is left alone.
    if (RacoonAnim* character = raccoonCtrl.Get()) {
        character->SetLavaEnemy(nullptr);
    }
    platform::Transform* self = transform();
    if (self->childCount() > kGlowChild) {
        platform::Transform* glow = self->GetChild(kGlowChild);
        if (glow->childCount() > 0) {
            // The world position is kept, so the sparks do not jump. Having no parent is what
            // makes lavaParticles stop its loop and later remove them.
            glow->GetChild(0)->SetParent(nullptr, true);
        }
    }
}

void lavaEnemie::stopTut() {
    // An ordinary geyser ignores the event, as nothing would start it again.
    if (!tutFire) {
        return;
    }
    for (const auto& animator : {lava1Anim, glowAnim}) {
        if (animator) {
            animator->speed = 0.0f;
        }
    }
}

void lavaEnemie::InvokeSpawnLava() {
    for (const auto& animator : {lava1Anim, glowAnim}) {
        if (animator) {
            animator->speed = 1.0f;
        }
    }
    // The bubbling and the glow run again for half a second as a warning before the jet.
    Invoke("spawnLava", 0.5f);
}
