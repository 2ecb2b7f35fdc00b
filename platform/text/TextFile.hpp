#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// Small text files named by the player (scripts, settings): regular files only, read whole up to a cap.
class TextFile {
  public:
    /// The file cannot be used; the message is the reason alone, callers add what the file was for.
    class Error : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    /// Longest excerpt Excerpt gives by default, in characters.
    static constexpr std::size_t kExcerptChars = 40;

    /// The whole file, without a leading UTF-8 byte order mark. Throws Error when the path is not a
    /// regular file (folders, pipes and devices are refused without blocking), cannot be read, or holds
    /// more than `maxBytes` bytes.
    static std::string Read(const std::filesystem::path& path, std::size_t maxBytes);

    /// A short, printable quote of `text` for a message: at most `maxChars` characters, then "...";
    /// control characters and bytes that are not UTF-8 are written as \xNN.
    static std::string Excerpt(std::string_view text, std::size_t maxChars = kExcerptChars);
};

}  // namespace platform
