#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The tutorial's pointing hand: a white cartoon glove with its finger pointing up (the scene turns it
/// toward the gear). Sprite "tutorial_hand" (96 x 128), painted when first shown.
class TutorialHandArt {
  public:
    static constexpr int kWidth = 96;
    static constexpr int kHeight = 128;

    static void Register();
    static std::shared_ptr<platform::Texture2D> PaintHand();
};

}  // namespace Art
