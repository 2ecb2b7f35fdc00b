/*
 * Polls the particle count every frame; an object without a particle system is destroyed at its
 * first Update.
 */
#include "game/hazards/rockParticles.hpp"

#include "platform/render/ParticleSystem.hpp"

void rockParticles::Start() {
    partic = GetComponent<platform::ParticleSystem>();
}

void rockParticles::Update() {
    if (!partic || partic->particleCount() == 0) {
        Destroy(gameObject());
    }
}
