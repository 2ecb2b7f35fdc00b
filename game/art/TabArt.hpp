#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The panel switchers' tab buttons, drawn pale so that the switcher tints them: "tab_button" (200 x 96,
/// a tab with rounded top corners in a dark outline, 9-slice borders 36 px) and "tab_inner" (200 x 96,
/// its raised face with a shine, 9-slice borders 36 px).
class TabArt {
  public:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 96;

    static void Register();
    static std::shared_ptr<platform::Texture2D> PaintTab();
    static std::shared_ptr<platform::Texture2D> PaintInner();
};

}  // namespace Art
