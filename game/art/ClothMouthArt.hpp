#pragma once

namespace Art {

/// The beards, masks and things held in the mouth, each drawn for the raccoon (see ClothArt).
class ClothMouthArt {
  public:
    static void Register();
};

}  // namespace Art
