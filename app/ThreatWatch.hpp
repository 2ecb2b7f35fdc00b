#pragma once

#include "platform/engine/Vector2.hpp"

#include <map>
#include <optional>
#include <vector>

namespace platform {
class Scene;
}

namespace app {

/// How the character hangs: the x it swings about (the rope's hanging line x = 0 in still air), and its
/// outline, a box around `centre` (m, from the body's position) with rounded corners of `radius`.
struct HangingFigure {
    float rest = 0.0f;
    platform::Vector2 centre{0.0f, 0.0f};
    platform::Vector2 halfSize{0.0f, 0.0f};
    float radius = 0.55f;
};

/// The demo player's eyes on the shaft: what could hurt the character and where it is heading, read from
/// the scene as a person reads the screen. Anything with a live collider on the hazards' physics layers
/// counts, so a new hazard is seen without being named here; only the air bubble, which a player goes for,
/// and the geyser, which warns in its lane before it strikes, have a rule.
class ThreatWatch {
  public:
    /// One thing in sight: the centre of its box in the world and the box's half width and height (m),
    /// its velocity (m/s of game time) and the downward pull on it (m/s²).
    struct Sighting {
        platform::Vector2 position;
        platform::Vector2 velocity;
        float fall = 0.0f;
        platform::Vector2 halfSize{0.5f, 0.5f};
        /// A lane hazard: it reaches every height of its x, so only the sideways gap counts.
        bool column = false;
    };

    /// How a character that swings as predicted fares against what is in sight: the least gap (m, edge to
    /// edge, negative when they meet), the game seconds until then, and how far to the right of the
    /// character the thing is then (m).
    struct Clearance {
        float gap = 1e9f;
        float seconds = 0.0f;
        float side = 0.0f;
    };

    using Figure = HangingFigure;

    /// Looks at `scene` at game time `now` (s): the things in sight, with velocities from what moved since
    /// the last look for bodies that code moves.
    void Look(const platform::Scene& scene, float now);
    const std::vector<Sighting>& threats() const { return threats_; }
    /// The air bubbles in sight, which a character short of breath swings into.
    const std::vector<Sighting>& air() const { return air_; }
    /// The power-up capsules in sight, which break open for the character that touches them.
    const std::vector<Sighting>& prizes() const { return prizes_; }
    void Forget();

    /// Watches the character at `position` moving at `velocity` at game time `now` (s) and learns where it
    /// comes to rest: a steady push such as a gust holds it off the rope's hanging line, which shows in how
    /// its swing bends. `pushed` says a swipe of the player's may have landed since the last look, so that
    /// look tells nothing about a steady push.
    void Follow(platform::Vector2 position, platform::Vector2 velocity, float now, bool pushed);
    /// The x (m) the character swings about, as learnt by Follow; 0 (the hanging line) until then.
    float rest() const { return rest_; }

    /// Where a character at `position` moving at `velocity` on its rope will be after `seconds`: it swings
    /// back toward `rest` (the rope's hanging line x = 0 in still air), dying away, and stops at the walls.
    static platform::Vector2 SwingAt(platform::Vector2 position, platform::Vector2 velocity, float seconds,
                                     float rest = 0.0f);
    /// The x a character at `position` moving at `velocity` swings about when its acceleration is
    /// `acceleration` (m/s², sideways).
    static float RestFrom(float position, float velocity, float acceleration);
    /// `threats` as they will be `seconds` later.
    static std::vector<Sighting> Ahead(std::vector<Sighting> threats, float seconds);
    /// The least gap between that swing of `figure` and `threats` over the next `horizon` game seconds.
    static Clearance Closest(const std::vector<Sighting>& threats, platform::Vector2 position,
                             platform::Vector2 velocity, float horizon, const Figure& figure = {});

    /// How deep and how long that swing of `figure` stays inside `room` (m) of `threats` over the next
    /// `horizon` game seconds (m·s): what a swing that cannot clear the thing can still cut short.
    static float Exposure(const std::vector<Sighting>& threats, platform::Vector2 position,
                          platform::Vector2 velocity, float horizon, float room, const Figure& figure = {});

  private:
    struct Seen {
        platform::Vector2 position;
        float time = 0.0f;
        platform::Vector2 velocity;
    };

    std::vector<Sighting> threats_;
    std::vector<Sighting> air_;
    std::vector<Sighting> prizes_;
    // Last place of each body code moves, by instance id, to tell its velocity at the next look.
    std::map<int, Seen> seen_;
    // The character as last followed, and the rest point learnt so far.
    std::optional<Seen> character_;
    float rest_ = 0.0f;
};

}  // namespace app
