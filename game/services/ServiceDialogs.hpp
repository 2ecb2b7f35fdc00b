#pragma once

#include <functional>
#include <string>

/// The dialogs the service bridges show the player. The scene's dialog registry supplies them while it
/// lives; without one, a bridge that needs one only logs (once per kind) and goes on.
class ServiceDialogs {
  public:
    /// A small result dialog: the texts and what each button does before the dialog closes. An empty
    /// negative text shows the positive button alone.
    struct Dialog {
        std::string title;
        std::string message;
        std::string positive;
        std::string negative;
        std::function<void()> onPositive;
        std::function<void()> onNegative;
    };

    ServiceDialogs() = delete;

    /// Shows the connectivity dialog; set by the dialog registry. Null when there is none.
    static inline std::function<void()> connectivityDialog;
    /// Shows the social login dialog (one button per network); set by the dialog registry.
    static inline std::function<void()> loginDialog;
    /// Shows a result dialog of the social-profile bridge; set by the dialog registry.
    static inline std::function<void(const Dialog&)> smileDialog;

    static void ShowConnectivity();
    /// With no network reachability: the connectivity dialog, and true; else false.
    static bool CheckAndShowConnectivity();
    static void ShowLogin();
    /// With no social network logged in: the login dialog, and true; else false.
    static bool CheckAndShowLogin();
    static void ShowSmile(const Dialog& dialog);
};
