/*
 * Links the beam's animation to the UFO on the parent object: trigger contacts and sound steps go
 * up to it, and it calls down to close the beam. Closing takes two steps: endBeam plays the
 * closing animation with the triggers off, then evAnimEnd turns them on again and hides the
 * object.
 */
#include "game/hazards/beamOvni.hpp"

#include "game/hazards/ovni.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Collider2D.hpp"

const platform::MethodTable& beamOvni::Methods() const {
    // Methods are looked up by these strings, so a renamed method must keep the name its animation
    // event uses.
    static const auto table = platform::MethodTable::Of<beamOvni>({
        {"evAnimStart", &beamOvni::evAnimStart},
        {"evAnim", &beamOvni::evAnim},
        {"evAnimEnd", &beamOvni::evAnimEnd},
        {"BeamSound1", &beamOvni::BeamSound1},
        {"BeamSound2", &beamOvni::BeamSound2},
        {"BeamSound3", &beamOvni::BeamSound3},
        {"endBeam", &beamOvni::endBeam},
    });
    return table;
}

ovni* beamOvni::Ufo() const {
    platform::Transform* parent = transform()->parent();
    // Null without a parent or without an ovni on it; callers check for both.
    return parent != nullptr ? parent->GetComponent<ovni>() : nullptr;
}

void beamOvni::Start() {
    anim = GetComponent<platform::Animator>();
    beam = gameObject();
    gameObject()->SetActive(false);
}

void beamOvni::SetTrigger(bool enabled) {
    for (platform::Collider2D* trigger : GetComponents<platform::Collider2D>()) {
        trigger->SetEnabled(enabled);
    }
}

void beamOvni::OnTriggerEnter2D(platform::Collider2D* other) {
    if (ovni* ufo = Ufo()) {
        ufo->triggerEnter(other);
    }
}

void beamOvni::evAnimStart() {
    if (anim) {
        anim->Play("beam_start");
    }
}

void beamOvni::evAnim() {
    if (anim) {
        anim->Play("beam_loop");
    }
}

void beamOvni::endBeam() {
    if (anim) {
        anim->Play("beam_end");
    }
    // With the triggers off, nothing new is handed to the UFO while the beam closes.
    SetTrigger(false);
}

void beamOvni::evAnimEnd() {
    ovni* ufo = Ufo();
    if (ufo == nullptr || !ufo->caught) {
        // Ready for the next shot.
        if (anim) {
            anim->Play("beam_start");
        }
        if (ufo != nullptr) {
            ufo->beamEnd();
        }
    }
    // Undoes endBeam's switch-off before hiding, also after a catch, so that the next shot can
    // detect contacts.
    SetTrigger(true);
    gameObject()->SetActive(false);
}

void beamOvni::BeamSound1() {
    if (ovni* ufo = Ufo()) {
        ufo->SetBeamSoundParameter(0.1f);
    }
}

void beamOvni::BeamSound2() {
    if (ovni* ufo = Ufo()) {
        ufo->SetBeamSoundParameter(0.2f);
    }
}

void beamOvni::BeamSound3() {
    if (ovni* ufo = Ufo()) {
        ufo->SetBeamSoundParameter(0.3f);
    }
}
