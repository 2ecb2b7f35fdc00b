#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/AdMediation.hpp"

namespace platform {

/// The sandbox ad service on this machine. A fetch finds an ad at the next pump (unless offline, not
/// started or the tag is one the sandbox has no ad for); a shown ad plays full screen for adSeconds of
/// real time with a skip control (Skip, or the back key), then closes:
///   played to the end: "show", "audio_starting", ..., "audio_finished", ["incentivized_result_complete"],
///   "hide" skipped:           "show", "audio_starting", ..., "audio_finished",
///   ["incentivized_result_incomplete"], "hide" failing:           "failed" (an ad that is not ready, or when
///   failShows is set)
/// The bracketed state is the rewarded format's only. The game draws the playing ad (CurrentAd).
class LocalAdMediation : public AdMediation {
  public:
    struct Options {
        /// How long an ad plays, real seconds.
        float adSeconds = 5.0f;
        /// Placements the sandbox never has an ad for.
        std::set<std::string> noFill;
        /// Every show fails to play ("failed").
        bool failShows = false;
        /// Whether the machine is online now; online when not given.
        std::function<bool()> online;
    };

    /// The ad on the screen.
    struct PlayingAd {
        Format format;
        std::string tag;
        float elapsed = 0.0f;
        float duration = 0.0f;
    };

    LocalAdMediation() : LocalAdMediation(Options{}) {}
    explicit LocalAdMediation(Options options) : options_(std::move(options)) {}

    void Start(const std::string& publisherId) override;
    bool IsStarted() const override { return started_; }
    void SetDisplayListener(Format format, DisplayListener listener) override;
    void Fetch(Format format, const std::string& tag) override;
    bool IsAvailable(Format format, const std::string& tag) const override;
    void Show(Format format, const std::string& tag) override;
    bool OnBackPressed() override;
    void ShowTestSuite() override;
    void Update(float realDt) override;

    /// The skip control: closes the playing ad early (a rewarded one then earns nothing).
    void Skip();
    /// The ad being shown, if any.
    const std::optional<PlayingAd>& CurrentAd() const { return playing_; }
    /// Times Start was called.
    int startCount() const { return startCount_; }
    const std::string& publisherId() const { return publisherId_; }
    /// Every fetch asked for, in order, as (format, tag).
    const std::vector<std::pair<Format, std::string>>& fetches() const { return fetches_; }
    /// Every show asked for, in order.
    const std::vector<std::pair<Format, std::string>>& shows() const { return shows_; }
    int testSuiteOpenings() const { return testSuiteOpenings_; }
    int backPresses() const { return backPresses_; }

  private:
    using Placement = std::pair<Format, std::string>;
    bool Online() const { return !options_.online || options_.online(); }
    // Queues a state for the next pump.
    void Report(Format format, std::string state, std::string tag);
    void Close(bool complete);

    Options options_;
    bool started_ = false;
    int startCount_ = 0;
    std::string publisherId_;
    std::array<DisplayListener, 3> listeners_;
    std::set<Placement> ready_;
    std::vector<Placement> fetching_;
    std::deque<std::pair<Format, std::pair<std::string, std::string>>> states_;
    std::optional<PlayingAd> playing_;
    std::vector<Placement> fetches_;
    std::vector<Placement> shows_;
    int testSuiteOpenings_ = 0;
    int backPresses_ = 0;
};

}  // namespace platform
