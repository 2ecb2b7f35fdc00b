// The tour of the screens: a picture of each screen a fresh start reaches, named after it and taken in
// order; a screen that never comes is named and fails the tour without holding it up; a screen that
// needs luck is a note.
#include "app/CommandLine.hpp"
#include "app/GameApp.hpp"
#include "app/GameHarness.hpp"
#include "app/PlatformRuntime.hpp"
#include "app/Tour.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/Camera.hpp"
#include "platform/text/Json.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct TourResult {
    int code = 0;
    std::string err;
    // The pictures in the order the tour took them, and the frame of each.
    std::vector<std::string> taken;
    std::vector<std::string> takenAt;
    long long frames = 0;
};

class TourTest : public ::testing::Test {
  protected:
    app::AppOptions Options(const std::string& name) const {
        app::AppOptions options;
        options.headless = true;
        options.tour = true;
        options.seed = 5;
        options.dataDir = temp / (name + "-data");
        options.screenshotDir = temp / (name + "-pictures");
        return options;
    }

    // Runs a tour to its end; `stops` replaces the screens' table when given.
    static TourResult RunTour(const app::AppOptions& options,
                              std::optional<std::vector<app::Tour::Stop>> stops = std::nullopt) {
        Art::SpriteLibrary::StartPainting(app::GameHarness::ArtCacheFolder());
        platform::ScopedLogCapture log;
        app::GameApp game(options);
        game.StartUp();
        if (stops) {
            app::Tour* tour = app::PlatformRuntime::tour();
            EXPECT_NE(tour, nullptr);
            if (tour != nullptr) {
                tour->SetStops(*stops);
            }
        }
        TourResult result;
        ::testing::internal::CaptureStderr();
        result.code = game.Play();
        result.err = ::testing::internal::GetCapturedStderr();
        result.frames = platform::Time::frameCount();
        const std::string mark = "tour: ";
        for (const auto& line : log.Lines()) {
            const std::size_t png = line.text.find(".png at frame ");
            if (line.text.starts_with(mark) && png != std::string::npos) {
                result.taken.push_back(line.text.substr(mark.size(), png + 4 - mark.size()));
                result.takenAt.push_back(line.text.substr(mark.size()));
            }
        }
        return result;
    }

    static std::set<std::string> FilesIn(const fs::path& folder) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    static std::string Bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static app::Tour::Stop NeverShows(std::string name, float limit) {
        return {.name = std::move(name),
                .approach = [](app::Tour& hands) { hands.Wait(0.1f); },
                .showing = [] { return false; },
                .limitSeconds = limit};
    }

    platform::testing::TempFolder temp;
};

TEST_F(TourTest, AFreshStartGetsOnePictureOfEachScreenInOrderTakenAtTheSameFramesForTheSameSeed) {
    const app::AppOptions options = Options("first");
    const TourResult result = RunTour(options);
    ASSERT_EQ(result.code, 0) << result.err;

    const std::vector<app::Tour::Stop> stops = app::Tour::ScreenStops();
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const std::string picture = app::Tour::PictureName(stops[i].name);
        const bool skipped = result.err.find("\"" + stops[i].name + "\" did not come") != std::string::npos;
        if (stops[i].chance.empty()) {
            EXPECT_FALSE(skipped) << result.err;
        }
        if (!skipped) {
            expected.push_back(picture);
        }
    }
    EXPECT_EQ(result.taken, expected) << result.err;
    // Only the tour's own pictures: no picture a second, nothing left half-written.
    EXPECT_EQ(FilesIn(*options.screenshotDir), std::set<std::string>(expected.begin(), expected.end()));
    for (const std::string& picture : expected) {
        const std::string bytes = Bytes(*options.screenshotDir / picture);
        EXPECT_GT(bytes.size(), 1000u) << picture;
        EXPECT_TRUE(bytes.starts_with("\x89PNG\r\n\x1a\n")) << picture;
    }
    // The tour quit by itself once done: far short of the frames it may take.
    EXPECT_LT(result.frames, 60LL * 300);

    // The same seed walks the same way: each picture at the same frame of the run.
    const TourResult second = RunTour(Options("second"));
    EXPECT_EQ(second.code, 0) << second.err;
    EXPECT_EQ(second.takenAt, result.takenAt);
}

