#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The acorns' art, plain and gold. An acorn is drawn in three layers on the same square, so the layers
/// line up when stacked at one place: the nut, its cap with the stem, and a glint over both.
///
/// Sprites (256 x 256 unless noted): "acorn_nut", "acorn_cap", "acorn_nut_gold", "acorn_cap_gold",
/// "acorn_glint"; "acorn_sparkle" (64 x 64, a four-pointed twinkle for the gold sparkle and the catch
/// burst) and "acorn_icon" (128 x 128, a whole acorn for the run's counter).
class AcornArt {
  public:
    static constexpr int kSize = 256;
    static constexpr int kSparkleSize = 64;
    static constexpr int kIconSize = 128;

    static constexpr std::string_view kNut = "acorn_nut";
    static constexpr std::string_view kCap = "acorn_cap";
    static constexpr std::string_view kNutGold = "acorn_nut_gold";
    static constexpr std::string_view kCapGold = "acorn_cap_gold";
    static constexpr std::string_view kGlint = "acorn_glint";
    static constexpr std::string_view kSparkle = "acorn_sparkle";
    static constexpr std::string_view kIcon = "acorn_icon";

    /// Registers every sprite; later calls do nothing.
    static void Register();

    static std::shared_ptr<platform::Texture2D> PaintNut(bool gold);
    static std::shared_ptr<platform::Texture2D> PaintCap(bool gold);
    static std::shared_ptr<platform::Texture2D> PaintGlint();
    static std::shared_ptr<platform::Texture2D> PaintSparkle();
    static std::shared_ptr<platform::Texture2D> PaintIcon();
};

}  // namespace Art
