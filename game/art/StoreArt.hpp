#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The store's art. Rows: "store_row" and "store_row_reddish" (280 x 96, a riveted steel plank and its
/// copper twin, 9-slice borders 34 px). Counters: "store_counter" (200 x 64, a dark slot in a brass rim,
/// 9-slice borders 30 px) and "store_diamond" (128 x 128, a diamond acorn). The level gauge:
/// "store_gauge_track" (300 x 36, six empty sockets in a steel bar) and "store_gauge_lit" (300 x 36, the six
/// pips lit, clear between them), "store_gauge_glow" (300 x 36, a warm halo over each pip). The buy button:
/// "store_buy_face" (200 x 80, a pale glossy face that the row tints, 9-slice borders 30 px).
/// "store_icon_frame" (150 x 150, the brass ring around an icon). The power-up icons (128 x 128, each emblem
/// on a glass disc of its colour) under the catalogue's icon paths kIconPaths.
class StoreArt {
  public:
    static constexpr int kRowWidth = 280;
    static constexpr int kRowHeight = 96;
    static constexpr int kIconSize = 128;
    static constexpr int kGaugeWidth = 300;
    static constexpr int kGaugeHeight = 36;
    static constexpr int kGaugeSteps = 6;

    /// The catalogue's icon paths, in catalogue order of the power-ups.
    static constexpr std::array<std::string_view, 9> kIconPaths{
        "Upgrade/Protec",  "Upgrade/Double", "Upgrade/MultiGear", "Upgrade/Slow",    "Upgrade/Headstart",
        "Upgrade/Breathe", "Upgrade/Drop",   "Upgrade/Magnet",    "Upgrade/Teleport"};

    static void Register();

    static std::shared_ptr<platform::Texture2D> PaintRow(bool reddish);
    static std::shared_ptr<platform::Texture2D> PaintCounter();
    static std::shared_ptr<platform::Texture2D> PaintDiamond();
    static std::shared_ptr<platform::Texture2D> PaintGauge(bool lit);
    static std::shared_ptr<platform::Texture2D> PaintGaugeGlow();
    static std::shared_ptr<platform::Texture2D> PaintBuyFace();
    static std::shared_ptr<platform::Texture2D> PaintIconFrame();
    /// The icon of the power-up at that index of kIconPaths.
    static std::shared_ptr<platform::Texture2D> PaintUpgradeIcon(int index);
};

}  // namespace Art
