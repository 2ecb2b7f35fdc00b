/*
 * Represents every paint as a function from a pixel position to a colour. The gradients reduce the
 * position to one number t and look it up in a sorted list of stops, which copies of the paint
 * share.
 */
#include "platform/render/Paint.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

// Needs sorted, non-empty stops, which Checked ensures. With stops at 0.2 and 0.6, t = 0.3 gives k
// = 0.25.
Color Sample(const std::vector<Paint::Stop>& stops, float t) {
    if (t <= stops.front().offset) {
        return stops.front().color;
    }
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].offset) {
            const float span = stops[i].offset - stops[i - 1].offset;
            const float k = span > 0.0f ? (t - stops[i - 1].offset) / span : 1.0f;
            return Color::LerpUnclamped(stops[i - 1].color, stops[i].color, k);
        }
    }
    return stops.back().color;
}

std::shared_ptr<const std::vector<Paint::Stop>> Checked(std::vector<Paint::Stop> stops) {
    if (stops.empty()) {
        throw std::logic_error("Paint: a gradient needs at least one stop");
    }
    // A stable sort keeps stops of equal offset in the order given, so two of them make a hard
    // edge with the first colour before it and the second after.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Paint::Stop& a, const Paint::Stop& b) { return a.offset < b.offset; });
    return std::make_shared<const std::vector<Paint::Stop>>(std::move(stops));
}

}  // namespace

Paint Paint::Solid(Color color) {
    return Paint([color](Vector2) { return color; });
}

Paint Paint::Linear(Vector2 from, Vector2 to, std::vector<Stop> stops) {
    auto shared = Checked(std::move(stops));
    const Vector2 axis = to - from;
    // The floor prevents a division by zero; when from equals to, t is 0 everywhere.
    const float length2 = std::max(Vector2::Dot(axis, axis), 1e-6f);
    return Paint([shared, from, axis, length2](Vector2 p) {
        return Sample(*shared, Vector2::Dot(p - from, axis) / length2);
    });
}

Paint Paint::Radial(Vector2 center, float radius, std::vector<Stop> stops) {
    auto shared = Checked(std::move(stops));
    const float r = std::max(radius, 1e-3f);
    return Paint([shared, center, r](Vector2 p) {
        const Vector2 d = p - center;
        return Sample(*shared, std::sqrt(d.x * d.x + d.y * d.y) / r);
    });
}

Paint Paint::Custom(std::function<Color(Vector2)> colorAt) {
    if (!colorAt) {
        throw std::logic_error("Paint::Custom needs a colour function");
    }
    return Paint(std::move(colorAt));
}

// Wraps a copy of the function, so this paint is unchanged and calls multiply: 0.5 twice leaves a
// quarter of the alpha.
Paint Paint::WithOpacity(float opacity) const {
    return Paint([inner = colorAt_, opacity](Vector2 p) {
        Color c = inner(p);
        c.a *= opacity;
        return c;
    });
}

}  // namespace platform
