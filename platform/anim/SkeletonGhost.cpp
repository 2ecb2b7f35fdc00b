/*
 * Leaves fading copies of a skeleton's current quads behind it by spawning them at intervals into
 * a trail component on a separate object. LateUpdate drives both the ageing of the trail and the
 * spawn timer. The trail is created with the first ghost, so each use of trail_ allows for null.
 */
#include "platform/anim/SkeletonGhost.hpp"

#include <utility>
#include <vector>

#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/anim/SkeletonGhostTrail.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"

namespace platform {

int SkeletonGhost::ghostCount() const {
    const SkeletonGhostTrail* trail = trail_.Get();
    return trail != nullptr ? trail->ghostCount() : 0;
}

void SkeletonGhost::LateUpdate() {
    const float dt = Time::deltaTime();
    // Runs before the ghostingEnabled test, so ghosts already made keep ageing after ghosting is
    // switched off.
    if (SkeletonGhostTrail* trail = trail_.Get()) {
        trail->Step(dt);
    }
    if (!ghostingEnabled) {
        wasEnabled_ = false;
        return;
    }
    // The first frame after switching on spawns at once instead of waiting an interval.
    if (!wasEnabled_) {
        wasEnabled_ = true;
        sinceSpawn_ = 0.0f;
        Spawn();
        return;
    }
    sinceSpawn_ += dt;
    if (sinceSpawn_ >= spawnInterval) {
        // The excess is dropped, so a long frame gives one ghost: with an interval of 0.1, a frame
        // of 0.25 spawns once.
        sinceSpawn_ = 0.0f;
        Spawn();
    }
}

void SkeletonGhost::Spawn() {
    const auto* animation = GetComponent<SkeletonAnimation>();
    if (animation == nullptr || !animation->valid()) {
        return;
    }
    SkeletonGhostTrail::Ghost ghost;
    animation->skeleton()->CollectQuads(ghost.quads);
    ghost.color = color;
    ghost.fadeTime = fadeTime;
    SkeletonGhostTrail* trail = trail_.Get();
    if (trail == nullptr) {
        GameObject* holder = gameObject()->scene()->CreateGameObject(gameObject()->name() + " Ghosts");
        trail = holder->AddComponent<SkeletonGhostTrail>();
        trail_ = trail;
    }
    // Copied again at each spawn, so later changes to layer, sorting or material reach the
    // existing trail.
    trail->gameObject()->SetLayer(gameObject()->layer());
    trail->sortingLayerID = animation->sortingLayerID;
    trail->sortingOrder = animation->sortingOrder - 1;
    trail->sharedMaterial = ghostMaterial;
    trail->Add(std::move(ghost), maximumGhosts);
}

void SkeletonGhost::OnDisable() {
    wasEnabled_ = false;
    if (SkeletonGhostTrail* trail = trail_.Get()) {
        trail->Clear();
    }
}

void SkeletonGhost::OnDestroy() {
    if (SkeletonGhostTrail* trail = trail_.Get()) {
        // The trail sits on its own object, so it is destroyed explicitly here.
        Destroy(trail->gameObject());
    }
}

}  // namespace platform
