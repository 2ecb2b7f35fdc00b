/*
 * Makes evAnim callable by name and answers it by deactivating the object, which therefore
 * survives for another showing.
 */
#include "game/hazards/powerTitle.hpp"

#include "platform/engine/GameObject.hpp"

const platform::MethodTable& powerTitle::Methods() const {
    static const auto table = platform::MethodTable::Of<powerTitle>({
        {"evAnim", &powerTitle::evAnim},
    });
    return table;
}

void powerTitle::evAnim() {
    gameObject()->SetActive(false);
}
