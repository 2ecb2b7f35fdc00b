#pragma once

#include <optional>

#include "platform/engine/Color.hpp"
#include "platform/engine/Vector2.hpp"

namespace platform {
class Transform;
}

/// How a falling hazard (a boulder, a log) breaks: its first children are its pieces, the child after
/// them its smoke trail, which goes with the first piece and thins out; each piece leaves at the hazard's
/// speed, pushed out from its centre at the point of contact.
struct HazardShatter {
    int pieces = 3;
    /// The trail line's colours from head to tail; the line keeps its own when none are given.
    std::optional<platform::Color> trailHead;
    std::optional<platform::Color> trailTail;

    /// Sends the pieces of the hazard under `self` off. Nothing when the hazard has no trail child.
    void Apply(platform::Transform& self, platform::Vector2 velocity, platform::Vector2 contactPoint) const;
};
