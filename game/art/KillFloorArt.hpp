#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace platform {
struct ShaderDraw;
}

namespace Art {

/// The four kill floors' art and the effects that draw their bodies.
///
/// Sprites: "killfloor_lava_sheet" (6 x 6 cells of the lava surface: a bubble swells, pops and settles
/// under a drifting crust; the bottom-right cell is the calm one), "killfloor_lava_body" (glowing lava under
/// cracked crust plates, tiling sideways), "killfloor_lava_body_low" (the same, plainer, for low graphics),
/// "killfloor_lava_glow" (heat above the surface, drawn additive), "killfloor_ember" (a spark),
/// "killfloor_water_body" (deep blue with caustic light), "killfloor_water_foam" (the foam line on top),
/// "killfloor_bubble", "killfloor_flame" (one tongue of the forest fire, also the flame on a burnt
/// character), "killfloor_fire_body" (the glowing ember bed under the flames), "killfloor_smoke_puff" and
/// "killfloor_smoke_body".
///
/// Shaders: "Gorvane/LavaSurface": the cell of a 6 x 6 sheet picked by "_value_1".."_value_4" (u from, u to,
/// v from, v to), every four strip quads (0.24 of u) showing the cell once. "Gorvane/LavaBody": the picture
/// with a slow rolling glow across its vertices, "_Color" tinted. "Gorvane/KillWater": the picture with light
/// bands that roll as "_distance" (the climb in meters) grows.
class KillFloorArt {
  public:
    /// Cells of the lava sheet, each way.
    static constexpr int kSheetCells = 6;

    /// Registers every sprite and the shaders; later calls do nothing.
    static void Register();

    static std::shared_ptr<platform::Texture2D> PaintLavaSheet();
    static std::shared_ptr<platform::Texture2D> PaintLavaBody(bool low);
    static std::shared_ptr<platform::Texture2D> PaintWaterBody();
    static std::shared_ptr<platform::Texture2D> PaintFlame();
    static std::shared_ptr<platform::Texture2D> PaintFireBody();
    static std::shared_ptr<platform::Texture2D> PaintSmokePuff();
    static std::shared_ptr<platform::Texture2D> PaintSmokeBody();

    static void LavaSurfaceEffect(platform::ShaderDraw& draw);
    static void LavaBodyEffect(platform::ShaderDraw& draw);
    static void KillWaterEffect(platform::ShaderDraw& draw);
};

}  // namespace Art
