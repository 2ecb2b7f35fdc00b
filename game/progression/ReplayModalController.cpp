/*
 * Lets the replay dialog be driven by method name; closing it runs the inherited OutAnimation.
 */
#include "game/progression/ReplayModalController.hpp"

const platform::MethodTable& ReplayModalController::Methods() const {
    // The base class's table is passed in as well, so inherited methods stay reachable by name.
    static const auto table = platform::MethodTable::Of<ReplayModalController>(
        {
            {"CloseButton", &ReplayModalController::CloseButton},
            {"PlayReplay", &ReplayModalController::PlayReplay},
            {"ShareReplay", &ReplayModalController::ShareReplay},
            {"MoreReplay", &ReplayModalController::MoreReplay},
        },
        BasicModalController::Methods());
    return table;
}

void ReplayModalController::CloseButton() {
    OutAnimation();
}
