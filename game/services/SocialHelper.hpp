#pragma once

#include <string>
#include <vector>

namespace platform {
class Camera;
class DeploymentConfig;
class GameObject;
}  // namespace platform

/// The game's one door to the games service. The service is not started in this build, so the bridge
/// never becomes initialised: every report logs the warning "SocialHelper not initialized." and is
/// dropped, and nothing ever waits on it.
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

    /// Takes the games-service ids of the deployment into GPSConstants (empty when not configured).
    static void SetDeployment(const platform::DeploymentConfig& config);

    /// Unlocks one achievement; false when it did not go out.
    static bool UnlockAchievement(const std::string& achievementID, const std::string& debugName);
    /// Adds steps to an incremental achievement; maxValue is not used.
    static void ProgressAchivement(const std::string& achievementID, int increment, int maxValue,
                                   const std::string& debugName);
    /// Reports a leaderboard score, truncated to a 64-bit integer.
    static void ReportHighscore(float score);
    /// The photo booth's share; uploads nothing.
    static void ShareSpecialScreenShot(platform::Camera* camera, platform::GameObject* photobooth);

    /// Every achievement and score report of this process, in order (for the debug aids and tests).
    static const std::vector<Request>& Requests();
    static void ClearRequests();
};
