/*
 * Exercises a games service that keeps achievements and scores on disk and answers requests
 * through callbacks. A report takes effect inside the call, but its answer waits for Update, or
 * for the frame system during a scene tick, so the tests pump before they look at an Answer.
 * Reports succeed only once a sign-in has been pumped while the service is online. A restart is
 * played by destroying one service and building another on the same path in the fixture's folder.
 */
#include "platform/services/LocalGamesService.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/services/GamesServiceFrameSystem.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "tests/support/TempFolder.hpp"

namespace platform::testing {
namespace {

using Screen = GamesService::Screen;

// The last number is the step total. Zero marks an achievement that is unlocked in one go and
// refuses steps, 5 is small enough for a test to pass, and 10000 stays out of reach.
LocalGamesService::Options TestOptions() {
    LocalGamesService::Options options;
    options.achievements = {{"titanic", "Titanic", 0}, {"bbq", "BBQ", 5}, {"climber", "Climber", 10000}};
    options.leaderboards = {"best"};
    return options;
}

// One answer, recorded once it arrives.
struct Answer {
    // Stays empty until the callback runs, which keeps "not answered yet" apart from an answer of
    // false.
    std::optional<bool> value;
    int calls = 0;
    // The callback holds this, so the Answer must stay in place and outlive the Update that
    // delivers to it.
    GamesService::Completion Take() {
        return [this](bool ok) {
            value = ok;
            ++calls;
        };
    }
};

// GoogleTest builds a new fixture for each test, so a test starts with its own folder and no
// stored progress.
class LocalGamesServiceTest : public ::testing::Test {
  protected:
    std::filesystem::path StorePath() const { return folder / LocalGamesService::kFileName; }

    // Two calls within one test open the same store file, so the second service sees what the
    // first one kept.
    std::unique_ptr<LocalGamesService> Make(LocalGamesService::Options options = TestOptions()) {
        return std::make_unique<LocalGamesService>(StorePath(), std::move(options));
    }

    // A service that has signed in.
    std::unique_ptr<LocalGamesService> SignedIn(LocalGamesService::Options options = TestOptions()) {
        // Sign-in completes at Update; without that call the service would be returned still
        // signed out. The null callback is accepted because nobody waits for this answer.
        auto service = Make(std::move(options));
        service->Authenticate(nullptr);
        service->Update();
        EXPECT_TRUE(service->IsAuthenticated());
        return service;
    }

    // The result refers into the vector passed in. Callers that pass a temporary must read the
    // field within the same expression, because the vector is gone after it.
    static const GamesService::AchievementState& State(const std::vector<GamesService::AchievementState>& all,
                                                       const std::string& id) {
        for (const auto& state : all) {
            if (state.id == id) {
                return state;
            }
        }
        // Throwing fails the test with the missing id in the message, where there is no element to
        // return a reference to.
        throw std::logic_error("no state for " + id);
    }

