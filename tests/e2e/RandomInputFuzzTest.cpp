// Seeded random hands on the whole game: taps, holds and swipes on and off the screen, back presses and
// bursts of many presses in one frame, for minutes of game time. An exception out of a frame or a line the
// game logs at error level fails the seed; the sanitizer build adds its own reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameHarness.hpp"
#include "game/core/Game.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/input/Device.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputScript.hpp"
#include "platform/input/InputScriptPlayer.hpp"
#include "platform/input/KeyCode.hpp"

namespace {

using Gesture = platform::InputScript::Gesture;
using platform::Vector2;

constexpr float kWidth = 540.0f;
constexpr float kHeight = 960.0f;
constexpr int kFramesPerSecond = 60;

// Every error-level line while it lives; the rest is dropped so a long session stays quiet.
class ErrorWatch {
  public:
    ErrorWatch() {
        previous_ = platform::Log::SetSink([this](platform::LogLevel level, std::string_view text) {
            if (level == platform::LogLevel::Error) {
                errors_.emplace_back(text);
            }
        });
    }
    ~ErrorWatch() { platform::Log::SetSink(previous_); }
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;

    const std::vector<std::string>& errors() const { return errors_; }

  private:
    std::vector<std::string> errors_;
    platform::Log::Sink previous_;
};

// The random hands: one finger played as a script, and raw bursts of other fingers, mouse buttons and
// the back key sent straight to the input layer.
class RandomHands {
  public:
    // The bursts draw from a stream of their own, so a seed's script does not depend on the session's
    // length.
    explicit RandomHands(std::uint64_t seed) : scriptRng_(seed), burstRng_(~seed) {}

    // Single-finger gestures and back presses over the whole session, in time order.
    platform::InputScript Script(double seconds) {
        rng_ = &scriptRng_;
        std::vector<Gesture> gestures;
        double t = 0.05;
        while (t < seconds) {
            Gesture g;
            g.time = t;
            g.from = Point();
            const double kind = Uniform(0.0, 1.0);
            if (kind < 0.45) {
                g.kind = Gesture::Kind::Tap;
            } else if (kind < 0.6) {
                g.kind = Gesture::Kind::Hold;
                g.duration = Uniform(0.02, 1.5);
            } else if (kind < 0.85) {
                g.kind = Gesture::Kind::Swipe;
                g.to = Point();
                g.duration = Uniform(0.0, 0.6);
            } else {
                g.kind = Gesture::Kind::Back;
            }
            gestures.push_back(g);
            // Mostly quick hands, now and then a rest long enough for the game to move on by itself.
            const double gap = Uniform(0.0, 1.0) < 0.08 ? Uniform(2.0, 8.0) : Uniform(0.0, 0.7);
            t = g.EndTime() + gap;
        }
        return platform::InputScript(std::move(gestures));
    }

    // Now and then a frame receives a burst: several fingers at once, presses and releases in the same
    // frame, the other mouse buttons, back pressed repeatedly, or the focus lost.
    void MaybeBurst() {
        rng_ = &burstRng_;
        if (Uniform(0.0, 1.0) >= 1.0 / 90.0) {
            ReleaseSomeFingers();
            return;
        }
        const int events = Int(2, 16);
        for (int i = 0; i < events; ++i) {
            const platform::Input::PointerId finger = Int(1, 10);
            switch (Int(0, 7)) {
                case 0:
                case 1:
                    platform::Input::InjectTouchDown(finger, Point());
                    down_.push_back(finger);
                    break;
                case 2:
                    platform::Input::InjectTouchMove(finger, Point());
                    break;
                case 3:
                    platform::Input::InjectTouchUp(finger, Point());
                    std::erase(down_, finger);
                    break;
                case 4:
                    platform::Input::InjectTouchCancel(finger);
                    std::erase(down_, finger);
                    break;
                case 5: {
                    const int button = Int(1, 2);
                    const Vector2 at = Point();
                    platform::Input::InjectMouseDown(button, at);
                    platform::Input::InjectMouseUp(button, at);
                    break;
                }
                case 6:
                    platform::Input::InjectKeyDown(platform::KeyCode::Escape);
                    platform::Input::InjectKeyUp(platform::KeyCode::Escape);
                    break;
                default:
                    if (Uniform(0.0, 1.0) < 0.2) {
                        platform::Input::InjectCancelAll();
                        down_.clear();
                    }
                    break;
            }
        }
    }

    void ReleaseAll() {
        rng_ = &burstRng_;
        for (const platform::Input::PointerId finger : down_) {
            platform::Input::InjectTouchUp(finger, Point());
        }
        down_.clear();
    }

  private:
    // A finger left down by a burst is lifted after a while, as a hand would.
    void ReleaseSomeFingers() {
        if (!down_.empty() && Uniform(0.0, 1.0) < 0.05) {
            const platform::Input::PointerId finger = down_.front();
            down_.erase(down_.begin());
            platform::Input::InjectTouchUp(finger, Point());
        }
    }

