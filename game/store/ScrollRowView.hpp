#pragma once

#include <optional>

#include "platform/engine/Ref.hpp"

namespace platform {
class Camera;
class Component;
class Transform;
}  // namespace platform
class ContentAnim;

/// Where a row of a scrolling list (the store's screens, the settings) stands: a row shows its contents
/// only while it lies inside its screen's band and that screen has slid in, so a long list costs one
/// position check per row and frame.
class ScrollRowView {
  public:
    /// The row's new shown state when it should change, else nothing. Inside: between bottomLimit and
    /// topLimit (fractions of the screen's height, as uiCamera sees the row; without a camera, inside when
    /// allowed); a row that comes inside shows only once the switcher that slides its screen in has it in.
    std::optional<bool> Change(const platform::Component& row, const platform::Camera* uiCamera,
                               float bottomLimit, float topLimit, bool shown, bool allowed = true);
    /// Shows or hides the row's contents: its first child.
    static void ShowContents(platform::Transform& row, bool shown);

  private:
    platform::Ref<ContentAnim> switcher_;
    bool switcherLooked_ = false;
};
