/*
 * Makes evDestroy callable by name and answers it by destroying the whole object, not just this
 * component.
 */
#include "game/hazards/powerEffect.hpp"

#include "platform/engine/GameObject.hpp"

const platform::MethodTable& powerEffect::Methods() const {
    static const auto table = platform::MethodTable::Of<powerEffect>({
        {"evDestroy", &powerEffect::evDestroy},
    });
    return table;
}

void powerEffect::evDestroy() {
    Destroy(gameObject());
}
