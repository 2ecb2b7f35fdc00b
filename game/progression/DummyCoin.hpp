#pragma once

#include "platform/engine/Component.hpp"

/// The coin that spins in the game-over panel when a video doubles the run's acorns: it counts the
/// collected text up from the earned acorns to twice as many as its animation drives `t`, steps its
/// sparkles in real time (the game is frozen behind the panel) and removes itself at its animation's end.
class DummyCoin : public platform::Component {
  public:
    /// 0 to 1, driven by the coin's animation.
    float t = 0.0f;

    void Update() override;
    /// The event at the end of the coin's animation.
    void evDestroy();

    const platform::MethodTable& Methods() const override;
};
