#pragma once

#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class Image;
class RawImage;
}  // namespace platform
class MainMenuManager;

/// The store screens' scroll decoration: two cogs turned by the list's height, a rope whose texture runs
/// with it, and the menu's scroll sound fed with the list's speed.
struct StoreScrollDecoration {
    /// Follows the list at height y; rot, offset and rpmTemp are the screen's own fields (the cogs' angles,
    /// the rope's offset and the last frame's height). Absent pieces are skipped.
    static void Follow(float y, platform::Vector3& rot, platform::Vector2& offset, float& rpmTemp,
                       platform::Image* cog1, platform::Image* cog2, platform::RawImage* rope,
                       MainMenuManager* menu);
};
