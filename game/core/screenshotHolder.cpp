/*
 * Routes an event called by name to the run controller. The ui flag alone picks which of the two
 * unfreeze calls is made.
 */
#include "game/core/screenshotHolder.hpp"

#include "game/core/EnvironmentController.hpp"

#include <stdexcept>

const platform::MethodTable& screenshotHolder::Methods() const {
    static const auto table =
        platform::MethodTable::Of<screenshotHolder>({{"StartFadeOut", &screenshotHolder::StartFadeOut}});
    return table;
}

void screenshotHolder::StartFadeOut() {
    EnvironmentController* controller = EnvironmentController::GetInstance();
    // Checked before the flag, so both kinds of quad fail the same way.
    if (controller == nullptr) {
        throw std::logic_error("screenshotHolder: a freeze quad needs the run controller in its scene");
    }
    if (ui) {
        controller->ModalUnfreezeScreen();
    } else {
        controller->UnfreezeGameScene();
    }
}
