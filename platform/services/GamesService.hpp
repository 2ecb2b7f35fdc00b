#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// The games service of the process: sign-in, achievements (one go or in steps), leaderboards and the
/// service's own screens. This is the interface a real service replaces; LocalGamesService is the one on
/// this machine. One service is active at a time (Activate); the game reaches it through Active().
///
/// Threading: everything runs on the main thread. Completions are never called inside the operation that
/// asked for them: a service queues them and calls them at its pump, Update(), which
/// GamesServiceFrameSystem calls at step 1 of every frame (registered by Activate).
class GamesService {
  public:
    /// Called once per request with true on success.
    using Completion = std::function<void(bool success)>;

    /// What the service knows of one achievement of the signed-in player.
    struct AchievementState {
        std::string id;
        std::string title;
        /// 0 for an achievement unlocked in one go.
        int totalSteps = 0;
        int currentSteps = 0;
        bool unlocked = false;
    };

    /// One entry of a leaderboard, best first.
    struct Score {
        std::int64_t value = 0;
        std::string player;
    };

    /// The two screens the service draws itself.
    enum class Screen { Achievements, Leaderboard };

    virtual ~GamesService() = default;

    /// The games platform's name ("GooglePlayGames", "Local", ...).
    virtual std::string PlatformName() const = 0;
    /// Starts a sign-in of the local user; done(true) once signed in.
    virtual void Authenticate(Completion done) = 0;
    /// Whether the local user is signed in now.
    virtual bool IsAuthenticated() const = 0;
    /// Reports progress in percent (100 unlocks) of one achievement.
    virtual void ReportProgress(const std::string& achievementId, double percent, Completion done) = 0;
    /// Adds steps (>= 0) to an achievement in steps; it unlocks when they reach its total.
    virtual void IncrementAchievement(const std::string& achievementId, int steps, Completion done) = 0;
    /// Posts a score to a leaderboard.
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, Completion done) = 0;
    /// Opens the service's screen over the game.
    virtual void ShowUI(Screen screen) = 0;
    /// The signed-in player's achievements (empty when signed out).
    virtual std::vector<AchievementState> LoadAchievements() const = 0;
    /// A leaderboard's best scores, best first (empty when signed out).
    virtual std::vector<Score> LoadScores(const std::string& leaderboardId) const = 0;
    /// The pump: calls the completions that are due, in the order they were asked for.
    virtual void Update() = 0;

    /// Makes `service` the active one (replacing and destroying the one before) and registers
    /// GamesServiceFrameSystem with SceneManager when it is not registered yet.
    static GamesService& Activate(std::unique_ptr<GamesService> service);
    /// The active service, or null before Activate and after Shutdown.
    static GamesService* Active();
    /// Destroys the active service; completions still queued are dropped. Safe when none is active.
    static void Shutdown();
};

}  // namespace platform
