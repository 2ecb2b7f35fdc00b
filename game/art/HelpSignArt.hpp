#pragma once

#include <memory>
#include <string>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The help signs that hang beside the climb.
///
/// Sprites: "help_sign_board" (240 x 170: a dark wooden board hung from a nail by two ropes),
/// "help_sign_board_wide" (290 wide, for signs with a picture), "help_sign_board_brass" (the same,
/// brass-trimmed, for the opening signs), "help_sign_frame" (96 x 96, a round brass frame with a sunk glass
/// for a picture), "help_sign_bubble" (220 x 120, a speech bubble whose tail points down) and the round
/// pictures "help_picture_<name>" (96 x 96) for gears, combo, bomb, boulder, lava, shark, floor (160 x 160,
/// meant to be shown at 0.6), bubble (40 x 40, meant to be shown at 2.4) and raccoon.
class HelpSignArt {
  public:
    static constexpr int kBoardWidth = 240;
    static constexpr int kWideBoardWidth = 290;
    static constexpr int kBoardHeight = 170;
    static constexpr int kFrameSize = 96;
    static constexpr int kPictureSize = 96;

    static void Register();

    static std::shared_ptr<platform::Texture2D> PaintBoard(bool brass, int width);
    static std::shared_ptr<platform::Texture2D> PaintFrame();
    static std::shared_ptr<platform::Texture2D> PaintBubble();
    /// name: one of the picture names above; size in pixels.
    static std::shared_ptr<platform::Texture2D> PaintPicture(const std::string& name, int size);
};

}  // namespace Art
