#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The two halves of the heavy riveted steel door that closes over the screen between scenes, with a brass
/// gear emblem split across the seam. "door_left" and "door_right", each half the screen (360 x 1280).
class DoorArt {
  public:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1280;

    static void Register();
    /// The whole closed door, both halves side by side.
    static std::shared_ptr<platform::Texture2D> PaintDoor();
};

}  // namespace Art
