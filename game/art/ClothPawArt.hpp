#pragma once

namespace Art {

/// The paws' clothes: each left one drawn for the raccoon's left paw, and its right twin mirrored (see
/// ClothArt).
class ClothPawArt {
  public:
    static void Register();
};

}  // namespace Art
