#pragma once

namespace Art {

/// The glasses, patches and lenses, each drawn for the raccoon (see ClothArt).
class ClothEyesArt {
  public:
    static void Register();
};

}  // namespace Art
