#pragma once

#include <cstdint>

namespace Art {

/// Hands every painter of the game's art to the SpriteLibrary, by sprite name (once; later calls do nothing).
class ArtCatalog {
  public:
    /// Bump whenever any painting code changes what it paints: cached pictures of another version are
    /// painted again.
    static constexpr std::uint32_t kVersion = 1;

    static void RegisterAll();
};

}  // namespace Art