    TempFolder folder;
};

TEST_F(LocalGamesServiceTest, SignInAnswersAtThePumpNotInsideTheCall) {
    auto service = Make();
    Answer answer;
    service->Authenticate(answer.Take());
    EXPECT_FALSE(answer.value.has_value());
    EXPECT_FALSE(service->IsAuthenticated());
    service->Update();
    EXPECT_EQ(answer.value, true);
    EXPECT_TRUE(service->IsAuthenticated());
    EXPECT_EQ(answer.calls, 1);
    // A request has to leave the queue once it is answered, or this second pump would call back
    // again.
    service->Update();
    EXPECT_EQ(answer.calls, 1) << "one answer per request";
}

TEST_F(LocalGamesServiceTest, ARefusingServiceStaysSignedOutAndDropsReports) {
    LocalGamesService::Options options = TestOptions();
    options.refuseSignIn = true;
    auto service = Make(options);
    Answer signIn, unlock, steps, score;
    // All four requests are queued before the single pump, so the reports are made while sign-in
    // is still undecided and are refused as well.
    service->Authenticate(signIn.Take());
    service->ReportProgress("titanic", 100.0, unlock.Take());
    service->IncrementAchievement("bbq", 1, steps.Take());
    service->ReportScore(500, "best", score.Take());
    service->Update();
    EXPECT_EQ(signIn.value, false);
    EXPECT_EQ(unlock.value, false);
    EXPECT_EQ(steps.value, false);
    EXPECT_EQ(score.value, false);
    EXPECT_FALSE(service->IsAuthenticated());
    EXPECT_TRUE(service->LoadAchievements().empty());

    // Nothing was kept for a later sign-in either.
    service.reset();
    // These options do not refuse sign-in. The new service has to be signed in to be inspected,
    // since a signed-out one lists no achievements and State would throw.
    auto again = SignedIn();
    EXPECT_FALSE(State(again->LoadAchievements(), "titanic").unlocked);
    EXPECT_EQ(State(again->LoadAchievements(), "bbq").currentSteps, 0);
    EXPECT_TRUE(again->LoadScores("best").empty());
}

TEST_F(LocalGamesServiceTest, OfflineReportsFailAndChangeNothing) {
    bool online = true;
    LocalGamesService::Options options = TestOptions();
    // Captured by reference, so the copy of the options inside the service follows the local flag:
    // sign-in happens online and the reports offline.
    options.online = [&online] { return online; };
    auto service = SignedIn(options);
    online = false;
    Answer unlock, score;
    service->ReportProgress("titanic", 100.0, unlock.Take());
    service->ReportScore(7, "best", score.Take());
    service->Update();
    EXPECT_EQ(unlock.value, false);
    EXPECT_EQ(score.value, false);
    // Achievements can still be listed while offline; it is the reports that are refused.
    EXPECT_FALSE(State(service->LoadAchievements(), "titanic").unlocked);
    EXPECT_TRUE(service->LoadScores("best").empty());
}

TEST_F(LocalGamesServiceTest, StepsUnlockAtTheirTotalAndEverythingSurvivesARestart) {
    {
        auto service = SignedIn();
        Answer a, b, c, d;
        service->IncrementAchievement("bbq", 3, a.Take());
        service->IncrementAchievement("climber", 24, b.Take());
        service->IncrementAchievement("climber", 0, c.Take());
        service->ReportProgress("titanic", 100.0, d.Take());
        service->Update();
        EXPECT_EQ(a.value, true);
        EXPECT_EQ(c.value, true) << "no steps is still a good report";
        // Only titanic reached its goal: bbq stands at 3 of 5 steps and climber at 24 of 10000.
        EXPECT_EQ(service->UnlockedThisSession(), std::vector<std::string>{"titanic"});
    }
    // The first service was destroyed at the end of the block, so these values can come only from
    // the file.
    auto service = SignedIn();
    auto states = service->LoadAchievements();
    EXPECT_TRUE(State(states, "titanic").unlocked);
    EXPECT_EQ(State(states, "bbq").currentSteps, 3);
    EXPECT_FALSE(State(states, "bbq").unlocked);
    EXPECT_EQ(State(states, "climber").currentSteps, 24);
    EXPECT_TRUE(service->UnlockedThisSession().empty()) << "a new session has unlocked nothing yet";

    // Past the total: unlocked, steps stop at the total, and a further step changes nothing.
    service->IncrementAchievement("bbq", 4, nullptr);
    service->IncrementAchievement("bbq", 1, nullptr);
    service->Update();
    states = service->LoadAchievements();
    EXPECT_TRUE(State(states, "bbq").unlocked);
    // The 3 steps read from disk plus 4 make 7, which is cut to 5, and the extra step leaves it at
    // 5.
    EXPECT_EQ(State(states, "bbq").currentSteps, 5);
    // A single entry shows that the step past the total did not count as another unlock.
    EXPECT_EQ(service->UnlockedThisSession(), std::vector<std::string>{"bbq"});
}

TEST_F(LocalGamesServiceTest, TheLeaderboardKeepsTheBestScoresBestFirstAcrossARestart) {
    {
        auto service = SignedIn();
        for (std::int64_t score : {120, 5, 9000, 120, 0, 33, 1, 2, 3, 4, 6, 7}) {
            // No Update runs before the service is destroyed, so keeping a score must not depend
            // on the pump.
            service->ReportScore(score, "best", nullptr);
        }
    }
    auto service = SignedIn();
    const auto scores = service->LoadScores("best");
    ASSERT_EQ(scores.size(), LocalGamesService::kScoresKept);
    std::vector<std::int64_t> values;
    for (const auto& score : scores) {
        values.push_back(score.value);
        EXPECT_EQ(score.player, "You");
    }
    // Of twelve scores the best ten stay, so 1 and 0 drop out. The two reports of 120 are both
    // kept, since equal scores are not merged.
    EXPECT_EQ(values, (std::vector<std::int64_t>{9000, 120, 120, 33, 7, 6, 5, 4, 3, 2}));
}

TEST_F(LocalGamesServiceTest, UnknownIdsAndWrongKindsAnswerFailure) {
    auto service = SignedIn();
    // Wrapping the reports as functions lets one loop run the same check on calls with different
    // parameters. All cases share one service, so the checks after the loop cover everything they
    // did to it.
    struct Case {
        const char* name;
        std::function<void(GamesService&, GamesService::Completion)> report;
    };
    const std::vector<Case> cases = {
        {"unknown achievement", [](GamesService& s, auto done) { s.ReportProgress("nope", 100.0, done); }},
        {"steps of a one-go achievement",
         [](GamesService& s, auto done) { s.IncrementAchievement("titanic", 1, done); }},
        {"negative steps", [](GamesService& s, auto done) { s.IncrementAchievement("bbq", -2, done); }},
        {"unknown leaderboard", [](GamesService& s, auto done) { s.ReportScore(1, "other", done); }},
        {"empty leaderboard id", [](GamesService& s, auto done) { s.ReportScore(1, "", done); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answer answer;
        c.report(*service, answer.Take());
        service->Update();
        EXPECT_EQ(answer.value, false);
    }
    // A false answer alone would not prove that the state was left alone; the -2 steps in
    // particular must not have moved the count.
    EXPECT_EQ(State(service->LoadAchievements(), "bbq").currentSteps, 0);
    EXPECT_FALSE(State(service->LoadAchievements(), "titanic").unlocked);
}

TEST_F(LocalGamesServiceTest, ADamagedLeaderboardReadsAsEmptyAndStartsAgain) {
    {
        KeyValueStore store(StorePath());
        // The outer list is never closed, so the text does not parse, and its well-formed first
        // entry of 12 is not salvaged. The block closes this store before the service opens the
        // same file.
        store.SetString("scores/best", "[[12, \"You\"], \"garbage\"");
    }
    auto service = SignedIn();
    EXPECT_TRUE(service->LoadScores("best").empty());
    service->ReportScore(40, "best", nullptr);
    // Read without an Update in between, because the score is in place as soon as ReportScore
    // returns.
    ASSERT_EQ(service->LoadScores("best").size(), 1u);
    EXPECT_EQ(service->LoadScores("best")[0].value, 40);
}

TEST_F(LocalGamesServiceTest, ScreensGoToThePresenter) {
    auto service = SignedIn();
    service->ShowUI(Screen::Leaderboard);  // no presenter yet: only noted
    std::vector<Screen> drawn;
    service->SetScreenPresenter([&drawn](Screen screen) { drawn.push_back(screen); });
    service->ShowUI(Screen::Achievements);
    EXPECT_EQ(drawn, std::vector<Screen>{Screen::Achievements});
    // Both calls are on record, but the screen shown before a presenter was set is not replayed to
    // it.
    EXPECT_EQ(service->ScreensShown(), (std::vector<Screen>{Screen::Leaderboard, Screen::Achievements}));
}

TEST_F(LocalGamesServiceTest, TheFramePumpDeliversAnswersInTheNextFrame) {
    // The active service is shared by the whole process, so the state is reset before and after to
    // keep this test apart from others.
    ResetProcessState();
    std::vector<std::string> journal;
    Scene scene("Games");
    // Activate takes over the service and hands back a reference, which must not be used after
    // Shutdown.
    GamesService& service = GamesService::Activate(Make());
    EXPECT_NE(SceneManager::GetSystem<GamesServiceFrameSystem>(), nullptr);
    service.Authenticate([&journal](bool ok) { journal.push_back(ok ? "signed in" : "refused"); });
    EXPECT_TRUE(journal.empty());
    // The test never calls Update itself, so the answer can arrive only through the frame system.
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(journal, std::vector<std::string>{"signed in"});
    GamesService::Shutdown();
    EXPECT_EQ(GamesService::Active(), nullptr);
    scene.Tick(1.0f / 60.0f);  // the pump with none active does nothing
    ResetProcessState();
}

}  // namespace
}  // namespace platform::testing
