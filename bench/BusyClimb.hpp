#pragma once

#include "app/AutoPlayer.hpp"
#include "app/GameHarness.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/Screen.hpp"

#include <box2d/box2d.h>

namespace bench {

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
        for (int frame = 0; frame < 60 * 20; ++frame) {
            const auto gear = app::AutoPlayer::NextGearToTap();
            if (gear && frame % 12 == 0) {
                game_.TapWorld(*gear);
            } else {
                game_.RunFrames(1);
            }
        }
    }

    void Frame() { game_.RunFrames(1); }
    b2World& World() { return platform::PhysicsWorld::Of(platform::SceneManager::GetActiveScene()).box2d(); }

  private:
    app::GameHarness game_;
};

}  // namespace bench
