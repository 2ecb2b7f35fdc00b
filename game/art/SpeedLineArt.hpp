#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The climb's speed line, "speed_line" (48 x 48): a thin white streak, bright at its falling head and
/// fading up its tail, on a clear square (particles are drawn as squares).
class SpeedLineArt {
  public:
    static constexpr const char* kLine = "speed_line";
    static constexpr int kSize = 48;

    static void Register();
    static std::shared_ptr<platform::Texture2D> PaintLine();
};

}  // namespace Art