    // Mostly on the screen, often over the two gear walls, sometimes off the screen altogether.
    Vector2 Point() {
        const double where = Uniform(0.0, 1.0);
        if (where < 0.12) {
            return {static_cast<float>(Uniform(-150.0, kWidth + 150.0)),
                    static_cast<float>(Uniform(0.0, 1.0) < 0.5 ? Uniform(-150.0, -1.0)
                                                               : Uniform(kHeight + 1.0, kHeight + 150.0))};
        }
        if (where < 0.5) {
            const double column = Uniform(0.0, 1.0) < 0.5 ? 110.0 : kWidth - 110.0;
            return {static_cast<float>(column + Uniform(-60.0, 60.0)),
                    static_cast<float>(Uniform(80.0, kHeight - 80.0))};
        }
        return {static_cast<float>(Uniform(0.0, kWidth)), static_cast<float>(Uniform(0.0, kHeight))};
    }

    double Uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(*rng_);
    }
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(*rng_); }

    std::mt19937_64 scriptRng_;
    std::mt19937_64 burstRng_;
    std::mt19937_64* rng_ = &scriptRng_;
    std::vector<platform::Input::PointerId> down_;
};

std::string Describe(const Gesture& g) {
    std::ostringstream line;
    line << g.time << ' ';
    switch (g.kind) {
        case Gesture::Kind::Tap:
            line << "tap " << g.from.x << ' ' << g.from.y;
            break;
        case Gesture::Kind::Hold:
            line << "hold " << g.from.x << ' ' << g.from.y << ' ' << g.duration;
            break;
        case Gesture::Kind::Swipe:
            line << "swipe " << g.from.x << ' ' << g.from.y << ' ' << g.to.x << ' ' << g.to.y << ' '
                 << g.duration;
            break;
        case Gesture::Kind::Back:
            line << "back";
            break;
    }
    return line.str();
}

// The script's gestures that began in the last few seconds before `t`, as script lines.
std::string RecentGestures(const platform::InputScript& script, double t) {
    std::string text;
    for (const Gesture& g : script.gestures()) {
        if (g.time > t) {
            break;
        }
        if (g.time >= t - 3.0) {
            text += "  " + Describe(g) + "\n";
        }
    }
    return text;
}

struct FuzzCase {
    const char* name;
    std::uint64_t seed;
    double seconds;
};

void PrintTo(const FuzzCase& c, std::ostream* out) {
    *out << c.name;
}

class RandomInputFuzzTest : public testing::TestWithParam<FuzzCase> {};

TEST_P(RandomInputFuzzTest, RandomHandsNeitherBreakAFrameNorLogAnError) {
    const FuzzCase& c = GetParam();
    app::GameHarness game(c.seed);
    // A first launch on an empty folder says at error level that no saved data was found; the session
    // proper is the next launch, which still meets the long door and the tutorial.
    game.Start();
    for (int frame = 0;
         frame < 5 * kFramesPerSecond && platform::SceneManager::GetActiveScene().name() != "Game"; ++frame) {
        game.RunFrames(1);
    }
    ASSERT_EQ(platform::SceneManager::GetActiveScene().name(), "Game");

    ErrorWatch watch;
    game.Restart();
    RandomHands hands(c.seed);
    const platform::InputScript script = hands.Script(c.seconds);
    platform::Input::AddBackend(std::make_unique<platform::InputScriptPlayer>(script));

    bool played = false;
    const int frames = static_cast<int>(c.seconds * kFramesPerSecond);
    for (int frame = 0; frame < frames; ++frame) {
        const double t = static_cast<double>(frame) / kFramesPerSecond;
        hands.MaybeBurst();
        try {
            game.RunFrames(1);
        } catch (const std::exception& error) {
            FAIL() << "seed " << c.seed << ", " << t << " s: " << error.what() << "\nlast gestures:\n"
                   << RecentGestures(script, t);
        }
        played = played || Game::inGame;
        ASSERT_TRUE(watch.errors().empty())
            << "seed " << c.seed << ", " << t << " s: " << watch.errors().front() << "\nlast gestures:\n"
            << RecentGestures(script, t);
        ASSERT_FALSE(platform::Device::quitRequested()) << "nothing in the game asks to quit";
    }
    hands.ReleaseAll();
    game.RunFrames(2);
    EXPECT_TRUE(played) << "the hands never got into a run: the fuzz did not reach the game";
    EXPECT_TRUE(watch.errors().empty());
}

// Seeds 9, 14, 15 and 21 once started a run behind the door and later broke its start step.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputFuzzTest,
                         testing::Values(FuzzCase{"Seed1", 1, 75.0}, FuzzCase{"Seed9", 9, 75.0},
                                         FuzzCase{"Seed14", 14, 75.0}, FuzzCase{"Seed15", 15, 75.0},
                                         FuzzCase{"Seed21", 21, 75.0}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
