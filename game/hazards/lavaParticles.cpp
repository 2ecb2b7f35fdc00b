/*
 * Idle while it has a parent; after lavaEnemie::evDestroy detaches it, each physics step checks
 * whether the particles have run out.
 */
#include "game/hazards/lavaParticles.hpp"

#include "platform/render/ParticleSystem.hpp"

void lavaParticles::FixedUpdate() {
    if (transform()->parent() != nullptr) {
        return;
    }
    auto* system = GetComponent<platform::ParticleSystem>();
    if (system == nullptr) {
        Destroy(gameObject());
        return;
    }
    // A looping system would keep emitting, and the count might never reach zero.
    if (system->main.loop) {
        system->main.loop = false;
    }
    if (system->particleCount() == 0) {
        Destroy(gameObject());
    }
}
