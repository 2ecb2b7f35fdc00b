#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The height meter at the top of the shaft: "meter_frame" (340 x 44, a riveted steel slot),
/// "meter_fill" (312 x 22, the warm bar that fills from the left inside it) and "meter_rope" (64 x 14, a
/// twisted rope strip that repeats along x).
class HeightMeterArt {
  public:
    static constexpr int kFrameWidth = 340;
    static constexpr int kFrameHeight = 44;
    static constexpr int kFillWidth = 312;
    static constexpr int kFillHeight = 22;
    static constexpr int kRopeWidth = 64;
    static constexpr int kRopeHeight = 14;

    /// Safe to call more than once.
    static void Register();
    static std::shared_ptr<platform::Texture2D> PaintFrame();
    static std::shared_ptr<platform::Texture2D> PaintFill();
    static std::shared_ptr<platform::Texture2D> PaintRope();
};

}  // namespace Art
