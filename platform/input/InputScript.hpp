#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Vector2.hpp"

namespace platform {

/// Timed gestures for tests and headless runs, one per line:
///
///     # comment (also after a command)
///     1.50 tap 270 480              press and release at a screen point (pixels, origin bottom-left)
///     2.00 tapw 0.0 -1.5            the same at a world point, through the main camera at playback
///     2.50 hold 270 480 0.5         press, keep still for 0.5 s, release
///     3.00 swipe 100 500 400 500 0.2   press at the first point, drag to the second in 0.2 s, release
///     4.00 back                     the back key, pressed and released
///
/// holdw and swipew take world points. Times are real seconds since playback began, in order; the
/// pointer gestures (all but back) are made with one finger, so one may not start before the last ended.
class InputScript {
  public:
    /// A bad script; the message names the source and the line.
    class Error : public std::runtime_error {
      public:
        Error(const std::string& message, int line) : std::runtime_error(message), line_(line) {}
        /// 1-based line of the fault; 0 when the file itself could not be read.
        int line() const { return line_; }

      private:
        int line_;
    };

    /// One press-to-release of the finger, or one press of the back key.
    struct Gesture {
        enum class Kind { Tap, Hold, Swipe, Back };

        /// Real seconds since playback began.
        double time = 0.0;
        /// What the finger (or the back key) does.
        Kind kind = Kind::Tap;
        /// Points are world units (converted at playback) instead of screen pixels.
        bool world = false;
        /// Where the finger goes down: pixels, or world units when `world`.
        Vector2 from;
        /// Swipe only: where the drag ends.
        Vector2 to;
        /// Hold and swipe: seconds from press to release.
        double duration = 0.0;
        /// Source line, 0 for gestures made in code.
        int line = 0;

        /// When the finger is lifted (the press time for taps and the back key).
        double EndTime() const { return time + duration; }
    };

    /// An empty script.
    InputScript() = default;
    /// A script of gestures made in code, which must be in time order.
    explicit InputScript(std::vector<Gesture> gestures) : gestures_(std::move(gestures)) {}

    /// Parses script text; `source` names it in error messages. Throws Error.
    static InputScript Parse(std::string_view text, std::string_view source = "input script");
    /// Reads and parses a file. Throws Error when it cannot be read or is malformed.
    static InputScript Load(const std::filesystem::path& path);

    /// In time order.
    const std::vector<Gesture>& gestures() const { return gestures_; }

  private:
    std::vector<Gesture> gestures_;
};

}  // namespace platform
