#pragma once

#include "platform/engine/Color.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {

/// One corner of drawn geometry. Renderers give positions in world units; inside a shader effect they are
/// target pixels (x right, y down, z the distance in front of the camera). uv counts from the texture's
/// bottom-left corner, v up.
struct RenderVertex {
    Vector3 position;
    Vector2 uv;
    Color color = Color::white();
};

}  // namespace platform
