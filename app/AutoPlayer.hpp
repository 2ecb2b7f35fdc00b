#pragma once

#include "app/ThreatWatch.hpp"
#include "platform/engine/Random.hpp"
#include "platform/input/InputBackend.hpp"

#include <cstdint>
#include <optional>

#include "platform/engine/Vector2.hpp"

class EnvironmentController;
class TutorialHelpBird;

namespace app {

/// A demo player for the headless demo, soak tests and benchmarks. It looks at the screen the way a
/// person does (where the gears are, what colour they are) and plays with the same hands: touches at
/// screen points through the input layer, nothing else. At home it taps empty screen to play; in a run it
/// starts a chain on a low gear, links it to a matching gear on the other wall, and swings the character
/// out of the way of what it sees coming, a moment after it sees it.
class AutoPlayer : public platform::InputBackend {
  public:
    explicit AutoPlayer(std::uint64_t seed);

    void Pump(float realDt) override;
    /// Leaves the gears alone while `hold` (as a player does while a head start carries the climb), and
    /// still dodges and takes what is offered.
    void HoldGears(bool hold) { holdGears_ = hold; }

    /// Where a player would tap next in the running climb: a low gear that continues the chain in
    /// progress, or one that starts a new chain. Nothing when no gear is on screen.
    static std::optional<platform::Vector2> NextGearToTap();
    /// The screen point of the game-over panel's Restart button while the panel shows a result.
    static std::optional<platform::Vector2> RestartButtonOnScreen();
    /// The screen point of the button that answers the game-over panel's rating question (pick 0 rates
    /// now, 1 asks to be reminded, 2 declines) or closes its video offer, while one is up.
    static std::optional<platform::Vector2> PanelAnswerOnScreen(int pick);

    /// What the demo player makes of `threats` for a character at `position` moving at `velocity` (m/s):
    /// whether it is in danger, and the swipe to make now (its length in world metres, signed: + to the
    /// right), if one now takes the character clear, or is the best left at the last moment. `kick` is
    /// the sideways speed (m/s) one metre of swipe adds.
    struct DodgePlan {
        bool danger = false;
        std::optional<float> swipe;
    };
    /// The swipe (world metres, signed) that swings a character at `position` moving at `velocity` into
    /// one of `wanted` (air bubbles, capsules) that it would miss by staying, or nothing.
    /// `figure` is how the character hangs (see ThreatWatch::Figure).
    static std::optional<float> PlanReach(const std::vector<ThreatWatch::Sighting>& wanted,
                                          platform::Vector2 position, platform::Vector2 velocity, float kick,
                                          const ThreatWatch::Figure& figure = {});
    static DodgePlan PlanDodge(const std::vector<ThreatWatch::Sighting>& threats, platform::Vector2 position,
                               platform::Vector2 velocity, float kick,
                               const ThreatWatch::Figure& figure = {});

  private:
    enum class Gesture { None, Tap, Swipe };

    void Decide();
    /// The tutorial while it is open, or null.
    static const TutorialHelpBird* ShownTutorial(const EnvironmentController& controller);
    /// A hint of the tutorial is up or coming: true while the player reads it (and taps it away once
    /// it takes a tap), false when the game runs.
    bool HintUp(const TutorialHelpBird& tutorial);
    bool TapNextGear();
    /// Looks at what is coming and, once a person would have reacted, swipes away from it. True when a
    /// swipe has begun.
    bool Dodge();
    void SwipeWorld(float length);
    void TapWorld(float x, float y);

    platform::RandomStream random_;
    Gesture gesture_ = Gesture::None;
    int gestureFrame_ = 0;
    float fromX_ = 0, fromY_ = 0, toX_ = 0, toY_ = 0;
    float cooldown_ = 1.0f;
    float sinceSwipe_ = 0;
    ThreatWatch watch_;
    float lookIn_ = 0;
    // Seconds left before the player reacts to a danger it has seen; nothing while it sees none.
    std::optional<float> reactIn_;
    // Seconds since the player last saw a danger.
    float calmFor_ = 0;
    // The game-over panel is up and the player is reading it.
    bool readingResult_ = false;
    // Game overs seen, and whether the gifts are to be opened before the next run.
    int gameOvers_ = 0;
    bool openGifts_ = false;
    // Rating questions answered: each one gets the next reply in turn.
    int answers_ = 0;
    bool holdGears_ = false;
    // A tutorial hint is being read before the tap that closes it.
    bool readingHint_ = false;
};

}  // namespace app
