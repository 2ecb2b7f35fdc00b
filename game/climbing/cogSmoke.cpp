/*
 * Passes animation events on to the gear above this object, or removes the object itself. The gear
 * is looked up at each event, so nothing has to be set up beforehand.
 */
#include "game/climbing/cogSmoke.hpp"

#include "game/climbing/CogController.hpp"

namespace {

// Null when the hook has no parent or the parent is no gear; the bomb events then skip the gear.
CogController* ParentGear(const platform::Transform& hook) {
    platform::Transform* parent = hook.parent();
    return parent != nullptr ? parent->GetComponent<CogController>() : nullptr;
}

}  // namespace

const platform::MethodTable& cogSmoke::Methods() const {
    static const auto table = platform::MethodTable::Of<cogSmoke>({
        {"evDestroy", &cogSmoke::evDestroy},
        {"evDisable", &cogSmoke::evDisable},
        {"evGearBombMidExplosion", &cogSmoke::evGearBombMidExplosion},
        {"evGearBombExplosionEnd", &cogSmoke::evGearBombExplosionEnd},
    });
    return table;
}

void cogSmoke::evDestroy() {
    platform::Object::Destroy(gameObject());
}

void cogSmoke::evDisable() {
    gameObject()->SetActive(false);
}

void cogSmoke::evGearBombMidExplosion() {
    if (CogController* cog = ParentGear(*transform())) {
        cog->GearBombMidExplosion();
    }
}

void cogSmoke::evGearBombExplosionEnd() {
    if (CogController* cog = ParentGear(*transform())) {
        cog->GearBombAfterExplosion();
    }
    // Runs with or without a gear, so the finished effect is hidden either way.
    gameObject()->SetActive(false);
}
