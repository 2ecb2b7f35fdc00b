#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The small props of the menus and the run start: "brass_gear" (256 x 256, a spoked brass gear for the
/// loader, the pause panel and the first door's logo), "hint_bubble" (420 x 200, a cream speech bubble
/// with a tail at the bottom, 9-slice), "pause_rope" (64 x 32, a twisted rope that repeats along x),
/// "menu_panel" (256 x 256, a riveted steel plate in a brass rim, 9-slice borders 56 px) and "flat_white"
/// (8 x 8, a plain square to tint).
class MenuPropsArt {
  public:
    /// Registers every sprite; later calls do nothing.
    static void Register();
    static std::shared_ptr<platform::Texture2D> PaintGear();
    static std::shared_ptr<platform::Texture2D> PaintBubble();
    static std::shared_ptr<platform::Texture2D> PaintRope();
    static std::shared_ptr<platform::Texture2D> PaintPanel();
};

}  // namespace Art
