#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/services/BoolEventArgs.hpp"
#include "platform/engine/Event.hpp"
#include "platform/services/SocialProfile.hpp"

namespace platform {
class Camera;
class DeploymentConfig;
class GameObject;
}  // namespace platform

/// The game's one door to the games service (sign-in, achievements, the one leaderboard and the
/// service's own screens) and to the social-profile service (login to Facebook or Twitter, the share
/// story, picture uploads, invitations, and the small dialogs that tell how they went). Static; its state
/// lasts for the process, through every reload of the scene.
///
/// Reports are fire-and-forget: nothing is queued or retried, so a report made while signed out or
/// offline is lost. Before Initialize every call that tests it logs "SocialHelper not initialized." and
/// does nothing. The outcome of each attempt is raised on the matching event, on the main thread, when
/// the service answers (at its pump, a frame or more later).
class SocialHelper {
  public:
    /// What a report asked for, kept whether or not it went out.
    struct Request {
        enum class Kind { Unlock, Progress, Highscore };
        Kind kind;
        /// Achievement id (empty for a score).
        std::string id;
        /// The log label (empty for a score).
        std::string label;
        /// Steps for Progress.
        int steps = 0;
        /// The score for Highscore.
        float score = 0.0f;
    };

    SocialHelper() = delete;

    /// Set once, at the end of Initialize; never cleared.
    static inline bool Initialized = false;
    /// Verbose log lines; nothing in the game turns it on.
    static inline bool LogEnabled = false;
    /// The games platform in use; Initialize sets it to the service's.
    static inline std::string socialPlatform = "Desktop";
    /// The pending share callback: at most one, the latest share's. Paid by that share's result only.
    static inline std::function<void(bool)> ShareWithRewardCallback;

    // Sent with each request to the social-profile service, which echoes them in its results.
    static constexpr const char* FACEBOOK_LOGIN_PAYLOAD = "FACEBOOK_HELLO_@_ZIBBET_THE_GORVANE";
    static constexpr const char* TWITTER_LOGIN_PAYLOAD = "TWITTER_HELLO_@_ZIBBET_THE_GORVANE";
    static constexpr const char* SHARE_APP_PAYLOAD = "SHARE_APP_HELLO_@_ZIBBET_THE_GORVANE";
    static constexpr const char* UPLOAD_SCREENSHOT_PAYLOAD =
        "UPLOAD_SCREENSHOTE_APP_HELLO_@_ZIBBET_THE_GORVANE";
    static constexpr const char* INVITE_PAYLOAD = "INVITE_HELLO_@_ZIBBET_THE_GORVANE";

    /// Raised with the outcome of every sign-in attempt.
    static platform::Event<const BoolEventArgs&>& OnGamesLoginFinished();
    /// Raised with the outcome of every leaderboard report.
    static platform::Event<const BoolEventArgs&>& OnScoreReported();
    /// Raised with the outcome of every unlock report.
    static platform::Event<const BoolEventArgs&>& OnAchievementUnlocked();
    /// Raised with the outcome of every step report.
    static platform::Event<const BoolEventArgs&>& OnAchievementProgress();

    /// Takes the games-service ids of the deployment into GPSConstants and its sign-in setting.
    static void SetDeployment(const platform::DeploymentConfig& config);

    /// Once per process: starts the games service (the one on this machine unless one is active, keeping
    /// its file in the data folder beside the preferences) and a sign-in. A second call does nothing.
    static void Initialize();
    /// Starts a sign-in; OnGamesLoginFinished tells how it went.
    static void GamesAuthenticate();
    /// Whether the local user is signed in (asked of the service each time).
    static bool IsGamesAuthenticated();

    /// Unlocks one achievement; true only when the service answered with success before this returned.
    static bool UnlockAchievement(const std::string& achievementID, const std::string& debugName);
    /// Adds steps to an incremental achievement; maxValue is not used.
    static void ProgressAchivement(const std::string& achievementID, int increment, int maxValue,
                                   const std::string& debugName);
    /// Reports a leaderboard score, truncated toward zero to a 64-bit integer. A score that is not a finite
    /// number (or does not fit) is not sent: OnScoreReported with false.
    static void ReportHighscore(float score);
    /// Opens the service's achievements screen; true only when it opened. Offline: the connectivity
    /// dialog; signed out: a sign-in is started instead.
    static bool ShowAchievementsUI();
    /// As ShowAchievementsUI, for the leaderboard.
    static bool ShowLeaderboardUI();
    static std::string GetSocialPlatform() { return socialPlatform; }
    /// Raises the event with a new BoolEventArgs holding status.
    static void FireBoolEvent(platform::Event<const BoolEventArgs&>& event, bool status);

    /// Starts a login to the network unless already logged in to it; the result handlers below tell
    /// how it went. Before Initialize: the warning, nothing else.
    static void Login(platform::Provider provider);
    /// Logs out of the network.
    static void Logout(platform::Provider provider);
    /// FACEBOOK when logged in to it, else TWITTER when logged in to it, else none.
    static std::optional<platform::Provider> GetActiveProvider();
    /// The network's login payload; std::logic_error for any other value.
    static std::string GetLoginPayload(platform::Provider provider);
    /// Posts the share story. With no network logged in (the login dialog) or no connection (the
    /// connectivity dialog) the callback hears false at once; otherwise it is kept as the pending share
    /// callback, replacing an earlier one that is then never called, and hears whether this share's
    /// story went out.
    static void ShareWithReward(std::optional<platform::Provider> provider,
                                std::function<void(bool)> callback);
    /// The photo booth's share: after the login and connectivity checks, the booth on the camera takes its
    /// picture now (saved in the data folder's screenshots folder) and that file goes to the active network.
    static void ShareSpecialScreenShot(platform::Camera* camera, platform::GameObject* photobooth);
    /// After the two checks, and only when logged in to Facebook: uploads the screen as last drawn.
    static void ShareCurrentScreenShot();
    /// After the two checks: sends the network's invitation.
    static void InviteFriendsWithReward(std::optional<platform::Provider> provider);

    // The social-profile service's results, subscribed once per process by Initialize.
    static void OnLoginFinished(const platform::UserProfile& profile, bool autoLogin,
                                const std::string& payload);
    static void OnLoginCancelled(platform::Provider provider, bool autoLogin, const std::string& payload);
    static void OnLoginFailed(platform::Provider provider, const std::string& message, bool autoLogin,
                              const std::string& payload);
    static void OnSocialActionFinished(platform::Provider provider, platform::SocialActionType action,
                                       const std::string& payload);
    static void OnSocialActionFailed(platform::Provider provider, platform::SocialActionType action,
                                     const std::string& message, const std::string& payload);

    /// Every achievement and score report of this process, in order (for the debug aids and tests).
    static const std::vector<Request>& Requests();
    static void ClearRequests();
    /// Back to the state of a new process: not initialised, no requests. Subscriptions stay.
    static void ResetForNewProcess();
};
