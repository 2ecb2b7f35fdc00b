#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The in-run pause button, "pause_button" (128 x 128): a round glossy teal button in a brass ring,
/// with two white bars.
class PauseButtonArt {
  public:
    static constexpr int kSize = 128;

    static void Register();
    static std::shared_ptr<platform::Texture2D> PaintButton();
};

}  // namespace Art
