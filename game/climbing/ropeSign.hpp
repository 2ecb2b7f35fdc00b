#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

namespace platform {
class LineRenderer;
}

/// A hanging sign: its rope is a line drawn through the object's child points and on to the sign. The
/// vertex between the last child and the sign is left as the scene set it.
class ropeSign : public platform::Component {
  public:
    /// The line on this object, taken in the first frame.
    platform::Ref<platform::LineRenderer> Line;
    /// The sign that hangs from the rope (scene data).
    platform::Ref<platform::Transform> Sign;

    void Start() override;
    void Update() override;
};
