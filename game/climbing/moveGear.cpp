/*
 * Forwards the end of a movement clip to the gear two levels below.
 */
#include "game/climbing/moveGear.hpp"

#include <stdexcept>

#include "game/climbing/CogController.hpp"

const platform::MethodTable& moveGear::Methods() const {
    static const auto table = platform::MethodTable::Of<moveGear>({{"CallFadeOut", &moveGear::CallFadeOut}});
    return table;
}

void moveGear::CallFadeOut() {
    platform::Transform* holder = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    if (holder == nullptr || holder->childCount() == 0) {
        // A missing level in the hierarchy throws, while an object there without a CogController
        // is passed over silently.
        throw std::logic_error("moveGear: the gear belongs at child 0 of child 0");
    }
    if (auto* cog = holder->GetChild(0)->GetComponent<CogController>()) {
        cog->FadeOut();
    }
}
