// How a session ends other than by running out of time: a stop signal, a frame that throws, and what the
// report says about the frames' wall-clock times.
#include "app/GameApp.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/SceneSystem.hpp"
#include "platform/engine/Time.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/Json.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

class SessionEndTest : public ::testing::Test {
  protected:
    app::AppOptions Options(double seconds) const {
        app::AppOptions options;
        options.headless = true;
        options.seconds = seconds;
        options.seed = 3;
        options.dataDir = folder / "data";
        options.report = folder / "report.json";
        return options;
    }

    platform::Json Report() const {
        std::ifstream in(folder / "report.json");
        EXPECT_TRUE(in) << "no report was written";
        return in ? platform::Json::parse(in) : platform::Json();
    }

    static bool HandlerIsDefault(int signal) {
        struct sigaction current {};
        sigaction(signal, nullptr, &current);
        return current.sa_handler == SIG_DFL;
    }

    platform::testing::TempFolder temp;
    const fs::path folder = temp.Path();
};

// Raises a signal in the middle of a given frame, as a terminal or a service manager would.
class SignalAtFrame : public platform::SceneSystem {
  public:
    SignalAtFrame(int signal, long long frame) : signal_(signal), frame_(frame) {}
    void Animate(platform::Scene&, float, float) override {
        if (platform::Time::frameCount() == frame_) {
            std::raise(signal_);
        }
    }

  private:
    int signal_;
    long long frame_;
};

class StopSignalTest : public SessionEndTest, public ::testing::WithParamInterface<int> {};

TEST_P(StopSignalTest, EndsTheSessionAsClosingTheWindowDoes) {
    const int signal = GetParam();
    ASSERT_TRUE(HandlerIsDefault(signal));
    platform::ScopedLogCapture log;
    app::GameApp game(Options(600));
    game.StartUp();
    const long long frame = platform::Time::frameCount() + 30;
    platform::SceneManager::AddSystem(std::make_unique<SignalAtFrame>(signal, frame));

    EXPECT_EQ(game.Play(), 0) << log.Joined();
    EXPECT_TRUE(log.Contains(signal == SIGINT ? "stopped by SIGINT" : "stopped by SIGTERM")) << log.Joined();
    EXPECT_FALSE(platform::PlayerPrefs::IsOpen());
    // The frame that saw the signal finishes; no further frame runs.
    EXPECT_EQ(Report().at("frames").get<long long>(), frame);
    // The process's own handling is back for whatever runs next.
    EXPECT_TRUE(HandlerIsDefault(signal));
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest, ::testing::Values(SIGINT, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return std::string(param.param == SIGINT ? "SIGINT" : "SIGTERM");
                         });

// A fault in game code that nothing can go on from.
class ThrowsInUpdate : public platform::Component {
  public:
    void Update() override {
        if (++frames == 3) {
            throw std::runtime_error("the gear table is empty");
        }
    }
    int frames = 0;
};

TEST_F(SessionEndTest, AFrameThatThrowsIsLoggedClosesTheStoresAndExitsNonZero) {
    platform::ScopedLogCapture log;
    app::GameApp game(Options(600));
    game.StartUp();
    platform::SceneManager::GetActiveScene().CreateGameObject("Faulty")->AddComponent<ThrowsInUpdate>();

    ::testing::internal::CaptureStderr();
    const int code = game.Play();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(code, 0);
    EXPECT_NE(err.find("gorvane: the gear table is empty"), std::string::npos) << err;
    EXPECT_TRUE(log.Contains("the gear table is empty")) << log.Joined();
    EXPECT_FALSE(platform::PlayerPrefs::IsOpen());
    EXPECT_FALSE(fs::exists(folder / "report.json")) << "a session that failed must not look finished";
    EXPECT_TRUE(HandlerIsDefault(SIGTERM));

    // The data folder is left fit for the next start.
    platform::ScopedLogCapture next;
    EXPECT_EQ(app::GameApp(Options(0.5)).Run(), 0) << next.Joined();
}

TEST_F(SessionEndTest, HeadlessReportsCarryNoWallClockFigures) {
    platform::ScopedLogCapture log;
    ASSERT_EQ(app::GameApp(Options(1)).Run(), 0) << log.Joined();
    const platform::Json report = Report();
    ASSERT_TRUE(report.contains("frameMs")) << report.dump();
    EXPECT_TRUE(report.at("frameMs").is_null()) << report.dump();
}

TEST_F(SessionEndTest, WindowReportsGiveTheMedianAndTheSlowFramesOfTheLoop) {
    // SDL's display-less drivers run the window loop on any machine.
    ASSERT_EQ(setenv("SDL_VIDEODRIVER", "dummy", 1), 0);
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
    app::AppOptions options = Options(1.5);
    options.headless = false;
    platform::ScopedLogCapture log;
    const int code = app::GameApp(options).Run();
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(code, 0) << log.Joined();
    ASSERT_FALSE(log.Contains("no window could be opened")) << log.Joined();

    const platform::Json report = Report();
    const platform::Json& frameMs = report.at("frameMs");
    ASSERT_TRUE(frameMs.is_object()) << report.dump();
    const double median = frameMs.at("median").get<double>();
    const double p95 = frameMs.at("p95").get<double>();
    EXPECT_GT(median, 0.0) << report.dump();
    EXPECT_LE(median, p95) << report.dump();
}

}  // namespace
