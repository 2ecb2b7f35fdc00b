#pragma once

#include <cstdint>

#include "ArtCodeDigest.hpp"

namespace Art {

/// Hands every painter of the game's art to the SpriteLibrary, by sprite name (once; later calls do nothing).
class ArtCatalog {
  public:
    /// Names the code that paints: the build digests every painting source, so cached pictures painted
    /// by other code are painted again.
    static constexpr std::uint32_t kVersion = kArtCodeDigest;

    static void RegisterAll();
};

}  // namespace Art
