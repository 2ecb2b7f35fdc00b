#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The loader screen: "loader_backdrop" (the whole screen, 720 x 1280: a dark machine shaft with gears
/// in the gloom), "loading_bar_frame" (520 x 72, 9-slice borders 36 px left and right) and
/// "loading_bar_fill" (488 x 40, the glowing bar that fills from the left inside the frame).
class LoaderArt {
  public:
    static constexpr int kBackdropWidth = 720;
    static constexpr int kBackdropHeight = 1280;
    static constexpr int kFrameWidth = 520;
    static constexpr int kFrameHeight = 72;
    static constexpr int kFillWidth = 488;
    static constexpr int kFillHeight = 40;

    static void Register();
    static std::shared_ptr<platform::Texture2D> PaintBackdrop();
    static std::shared_ptr<platform::Texture2D> PaintFrame();
    static std::shared_ptr<platform::Texture2D> PaintFill();
};

}  // namespace Art
