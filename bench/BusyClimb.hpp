#pragma once

#include "app/AutoPlayer.hpp"
#include "app/GameHarness.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/Screen.hpp"

#include <box2d/box2d.h>

#include <chrono>
#include <memory>

namespace bench {

// The demo player with a stopwatch: its looking and planning are the bench's, not the game's, so the
// frame benchmarks take its time out of the frame.
class TimedAutoPlayer : public app::AutoPlayer {
  public:
    using app::AutoPlayer::AutoPlayer;
    void Pump(float realDt) override {
        const auto start = std::chrono::steady_clock::now();
        app::AutoPlayer::Pump(realDt);
        microseconds_ +=
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    double microseconds() const { return microseconds_; }

  private:
    double microseconds_ = 0.0;
};

// A game well into its first climb, with the gear field busy and both kinds of rope hanging: the frame
// the frame benchmarks measure.
class BusyClimb {
  public:
    BusyClimb() : game_(5) {
        platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
        game_.Start();
        game_.RunRealSeconds(6.0f);
        game_.TapScreen({platform::Screen::width() * 0.5f, platform::Screen::height() * 0.3f});
        game_.RunRealSeconds(3.0f);
        // The demo player keeps the climb going as a person would: it links gears and dodges. Left alone
        // the character soon falls, and a frozen game-over panel costs next to nothing to run.
        player_ = &platform::Input::AddBackend(std::make_unique<TimedAutoPlayer>(5));
        game_.RunRealSeconds(20.0f);
    }
    ~BusyClimb() { platform::Input::RemoveBackend(player_); }
    BusyClimb(const BusyClimb&) = delete;
    BusyClimb& operator=(const BusyClimb&) = delete;

    void Frame() { game_.RunFrames(1); }
    // Microseconds the demo player has spent since the climb began.
    double playerMicroseconds() const { return player_->microseconds(); }
    b2World& World() { return platform::PhysicsWorld::Of(platform::SceneManager::GetActiveScene()).box2d(); }

  private:
    app::GameHarness game_;
    TimedAutoPlayer* player_ = nullptr;
};

}  // namespace bench
