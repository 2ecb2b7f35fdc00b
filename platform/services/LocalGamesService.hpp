#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/services/GamesService.hpp"
#include "platform/storage/KeyValueStore.hpp"

namespace platform {

/// The games service on this machine. It keeps the player's achievements, their steps and the
/// leaderboards in a store file of its own (games-service.sqlite in the data folder, one transaction per
/// report), so they survive restarts. Sign-in succeeds at the next pump unless the service was made to
/// refuse it (a player who always declines). Reports while signed out or offline fail and are lost.
/// Its screens are drawn by whoever sets the screen presenter (the game), over the game.
class LocalGamesService : public GamesService {
  public:
    static constexpr const char* kFileName = "games-service.sqlite";
    static constexpr const char* kPlatformName = "Local";
    /// Entries a leaderboard keeps.
    static constexpr std::size_t kScoresKept = 10;

    /// One achievement of the product, as the service's project settings define it.
    struct Definition {
        std::string id;
        std::string title;
        /// 0: unlocked in one go; otherwise the steps that unlock it.
        int totalSteps = 0;
    };

    struct Options {
        std::vector<Definition> achievements;
        std::vector<std::string> leaderboards;
        /// Starts signed out and declines every sign-in.
        bool refuseSignIn = false;
        /// Whether the machine is online now; online when not given.
        std::function<bool()> online;
        /// The name shown beside the player's scores.
        std::string playerName = "You";
    };

    /// Opens or creates the store at storePath (std::runtime_error when none can be made there).
    /// Throws std::logic_error for an achievement without an id, one defined twice or negative steps.
    LocalGamesService(const std::filesystem::path& storePath, Options options);

    std::string PlatformName() const override { return kPlatformName; }
    void Authenticate(Completion done) override;
    bool IsAuthenticated() const override { return signedIn_; }
    void ReportProgress(const std::string& achievementId, double percent, Completion done) override;
    void IncrementAchievement(const std::string& achievementId, int steps, Completion done) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, Completion done) override;
    /// Hands the screen to the presenter; without one it is only logged.
    void ShowUI(Screen screen) override;
    std::vector<AchievementState> LoadAchievements() const override;
    std::vector<Score> LoadScores(const std::string& leaderboardId) const override;
    void Update() override;

    /// Signs the local user out (the player's choice in the service's own settings).
    void SignOut() { signedIn_ = false; }
    /// Draws the service's screens; replaces the one before. Null removes it.
    void SetScreenPresenter(std::function<void(Screen)> presenter) { presenter_ = std::move(presenter); }
    /// The screens asked for, in order.
    const std::vector<Screen>& ScreensShown() const { return screensShown_; }
    /// The ids this service unlocked since it was made, in the order they were unlocked.
    const std::vector<std::string>& UnlockedThisSession() const { return unlockedThisSession_; }
    const std::filesystem::path& StorePath() const { return store_->Path(); }

  private:
    const Definition* Find(const std::string& achievementId) const;
    // Queues done(result) for the next pump.
    void Answer(Completion done, bool result);
    // Whether a report may go out now; logs why not, once per reason.
    bool CanReport(const char* what);
    void Unlock(const Definition& definition);
    int StoredSteps(const std::string& id) const;
    bool StoredUnlocked(const std::string& id) const;
    std::vector<Score> StoredScores(const std::string& leaderboardId) const;

    std::unique_ptr<KeyValueStore> store_;
    Options options_;
    bool signedIn_ = false;
    std::vector<std::function<void()>> queue_;
    std::function<void(Screen)> presenter_;
    std::vector<Screen> screensShown_;
    std::vector<std::string> unlockedThisSession_;
    std::set<std::string> loggedOnce_;
};

}  // namespace platform
