#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace app {

/// The figures of one process's play, gathered frame by frame and written as JSON at exit (--report).
class RunReport {
  public:
    /// Adds the frame observer to the scene manager's systems; the figures start from zero.
    static void Install();
    /// Notes the wall-clock time of one frame of the window loop, milliseconds. Headless runs note none,
    /// so that their reports stay the same for the same seed and input; their frameMs is null.
    static void AddFrameTime(double ms);
    /// Writes the figures gathered so far; throws std::runtime_error when the file cannot be written.
    static void Write(const std::filesystem::path& file);
    /// The figures as compact JSON text.
    static std::string ToJson();
};

}  // namespace app
