#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace app {

class Tour;

/// The process-wide platform the game runs on: the drawing device, the frame systems of input,
/// rendering, sound and the outside services, in a window or headless.
class PlatformRuntime {
  public:
    struct Options {
        /// Open a window and play sound; otherwise draw offscreen and record sound.
        bool window = false;
        /// A file of scripted input to play from the first frame.
        std::optional<std::filesystem::path> inputScript;
        /// Let the demo player play, with its own random stream from this seed.
        bool autoplay = false;
        std::uint64_t autoplaySeed = 1;
        /// Walk every screen with the tour's hands, saving a picture of each in this folder.
        std::optional<std::filesystem::path> tourFolder;
    };

    /// Installs everything; throws std::runtime_error (with a message for the player) when the input
    /// script cannot be read. Falls back to headless when no window can be opened.
    static void Install(const Options& options);
    /// Removes what Install set up and closes the device.
    static void Shutdown();
    /// True when the frames go to a window.
    static bool HasWindow();
    /// The tour under way, owned by the input layer; null when none was asked for.
    static Tour* tour();
};

}  // namespace app
