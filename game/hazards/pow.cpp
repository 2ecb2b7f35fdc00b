#include "game/hazards/pow.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/render/ParticleSystem.hpp"

void pow::Start() {
    if (transform()->childCount() > 0) {
        particles = transform()->GetChild(0)->GetComponent<platform::ParticleSystem>();
    }
}

void pow::Update() {
    // Without an effect to wait for there is nothing to show.
    if (!particles || !particles->IsAlive()) {
        Destroy(gameObject());
    }
}
