/*
 * Lets an animation event named "CallExiting" send out the gear at child 0. An object without
 * children throws, while a child that carries no CogController is passed over.
 */
#include "game/climbing/CogColliderController.hpp"

#include <stdexcept>

#include "game/climbing/CogController.hpp"

const platform::MethodTable& CogColliderController::Methods() const {
    static const auto table = platform::MethodTable::Of<CogColliderController>(
        {{"CallExiting", &CogColliderController::CallExiting}});
    return table;
}

void CogColliderController::CallExiting() {
    if (transform()->childCount() == 0) {
        throw std::logic_error("CogColliderController: the gear belongs at child 0");
    }
    if (auto* cog = transform()->GetChild(0)->GetComponent<CogController>()) {
        cog->FastExit();
    }
}
