#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class Animator;
}

/// The puff of smoke where a new gear rope is strung: it scrolls down with the gear walls and goes back to
/// the rope system's smoke pool at the end of its animation.
class ropeSmoke : public platform::Component {
  public:
    /// Scroll factor per displayed meter (before Game::baseParallaxMulti); 0 holds the puff still.
    float parallax = 0.0f;
    /// Displayed height when the puff last moved.
    float tempAnimPoints = 0.0f;
    platform::Ref<platform::Animator> anim;
    platform::Vector3 tempPos;

    /// Places the puff and plays the animation of the current stage.
    void Setup(platform::Vector3 pos, platform::Quaternion rot);
    void Update() override;
    /// Raised at the end of the puff's animation: back to the pool, inactive.
    void evDestroy();
    const platform::MethodTable& Methods() const override;

    /// The animator state of a stage's puff.
    static const char* StateForStage(int stage);
};
