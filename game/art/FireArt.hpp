#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The flames that burn on the character and on rope pieces.
///
/// Sprites: "fire_flame_0" to "fire_flame_2" (64 x 96, three flicker frames of a flame, pivot at its
/// base) and "fire_ember" (16 x 16, a rising spark).
class FireArt {
  public:
    static constexpr int kFlameFrames = 3;

    /// Registers every sprite; later calls do nothing.
    static void Register();

    static std::shared_ptr<platform::Texture2D> PaintFlame(int frame);
    static std::shared_ptr<platform::Texture2D> PaintEmber();
};

}  // namespace Art
