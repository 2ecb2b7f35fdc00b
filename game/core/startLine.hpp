#pragma once

#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

namespace platform {
class TextLabel;
}

/// The start line of a run: hidden at creation, shown and faded in at the run start, told to leave at
/// the first gear link or a head start, and destroyed at the end of its exit animation.
class startLine : public platform::Component {
  public:
    /// Animated by the line's own clips and copied to the label each frame.
    platform::Color alpha2{1.0f, 1.0f, 1.0f, 1.0f};
    /// The run has begun; the exit starts in the first frame in which the line is active.
    bool end = false;
    /// The label on the first child.
    platform::Ref<platform::TextLabel> mat2;

    void Awake() override;
    void Update() override;
    const platform::MethodTable& Methods() const override;

    /// Fires the animator trigger "start".
    void StartFade();
    /// Plays "tut_idle_anim".
    void SetIdle();
    /// Destroys the line's object.
    void evDestroy();
};
