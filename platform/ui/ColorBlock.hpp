#pragma once

#include "platform/engine/Color.hpp"

namespace platform {

/// The tints of a button's target graphic in its states, multiplied with the graphic's own colour.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    /// Scales every tint (1..5 brightens past the graphic's colour).
    float colorMultiplier = 1.0f;
    /// Seconds of real time a tint change takes.
    float fadeDuration = 0.1f;
};

}  // namespace platform
