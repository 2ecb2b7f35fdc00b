#pragma once

namespace Art {

/// The hats, helmets, hoods and hair, each drawn for the raccoon (see ClothArt).
class ClothHeadArt {
  public:
    static void Register();
};

}  // namespace Art
