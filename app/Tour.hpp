#pragma once

#include "platform/engine/Vector2.hpp"
#include "platform/input/InputBackend.hpp"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace app {

/// A walk through every screen of the game for a picture of each (--tour). It plays with a person's
/// hands only: touches and the back key through the input layer. It reads the game, as a person looks at
/// the screen, to know when a screen is showing and where its buttons are. Each stop has a time limit, so
/// a screen that never comes is reported and the walk goes on to the next; after the last stop it asks
/// the main loop to quit.
class Tour : public platform::InputBackend {
  public:
    /// One screen on the way.
    struct Stop {
        /// Names the screen and its picture: "pause" is saved as "pause.png".
        std::string name;
        /// One step of the way there from the screen before, asked whenever the hands are free while the
        /// screen is not showing.
        std::function<void(Tour&)> approach;
        /// The screen is up and fully drawn: no fade, no door over it.
        std::function<bool()> showing;
        /// Real seconds from the previous stop before this one counts as not shown.
        float limitSeconds = 20.0f;
        /// Real seconds the screen must stay showing before its picture, for what settles on its own.
        float settleSeconds = 0.0f;
        /// Why a run may pass without this screen (it needs a completed mission, say); empty for a screen
        /// that always comes. Such a stop that does not come is a note, not a failure.
        std::string chance{};
        /// For a chance stop: its moment has passed without it (the screen after it is up).
        std::function<bool()> passed{};
        /// For a screen that makes a picture of its own (the photo booth): that picture's file, copied as
        /// the stop's picture instead of a capture of the screen.
        std::function<std::filesystem::path()> pictureFile{};
    };

    /// Pictures go to `folder` (which must exist), named by each stop's place and name.
    Tour(std::filesystem::path folder, std::vector<Stop> stops);

    /// Today's screens in the order a fresh start reaches them.
    static std::vector<Stop> ScreenStops();
    /// The file name of a screen's picture: "door.png".
    static std::string PictureName(const std::string& name);

    /// Replaces the stops; only before the first frame.
    void SetStops(std::vector<Stop> stops);
    const std::vector<Stop>& stops() const { return stops_; }

    void Pump(float realDt) override;

    /// The screens shown so far, by name, in the order they came.
    const std::vector<std::string>& visited() const { return visited_; }
    /// Every stop was visited: shown, or a chance stop that did not come.
    bool Finished() const { return next_ >= stops_.size(); }
    /// Reports on stderr each stop not reached when the frames stop before the tour is done, and gives
    /// the process's exit code: 0 when every stop that must show did.
    int Finish();

    // The hands, for the stops' approaches. One gesture at a time; each takes the frames a finger needs.
    /// A tap at a screen point (pixels, origin bottom-left).
    void TapScreen(platform::Vector2 point);
    /// A tap at a world point, through the main camera; nothing when there is no camera.
    void TapWorld(platform::Vector2 point);
    /// The phone's back key.
    void PressBack();
    /// Climbs on as a player would: a tap on the next gear in reach, if any.
    void PlayOn();
    /// The hands rest for this many real seconds.
    void Wait(float seconds);

  private:
    enum class Gesture { None, Tap, Back };

    // Moves to the next stop; after the last one, asks the main loop to quit.
    void Advance();
    void Report(const std::string& line) const;

    std::filesystem::path folder_;
    std::vector<Stop> stops_;
    std::size_t next_ = 0;
    std::vector<std::string> visited_;
    bool started_ = false;
    // Real seconds at the current stop, and of them the ones its screen has been showing without a break.
    float atStop_ = 0.0f;
    float showingFor_ = 0.0f;
    int missed_ = 0;
    Gesture gesture_ = Gesture::None;
    int gestureFrame_ = 0;
    platform::Vector2 at_;
    float restFor_ = 0.0f;
};

}  // namespace app
