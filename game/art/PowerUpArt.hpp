#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Color.hpp"
#include "platform/render/Texture2D.hpp"

namespace Art {

/// The power-ups' art: the capsule, the power looks and the banner.
///
/// Sprites, for each power kind K of kKinds: "powerup_shell_top_K" and "powerup_shell_bottom_K" (104 x 56,
/// the two glass halves of the capsule in the power's colour, rimmed with brass at the seam) and
/// "powerup_icon_K" (64 x 64, the power's emblem: a shield, a gold acorn, two gears, an hourglass, a
/// horseshoe magnet, a lightning bolt). Also "powerup_shield_bubble" (220 x 220, the shield's glassy
/// bubble with a honeycomb sheen), "powerup_magnet_rings" (220 x 220, rippling field rings),
/// "powerup_vignette" (128 x 128, clear in the middle, white at the edges; tinted by the overlays),
/// "powerup_bolt" (64 x 16, a glowing strand for the lightning) and "powerup_banner" (512 x 112, a brass
/// plaque with ribbon tails that carries the power's name).
class PowerUpArt {
  public:
    /// The kinds in catalogue order, and each one's colour.
    static constexpr std::array<std::string_view, 6> kKinds{"shield", "gold",   "multi",
                                                            "slow",   "magnet", "teleport"};
    static constexpr std::array<platform::Color, 6> kColors{{
        {0.44f, 0.78f, 0.33f, 1.0f},
        {0.96f, 0.72f, 0.2f, 1.0f},
        {0.88f, 0.24f, 0.14f, 1.0f},
        {0.25f, 0.85f, 0.95f, 1.0f},
        {0.52f, 0.58f, 0.86f, 1.0f},
        {0.95f, 0.52f, 0.12f, 1.0f},
    }};
    static constexpr int kShellWidth = 104;
    static constexpr int kShellHeight = 56;
    static constexpr int kIconSize = 64;

    /// Registers every sprite; later calls do nothing.
    static void Register();

    static std::shared_ptr<platform::Texture2D> PaintShell(int kind, bool top);
    static std::shared_ptr<platform::Texture2D> PaintIcon(int kind);
    static std::shared_ptr<platform::Texture2D> PaintShieldBubble();
    static std::shared_ptr<platform::Texture2D> PaintMagnetRings();
    static std::shared_ptr<platform::Texture2D> PaintVignette();
    static std::shared_ptr<platform::Texture2D> PaintBolt();
    static std::shared_ptr<platform::Texture2D> PaintBanner();

    /// "powerup_shell_top_" + kind and so on.
    static std::string ShellName(int kind, bool top);
    static std::string IconName(int kind);
};

}  // namespace Art
