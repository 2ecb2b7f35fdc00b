#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The band across the shaft where a run starts, "start_line" (720 x 64): a chequered strip between two
/// riveted steel rails.
class StartLineArt {
  public:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 64;

    static void Register();
    static std::shared_ptr<platform::Texture2D> PaintStartLine();
};

}  // namespace Art
