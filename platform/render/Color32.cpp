/*
 * Turns float colours into bytes and back, clamping and rounding on the way in.
 */
#include "platform/render/Color32.hpp"

namespace platform {
namespace {

std::uint8_t ToByte(float channel) {
    if (!(channel > 0.0f)) {
        return 0;  // also NaN
    }
    if (channel >= 1.0f) {
        return 255;
    }
    // Adding a half before the cut rounds to nearest: 0.5 becomes 128.
    return static_cast<std::uint8_t>(channel * 255.0f + 0.5f);
}

}  // namespace

Color32 Color32::FromColor(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Color32::ToColor() const {
    return Color::FromBytes(r, g, b, a);
}

}  // namespace platform
