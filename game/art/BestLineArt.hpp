#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The best-score line across the shaft: "best_line" (720 x 20, brass dashes with a dark edge) and
/// "best_line_tag" (180 x 84, the red plate that carries the "BEST" caption and the height, with a notch
/// pointing down at the line).
class BestLineArt {
  public:
    static constexpr int kLineWidth = 720;
    static constexpr int kLineHeight = 20;
    static constexpr int kTagWidth = 180;
    static constexpr int kTagHeight = 84;

    /// Safe to call more than once.
    static void Register();
    static std::shared_ptr<platform::Texture2D> PaintLine();
    static std::shared_ptr<platform::Texture2D> PaintTag();
};

}  // namespace Art
