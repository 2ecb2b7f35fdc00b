/*
 * Hides its object on waking; once activated again, it copies the animated color to the label each
 * frame and passes an end request on to the animator. The remaining methods are reachable by name,
 * and the animator calls are skipped when the object has no Animator.
 */
#include "game/core/startLine.hpp"

#include "platform/anim/Animator.hpp"
#include "platform/render/TextLabel.hpp"

void startLine::Awake() {
    // Without a child mat2 is not assigned here, and Update skips the color copy while it is
    // empty.
    if (gameObject()->transform()->childCount() > 0) {
        mat2 = gameObject()->transform()->GetChild(0)->GetComponent<platform::TextLabel>();
    }
    // Hidden until the run start shows it.
    gameObject()->SetActive(false);
}

void startLine::Update() {
    if (mat2) {
        mat2->color = alpha2;
    }
    // The request is cleared as it is taken, so "end" is set once per request and not every frame.
    if (end) {
        end = false;
        if (auto* animator = GetComponent<platform::Animator>()) {
            animator->SetBool("end", true);
        }
    }
}

void startLine::StartFade() {
    if (auto* animator = GetComponent<platform::Animator>()) {
        animator->SetTrigger("start");
    }
}

void startLine::SetIdle() {
    if (auto* animator = GetComponent<platform::Animator>()) {
        animator->Play("tut_idle_anim");
    }
}

void startLine::evDestroy() {
    platform::Object::Destroy(gameObject());
}

const platform::MethodTable& startLine::Methods() const {
    static const auto table = platform::MethodTable::Of<startLine>({{"StartFade", &startLine::StartFade},
                                                                    {"SetIdle", &startLine::SetIdle},
                                                                    {"evDestroy", &startLine::evDestroy}});
    return table;
}
