#pragma once

#include "platform/engine/Random.hpp"
#include "platform/input/InputBackend.hpp"

#include <cstdint>
#include <optional>

#include "platform/engine/Vector2.hpp"

namespace app {

/// A demo player for the headless demo, soak tests and benchmarks. It looks at the screen the way a
/// person does (where the gears are, what colour they are) and plays with the same hands: touches at
/// screen points through the input layer, nothing else. At home it taps empty screen to play; in a run it
/// starts a chain on a low gear, links it to a matching gear on the other wall, and now and then swipes.
class AutoPlayer : public platform::InputBackend {
  public:
    explicit AutoPlayer(std::uint64_t seed);

    void Pump(float realDt) override;

    /// Where a player would tap next in the running climb: a low gear that continues the chain in
    /// progress, or one that starts a new chain. Nothing when no gear is on screen.
    static std::optional<platform::Vector2> NextGearToTap();
    /// The screen point of the game-over panel's Restart button while the panel shows a result.
    static std::optional<platform::Vector2> RestartButtonOnScreen();

  private:
    enum class Gesture { None, Tap, Swipe };

    void Decide();
    bool TapNextGear();
    void TapWorld(float x, float y);

    platform::RandomStream random_;
    Gesture gesture_ = Gesture::None;
    int gestureFrame_ = 0;
    float fromX_ = 0, fromY_ = 0, toX_ = 0, toY_ = 0;
    float cooldown_ = 1.0f;
    float sinceSwipe_ = 0;
    // The game-over panel is up and the player is reading it.
    bool readingResult_ = false;
};

}  // namespace app
