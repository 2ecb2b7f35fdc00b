/*
 * Holds what drawn UI elements share: a rect, a tint that fades over time, and the hit test for
 * pointers. A fade is stored as two colours, a start time and a duration, and tint() works out the
 * present value on demand, so nothing has to be updated each frame. Starting a new fade first
 * reads that value, which lets it take over from a running one without a jump.
 */
#include "platform/ui/Graphic.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/ICanvasRaycastFilter.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/RectTransformUtility.hpp"

namespace platform {

void Graphic::Awake() {
    rectTransform();
}

RectTransform* Graphic::rectTransform() {
    RectTransform* rect = GetComponent<RectTransform>();
    return rect != nullptr ? rect : gameObject()->AddComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

Color Graphic::tint() const {
    // Without a duration the target applies at once, which also avoids dividing by zero below.
    if (fadeDuration_ <= 0.0f) {
        return tintTo_;
    }
    // Must be the clock that fadeStart_ was read from. A fade of 0.5 seconds started at 2.0 is
    // halfway at 2.25.
    const float now = fadeRealTime_ ? Time::unscaledTime() : Time::time();
    return Color::Lerp(tintFrom_, tintTo_, (now - fadeStart_) / fadeDuration_);
}

Color Graphic::drawColor() const {
    return color * tint();
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Read before any fade field changes, since tint() depends on all of them, including the
    // choice of clock.
    const Color current = tint();
    if (!useAlpha) {
        target.a = current.a;
    }
    tintFrom_ = current;
    tintTo_ = target;
    fadeRealTime_ = ignoreTimeScale;
    fadeStart_ = ignoreTimeScale ? Time::unscaledTime() : Time::time();
    fadeDuration_ = Mathf::Max(0.0f, duration);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // Starting from the current tint keeps its red, green and blue as they are now, so a colour
    // fade still under way stops at that point.
    Color target = tint();
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

bool Graphic::Raycast(Vector2 screenPoint, Camera* eventCamera) const {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr ||
        !RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera)) {
        return false;
    }
    // Every filter from here up to the canvas root may veto; once a group ignores its parents, the groups
    // above stop counting (other filters still do).
    bool ignoreParentGroups = false;
    for (const GameObject* object = gameObject(); object != nullptr; object = object->ParentObject()) {
        for (Component* component : object->GetAllComponents()) {
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(component);
            // A disabled filter cannot veto, and a disabled group cannot cut off the groups above
            // it either.
            if (filter == nullptr || !component->enabled()) {
                continue;
            }
            if (auto* group = dynamic_cast<CanvasGroup*>(component)) {
                if (ignoreParentGroups) {
                    continue;
                }
                // Set before this group's own test below, so the group that ignores its parents
                // still has its say.
                ignoreParentGroups = group->ignoreParentGroups;
            }
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace platform
