#pragma once

#include <functional>

/// The dialogs the service bridges show the player. The scene's dialog registry supplies the connectivity
/// dialog while it lives; without one, a bridge that needs it only logs (once).
class ServiceDialogs {
  public:
    ServiceDialogs() = delete;

    /// Shows the connectivity dialog; set by the dialog registry. Null when there is none.
    static inline std::function<void()> connectivityDialog;

    static void ShowConnectivity();
    /// With no network reachability: the connectivity dialog, and true; else false.
    static bool CheckAndShowConnectivity();
};
