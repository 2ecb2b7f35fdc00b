#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The home screen's logo, "title_logo" (680 x 300): "GORVANE" in heavy brass letters with a dark
/// outline and drop shadow, over a red ribbon banner with folded tails and small gears at its ends.
class TitleArt {
  public:
    static constexpr int kWidth = 680;
    static constexpr int kHeight = 300;

    static void Register();
    static std::shared_ptr<platform::Texture2D> PaintLogo();
};

}  // namespace Art
