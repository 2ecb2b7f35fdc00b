#pragma once

namespace Art {

/// Hands every painter of the game's art to the SpriteLibrary, by sprite name (once; later calls do nothing).
class ArtCatalog {
  public:
    static void RegisterAll();
};

}  // namespace Art
