#pragma once

namespace Art {

/// The ties, scarves, necklaces and collars, each drawn for the raccoon (see ClothArt).
class ClothChestArt {
  public:
    static void Register();
};

}  // namespace Art
