#pragma once

#include "platform/engine/Vector2.hpp"

namespace platform {

/// Where a touch is in its life, as seen by the frame that reads it.
enum class TouchPhase {
    Began,       ///< the finger went down since the last frame
    Moved,       ///< it moved since the last frame
    Stationary,  ///< it is down and did not move
    Ended,       ///< it was lifted; the touch is gone next frame
    Canceled,    ///< the system took it away (focus lost); gone next frame
};

/// One finger on the screen during this frame. Positions are screen pixels, origin bottom-left, y up.
struct Touch {
    /// Small id, stable while the finger stays down; reused once it is lifted.
    int fingerId = 0;
    /// Where the finger is (or was lifted), pixels.
    Vector2 position;
    /// Movement since the last frame, pixels; zero in the Began frame.
    Vector2 deltaPosition;
    /// Its state in this frame.
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace platform