// Before the first run the hands open every panel and sub-panel of the home screen by taps and close it
// again with the back key, which at home asks whether to quit; then they pause the run and resume it.
TEST_F(TourTest, TheHandsOpenAndCloseEveryHomePanelThenPauseAndResumeTheRun) {
    app::AppOptions options = Options("panels");
    options.report = temp / "panels-report.json";
    std::vector<app::Tour::Stop> stops;
    for (const app::Tour::Stop& stop : app::Tour::ScreenStops()) {
        stops.push_back(stop);
        if (stop.name == "pause") {
            break;
        }
    }
    stops.push_back(
        {.name = "resumed",
         .approach =
             [](app::Tour& hands) {
                 const auto* controller = EnvironmentController::GetInstance();
                 const auto* menu = controller->mainMenu->GetComponent<MainMenuManager>();
                 const auto corners =
                     menu->pauseBackButton->GetComponent<platform::RectTransform>()->GetWorldCorners();
                 const platform::Vector3 at =
                     controller->uiCamera->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
                 if (menu->PausePanel->activeInHierarchy() && !menu->disableInput) {
                     hands.TapScreen({at.x, at.y});
                 } else {
                     hands.Wait(0.1f);
                 }
             },
         .showing =
             [] {
                 const auto* menu =
                     EnvironmentController::GetInstance()->mainMenu->GetComponent<MainMenuManager>();
                 return Game::inGame && Game::canPause && !menu->PausePanel->activeInHierarchy() &&
                        !menu->overlayActive && platform::Time::timeScale() == 1.0f;
             },
         .limitSeconds = 10.0f});

    const TourResult result = RunTour(options, stops);
    ASSERT_EQ(result.code, 0) << result.err;
    const std::vector<std::string> screens = {"door",
                                              "home",
                                              "dressed",
                                              "exit-dialog",
                                              "missions",
                                              "extras",
                                              "settings",
                                              "settings-graphics",
                                              "settings-battery",
                                              "credits",
                                              "achievements",
                                              "leaderboard",
                                              "store",
                                              "upgrades",
                                              "clothes-store-eyes",
                                              "clothes-store-head",
                                              "clothes-store-mouth",
                                              "clothes-store-chest",
                                              "clothes-store-pawl",
                                              "more-acorns",
                                              "free-acorns",
                                              "wardrobe-head",
                                              "wardrobe-mouth",
                                              "wardrobe-chest",
                                              "wardrobe-paws",
                                              "wardrobe-eyes",
                                              "colour-picker",
                                              "gifts",
                                              "gift-prize",
                                              "run",
                                              "pause",
                                              "resumed"};
    std::vector<std::string> pictures;
    for (const std::string& screen : screens) {
        pictures.push_back(screen + ".png");
    }
    EXPECT_EQ(result.taken, pictures) << result.err;
    std::ifstream in(*options.report);
    const platform::Json report = platform::Json::parse(in);
    EXPECT_EQ(report.at("screensVisited").get<std::vector<std::string>>(), screens);
}

TEST(TourCommandLineTest, TheTourTakesItsPicturesFolderFromScreenshot) {
    std::string out;
    std::string err;
    const auto parsed =
        app::ParseCommandLine({"gorvane", "--headless", "--tour", "--screenshot", "pictures"}, out, err);
    ASSERT_TRUE(parsed.options) << err;
    EXPECT_TRUE(parsed.options->tour);
    EXPECT_EQ(parsed.options->screenshotDir, fs::path("pictures"));
    EXPECT_FALSE(parsed.options->seconds) << "a tour runs until it is done";
}

TEST_F(TourTest, AScreenThatNeverShowsIsNamedAndFailsTheTourWhichGoesOn) {
    app::AppOptions options = Options("broken");
    // A tour that could not end itself would stop here, far later than a working one.
    options.seconds = 120;
    const app::Tour::Stop home = app::Tour::ScreenStops().at(1);
    ASSERT_EQ(home.name, "home");

    const TourResult result = RunTour(options, std::vector{NeverShows("broken-screen", 1.0f), home});
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.err.find("gorvane: tour: \"broken-screen\" did not show within 1 s"), std::string::npos)
        << result.err;
    EXPECT_EQ(result.taken, std::vector<std::string>{"home.png"}) << result.err;
    EXPECT_TRUE(fs::exists(*options.screenshotDir / "home.png"));
    EXPECT_LT(result.frames, 60LL * 60) << "the tour did not end by itself";
}

TEST_F(TourTest, AScreenThatNeedsLuckIsANoteWhenItsMomentPassesOrItsTimeRunsOut) {
    app::AppOptions options = Options("luck");
    options.seconds = 120;
    app::Tour::Stop passed = NeverShows("gone-by", 30.0f);
    passed.chance = "it needs a lucky run";
    passed.passed = [] { return true; };
    app::Tour::Stop late = NeverShows("too-late", 0.5f);
    late.chance = "it needs a lucky run";
    const app::Tour::Stop home = app::Tour::ScreenStops().at(1);

    const TourResult result = RunTour(options, std::vector{passed, late, home});
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_NE(result.err.find("\"gone-by\" did not come this time (it needs a lucky run); skipped"),
              std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("\"too-late\" did not come within 0.5 s (it needs a lucky run); skipped"),
              std::string::npos)
        << result.err;
    EXPECT_EQ(result.taken, std::vector<std::string>{"home.png"});
}

TEST_F(TourTest, FramesThatStopBeforeTheTourEndsNameTheScreensNotReached) {
    app::AppOptions options = Options("short");
    options.seconds = 0.5;
    const TourResult result = RunTour(options);
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.err.find("\"door\" was not reached"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("\"game-over\" was not reached"), std::string::npos) << result.err;
    EXPECT_TRUE(FilesIn(*options.screenshotDir).empty());
}

}  // namespace
