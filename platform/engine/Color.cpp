/*
 * Completes the colour type with a clamping blend and an equality that tolerates a distance just
 * under 0.00001 across all four channels together.
 */
#include "platform/engine/Color.hpp"

#include "platform/engine/Mathf.hpp"

namespace platform {

Color Color::Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

bool operator==(Color x, Color y) {
    const float dr = x.r - y.r;
    const float dg = x.g - y.g;
    const float db = x.b - y.b;
    const float da = x.a - y.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace platform
