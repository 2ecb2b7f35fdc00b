#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Color.hpp"
#include "platform/engine/Vector2.hpp"

namespace platform {

/// What a painter fills a shape with: one colour, a linear or radial gradient, or any function of the
/// pixel position (painter coordinates: pixels from the top-left, y down).
class Paint {
  public:
    struct Stop {
        float offset;  ///< 0..1 along the gradient
        Color color;
    };

    static Paint Solid(Color color);
    /// Colours change from `from` to `to`; beyond the ends the end colours hold. Stops sorted by offset.
    static Paint Linear(Vector2 from, Vector2 to, std::vector<Stop> stops);
    static Paint Linear(Vector2 from, Vector2 to, Color start, Color end) {
        return Linear(from, to, {{0.0f, start}, {1.0f, end}});
    }
    /// Colours change with the distance from center, reaching the last stop at radius.
    static Paint Radial(Vector2 center, float radius, std::vector<Stop> stops);
    static Paint Radial(Vector2 center, float radius, Color inner, Color outer) {
        return Radial(center, radius, {{0.0f, inner}, {1.0f, outer}});
    }
    static Paint Custom(std::function<Color(Vector2)> colorAt);

    Color At(Vector2 point) const { return colorAt_(point); }
    /// The same paint with its alpha multiplied by opacity.
    Paint WithOpacity(float opacity) const;

  private:
    explicit Paint(std::function<Color(Vector2)> colorAt) : colorAt_(std::move(colorAt)) {}

    std::function<Color(Vector2)> colorAt_;
};

}  // namespace platform
