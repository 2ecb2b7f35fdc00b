#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The rope and what hangs on it: "rope_line", a twisted hemp strand that tiles along its length (drawn by
/// the rope's line, repeating); "rope_hook", the steel hook with its ring under a bolted plate that the
/// character's rope hangs from; "rope_fire", a flame licking a burning link; "rope_smoke_puff", the soft
/// puff where a gear rope is strung; "rope_stub", the short end of rope the raccoon grips, hanging down.
class RopeArt {
  public:
    static constexpr int kLineWidth = 64;
    static constexpr int kLineHeight = 20;

    /// Registers the sprites (once per process; later calls do nothing).
    static void Register();

    static std::shared_ptr<platform::Texture2D> PaintLine();
    static std::shared_ptr<platform::Texture2D> PaintHook();
    static std::shared_ptr<platform::Texture2D> PaintFire();
    static std::shared_ptr<platform::Texture2D> PaintSmokePuff();
    static std::shared_ptr<platform::Texture2D> PaintStub();
};

}  // namespace Art
