#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Sprite.hpp"

namespace platform {

/// Sprites painted in code, kept on disk between runs: one file per key holding the sprite's picture (raw
/// RGBA), its placement and a checksum. An entry of another version, a damaged or a foreign one reads as
/// missing. Writes go to a temporary file that is renamed over the entry, so processes may share a folder.
/// Load and Store may be called from any thread; neither logs (callers decide what to tell the player).
class PictureCache {
  public:
    /// folder need not exist yet (the first Store makes it); version names the code that paints the pictures.
    PictureCache(std::filesystem::path folder, std::uint32_t version);

    /// $XDG_CACHE_HOME/gorvane, else ~/.cache/gorvane; none when neither variable gives an absolute path.
    static std::optional<std::filesystem::path> DefaultFolder();

    const std::filesystem::path& folder() const { return folder_; }
    std::uint32_t version() const { return version_; }
    /// The file that holds one key's entry.
    std::filesystem::path PathOf(std::string_view key) const;

    /// The stored sprite (a new Texture2D of its own), or null when the entry is missing, damaged or stale.
    std::shared_ptr<Sprite> Load(std::string_view key) const;
    /// Whether an entry of this version is kept for key (only its header is read: a damaged body still reads
    /// as missing on Load).
    bool HasCurrent(std::string_view key) const;
    /// Keeps a sprite whose texture is a Texture2D. Returns false and says why in error when it cannot; after
    /// one failed write the cache stops trying, so a folder that cannot be written costs nothing more.
    bool Store(std::string_view key, const Sprite& sprite, std::string* error = nullptr);
    /// False once a write has failed.
    bool writable() const { return writable_.load(); }

  private:
    std::filesystem::path folder_;
    std::uint32_t version_;
    std::atomic<bool> writable_{true};
};

}  // namespace platform
