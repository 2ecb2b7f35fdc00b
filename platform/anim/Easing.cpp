/*
 * Maps a progress clamped to [0, 1] onto one of four curves, with Evaluate picking the curve from
 * an enum value at run time.
 */
#include "platform/anim/Easing.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace platform {

namespace {

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

float Easing::Linear(float t) {
    return Clamp01(t);
}

float Easing::InOutSine(float t) {
    return (1.0f - std::cos(std::numbers::pi_v<float> * Clamp01(t))) * 0.5f;
}

float Easing::Hermite(float t) {
    t = Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

float Easing::Bounce(float t) {
    t = Clamp01(t);
    const float rest = 1.0f - t;
    // The clamp keeps rest at 0 or above; std::pow of a negative base with exponent 2.2 would give
    // NaN. At t = 0.5 the wave is about 0.157, so the result is (0.157 + 0.5) * 1.6, about 1.05.
    const float wave =
        std::sin(t * std::numbers::pi_v<float> * (0.2f + 2.5f * t * t * t)) * std::pow(rest, 2.2f);
    return (wave + t) * (1.0f + 1.2f * rest);
}

float Easing::Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return Linear(t);
        case Ease::InOutSine:
            return InOutSine(t);
        case Ease::Hermite:
            return Hermite(t);
        case Ease::Bounce:
            return Bounce(t);
    }
    throw std::logic_error("Easing: unknown ease");
}

}  // namespace platform
