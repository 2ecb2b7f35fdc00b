#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// Longest run --seconds may ask for: about eleven days of frames.
inline constexpr double kMaxSeconds = 1'000'000;

/// What the command line asks of one run of the game.
struct AppOptions {
    bool headless = false;
    /// Seconds of frames to run; none means until the window closes (headless runs default to 10).
    std::optional<double> seconds;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> config;
    /// A file of scripted input (taps, swipes, back) played from the first frame.
    std::optional<std::filesystem::path> input;
    /// A folder that receives a PNG of the screen every second, named by frame number; with `tour`, one
    /// PNG of each screen, named after it.
    std::optional<std::filesystem::path> screenshotDir;
    /// Let the demo player play (headless demo, soak tests, benchmarks).
    bool autoplay = false;
    /// Visit every screen with the demo player's hands, a picture of each, then quit (needs screenshotDir).
    bool tour = false;
    /// A file that receives the run's figures as JSON at exit.
    std::optional<std::filesystem::path> report;
    /// Where painted pictures are kept between starts; none paints every start (in-process tests).
    std::optional<std::filesystem::path> pictureCache;
};

/// The outcome of parsing: options to run with, or an exit code (help printed, or an error reported).
struct ParsedCommandLine {
    std::optional<AppOptions> options;
    int exitCode = 0;
};

/// Parses the arguments; help and errors are written to the given streams' text.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args, std::string& out, std::string& err);

}  // namespace app
