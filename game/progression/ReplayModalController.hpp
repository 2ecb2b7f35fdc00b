#pragma once

#include "game/menus/BasicModalController.hpp"

/// The game-over panel's replay dialog, opened without Create: only its close button does anything.
class ReplayModalController : public BasicModalController {
  public:
    /// The scene's binding of the close button.
    platform::Subscription closeClick;

    /// The close button: the dialog leaves.
    void CloseButton();
    // The replay's other buttons; there is no replay to play, share or fetch.
    void PlayReplay() {}
    void ShareReplay() {}
    void MoreReplay() {}

    const platform::MethodTable& Methods() const override;
};
