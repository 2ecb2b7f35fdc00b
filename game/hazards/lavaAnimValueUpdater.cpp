/*
 * A bridge from the glow's animation to the geyser on the parent object: it copies the animated
 * value up and passes the clip's event on to stopTut.
 */
#include "game/hazards/lavaAnimValueUpdater.hpp"

#include "game/hazards/lavaEnemie.hpp"

const platform::MethodTable& lavaAnimValueUpdater::Methods() const {
    static const auto table =
        platform::MethodTable::Of<lavaAnimValueUpdater>({{"tutStop", &lavaAnimValueUpdater::tutStop}});
    return table;
}

void lavaAnimValueUpdater::Start() {
    if (platform::Transform* parent = transform()->parent()) {
        lavaEnemy = parent->GetComponent<lavaEnemie>();
    }
}

void lavaAnimValueUpdater::LateUpdate() {
    // Animations advance after Update, so this frame's value is ready here.
    if (lavaEnemie* geyser = lavaEnemy.Get()) {
        geyser->lavaAnimValue = lavaAnimValue;
    }
}

void lavaAnimValueUpdater::tutStop() {
    // Searches afresh instead of using lavaEnemy, so the event does not depend on Start having
    // run.
    if (lavaEnemie* geyser = GetComponentInParent<lavaEnemie>()) {
        geyser->stopTut();
    }
}
