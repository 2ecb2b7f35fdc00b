#pragma once

#include "platform/engine/Component.hpp"

/// Sits on a freeze quad and reports the end of its "fadeOut" to the run controller.
class screenshotHolder : public platform::Component {
  public:
    /// Set on the UI freeze quad, clear on the game freeze quad.
    bool ui = false;

    const platform::MethodTable& Methods() const override;

    /// The event at the end of "fadeOut": ends the UI freeze or the game freeze. Throws
    /// std::logic_error when the scene has no run controller.
    void StartFadeOut();
};
