#pragma once

#include <memory>

#include "platform/engine/Color.hpp"
#include "platform/render/Texture2D.hpp"

namespace Art {

/// The gear field's art and the two effects that draw it.
///
/// Sprites: "gear_face_a", "gear_face_b", "gear_face_c" (180 x 180, the toothed rings of ordinary gears in
/// light neutral metal, so the gear material's "_color" gives each kind its colour), "gear_inner" (the
/// brass inner wheel), "gear_pinion" (the small wheel beside a gear), "gear_glow" (soft light behind a
/// gear), "gear_bomb" (the spiked iron bomb gear), "gear_explosion", "gear_smoke" (the puff on the wall),
/// "gear_spark" (particles) and "wall_light" (128 x 710, the side walls' glow, light at both edges).
///
/// Shaders: "Gorvane/Gear": the picture times Lerp(grey, "_color", "_ColorOpacity"), then an additive
/// sheen of "_colorEffects" times "_ColorEffectsOpacity" (both opacities 1 when unset).
/// "Gorvane/WallLight": the picture times "_Color", then the "_light" picture added in "_SpecialColor"
/// times "_Special".
class GearArt {
  public:
    static constexpr int kGearSize = 180;

    /// Registers every sprite and both shaders; later calls do nothing.
    static void Register();

    /// The colours the kinds take through "_color" and "_colorEffects".
    static constexpr platform::Color redNormal{0.92f, 0.29f, 0.23f, 1.0f};
    static constexpr platform::Color redBright{1.0f, 0.62f, 0.48f, 1.0f};
    static constexpr platform::Color greenNormal{0.33f, 0.80f, 0.24f, 1.0f};
    static constexpr platform::Color greenBright{0.72f, 0.96f, 0.56f, 1.0f};
    static constexpr platform::Color specialNormal{0.62f, 0.38f, 0.95f, 1.0f};
    static constexpr platform::Color specialBright{0.86f, 0.74f, 1.0f, 1.0f};

    /// A gear face: teeth teeth, a window pattern by variant 0 to 2.
    static std::shared_ptr<platform::Texture2D> PaintFace(int teeth, int variant, unsigned seed);
    static std::shared_ptr<platform::Texture2D> PaintBomb();
    static std::shared_ptr<platform::Texture2D> PaintWallLight();
};

}  // namespace Art
