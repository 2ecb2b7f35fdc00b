#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

namespace platform {
class Animator;
}  // namespace platform

class ovni;

/// The UFO's beam: a box trigger under it that hands what enters to the UFO, with an animator ("beam_start",
/// "beam_loop", "beam_end") whose events open, hold and close it. Hidden in its first frame; the UFO shows
/// it for each shot.
class beamOvni : public platform::Component {
  public:
    platform::Ref<platform::Animator> anim;
    /// Its own object.
    platform::Ref<platform::GameObject> beam;

    void Start() override;
    void OnTriggerEnter2D(platform::Collider2D* other) override;
    const platform::MethodTable& Methods() const override;

    // Events of its animations.
    void evAnimStart();
    void evAnim();
    void evAnimEnd();
    void BeamSound1();
    void BeamSound2();
    void BeamSound3();
    /// Closes the beam (called by the UFO).
    void endBeam();

  private:
    ovni* Ufo() const;
    void SetTrigger(bool enabled);
};
