#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The missions' marks: "mission_star" (96 x 96, a five-pointed brass star with a dark rim), one per
/// mission level on the completion toast and on the home screen's mission rows.
class MissionArt {
  public:
    static constexpr int kStarSize = 96;

    /// Registers every sprite; later calls do nothing.
    static void Register();
    static std::shared_ptr<platform::Texture2D> PaintStar();
};

}  // namespace Art
