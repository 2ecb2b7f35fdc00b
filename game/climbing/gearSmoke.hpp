#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class Animator;
}

class CogGen;

/// The puff of smoke a gear leaves on its wall at each activation or link. It sinks with the walls and
/// goes back to the field's idle smoke holder at the end of its animation.
class gearSmoke : public platform::Component {
  public:
    /// The walls' scroll factor; 0 keeps the puff still.
    float parallax = 0.0f;
    /// The displayed height when the puff last moved.
    float tempAnimPoints = 0.0f;
    platform::Ref<platform::Animator> anim;
    platform::Ref<CogGen> cogGen;

    void Update() override;
    const platform::MethodTable& Methods() const override;

    /// Places the puff (world position and rotation) and plays the current stage's look.
    void Setup(platform::Vector3 pos, platform::Quaternion rot, CogGen* script);
    /// Back to the field's idle smoke holder, inactive.
    void evDestroy();
};
