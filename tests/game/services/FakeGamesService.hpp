/*
 * Stands in for the games service so that tests decide when and how a request is answered.
 * Requests that take a completion are noted in calls and handed to Reply, which runs the
 * completion at once in sync mode or else parks it in waiting. Update and Flush both deliver what
 * is parked.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/GamesService.hpp"

// A games service that records every request and answers at once (sync) or when told (Flush).
class FakeGamesService : public platform::GamesService {
  public:
    struct Call {
        std::string what;
        std::string id;
        // Holds the percent, the steps or the score, depending on the request.
        double amount = 0;
    };

    bool signedIn = false;
    bool sync = false;
    // Read when a completion is run, not when the request is made, so a test can change it in
    // between.
    bool answer = true;
    std::vector<Call> calls;
    std::vector<Completion> waiting;
    std::vector<Screen> screens;

    std::string PlatformName() const override { return "Fake"; }
    void Authenticate(Completion done) override {
        calls.push_back({"authenticate", "", 0});
        Reply(std::move(done));
    }
    bool IsAuthenticated() const override { return signedIn; }
    void ReportProgress(const std::string& id, double percent, Completion done) override {
        calls.push_back({"progress", id, percent});
        Reply(std::move(done));
    }
    void IncrementAchievement(const std::string& id, int steps, Completion done) override {
        calls.push_back({"increment", id, static_cast<double>(steps)});
        Reply(std::move(done));
    }
    void ReportScore(std::int64_t score, const std::string& board, Completion done) override {
        scores.push_back(score);
        calls.push_back({"score", board, static_cast<double>(score)});
        Reply(std::move(done));
    }
    void ShowUI(Screen screen) override { screens.push_back(screen); }
    std::vector<AchievementState> LoadAchievements() const override { return {}; }
    std::vector<Score> LoadScores(const std::string&) const override { return {}; }
    void Update() override { Flush(); }

    void Flush() {
        // The list is emptied before the callbacks run, so a request made inside one is parked for
        // the next Flush instead of growing the vector being walked.
        for (Completion& done : std::exchange(waiting, {})) {
            done(answer);
        }
    }

    std::vector<std::int64_t> scores;

  private:
    void Reply(Completion done) {
        if (sync) {
            done(answer);
        } else {
            waiting.push_back(std::move(done));
        }
    }
};
