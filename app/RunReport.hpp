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
    /// Writes the figures gathered so far; throws std::runtime_error when the file cannot be written.
    static void Write(const std::filesystem::path& file);
    /// The figures as compact JSON text.
    static std::string ToJson();
};

}  // namespace app
