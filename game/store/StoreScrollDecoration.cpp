/*
 * Turns a list's height into cog rotation, rope offset and scroll-sound level. It keeps no state
 * itself: each caller passes its own fields, and calls are expected once a frame because speed is
 * the height change since the last call.
 */
#include "game/store/StoreScrollDecoration.hpp"

#include "game/menus/MainMenuManager.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"

#include <cmath>

namespace {

// List units a frame at which the scroll sound is at its loudest, and per turn of the rope's texture.
constexpr float kFullScrollSpeed = 50.0f;
constexpr float kRopeUnits = 200.0f;

}  // namespace

void StoreScrollDecoration::Follow(float y, platform::Vector3& rot, platform::Vector2& offset, float& rpmTemp,
                                   platform::Image* cog1, platform::Image* cog2, platform::RawImage* rope,
                                   MainMenuManager* menu) {
    // Height is taken as degrees, while x and y keep the caller's tilt.
    rot.z = y;
    const platform::Quaternion turn = platform::Quaternion::Euler(rot.x, rot.y, rot.z);
    for (platform::Image* cog : {cog1, cog2}) {
        if (cog != nullptr) {
            cog->transform()->localRotation = turn;
        }
    }
    offset.x = y / kRopeUnits;
    if (rope != nullptr) {
        rope->uvRect.x = offset.x;
    }
    if (menu != nullptr) {
        menu->SetScrollSoundEffectParam(
            platform::Mathf::Clamp(std::fabs(y - rpmTemp), 0.0f, kFullScrollSpeed) / kFullScrollSpeed);
    }
    // Updated even without a menu, and only after the speed has been computed from the old value.
    rpmTemp = y;
}
