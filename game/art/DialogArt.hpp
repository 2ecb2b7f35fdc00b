#pragma once

#include <memory>

#include "platform/engine/Color.hpp"
#include "platform/render/Texture2D.hpp"

namespace Art {

/// The keyed dialogs: "dialog_frame" (256 x 256, a cream card in a riveted brass rim, 9-slice borders
/// 60 px), "dialog_button_green", "dialog_button_red" and "dialog_button_teal" (240 x 100, glossy pills,
/// 9-slice borders 46 px), "dialog_close" (96 x 96, a red round button with a white cross) and
/// "dialog_smile" (160 x 160, a golden badge with a smile).
class DialogArt {
  public:
    static constexpr int kFrameSize = 256;
    static constexpr int kButtonWidth = 240;
    static constexpr int kButtonHeight = 100;
    static constexpr int kCloseSize = 96;
    static constexpr int kSmileSize = 160;

    static void Register();
    static std::shared_ptr<platform::Texture2D> PaintFrame();
    static std::shared_ptr<platform::Texture2D> PaintButton(platform::Color dark, platform::Color mid,
                                                            platform::Color light);
    static std::shared_ptr<platform::Texture2D> PaintClose();
    static std::shared_ptr<platform::Texture2D> PaintSmile();
};

}  // namespace Art
