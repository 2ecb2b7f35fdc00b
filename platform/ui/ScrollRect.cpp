/*
 * Moves a content rect inside a viewport by drag, glide, spring or setter, with both measured as
 * boxes in the viewport's local space. UpdateBounds refreshes the boxes, and CalculateOffset turns
 * them into the shift that would close a gap at an edge. OnBeginDrag stores the starting points
 * that OnDrag works from. LateUpdate moves the content while no drag is on, measures the speed
 * while one is, and raises onValueChanged when the position or a box differs from the last
 * recorded one.
 */
#include "platform/ui/ScrollRect.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/Mathf.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/ui/PointerEventData.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/RectTransformUtility.hpp"

namespace platform {

namespace {

float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    RectTransform* view = viewport.Get();
    return view != nullptr ? view : GetComponent<RectTransform>();
}

void ScrollRect::OnEnable() {
    // Makes the first LateUpdate after enabling only record the state: it raises no event and
    // measures no speed against an old position.
    havePrevious_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

// Shrinks an overshoot so that it nears viewSize but never reaches it, keeping its sign. With a
// view of 100, a pull of 100 gives (1 - 1 / 1.55) * 100, about 35.5. The early return avoids
// dividing by a zero size.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

void ScrollRect::UpdateBounds() {
    const RectTransform* view = ViewRect();
    if (view == nullptr) {
        return;
    }
    const Rect viewRect = view->rect();
    viewBounds_ = {viewRect.min(), viewRect.max()};
    const RectTransform* moving = content.Get();
    if (moving == nullptr) {
        contentBounds_ = {};
        return;
    }
    // The content's corners in the viewport's space.
    Vector2 min{Mathf::Infinity, Mathf::Infinity};
    // The box starts inside out, so the first corner sets both ends.
    Vector2 max{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    for (const Vector3& corner : moving->GetWorldCorners()) {
        const Vector3 local = view->transform()->InverseTransformPoint(corner);
        min = Vector2::Min(min, {local.x, local.y});
        max = Vector2::Max(max, {local.x, local.y});
    }
    // Content smaller than the view counts as view-sized, placed by its pivot, so it rests at one end.
    Vector2 size = max - min;
    Vector2 centre = (min + max) * 0.5f;
    const Vector2 pivot = moving->pivot();
    const Vector2 viewSize = viewBounds_.size();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = At(viewSize, axis) - At(size, axis);
        if (excess > 0.0f) {
            // Example on y: view 0..100, content 60..100 with pivot 1. The excess is 60, the
            // centre goes from 80 to 80 - 60 * 0.5 = 50 and the size becomes 100, so the box is
            // 0..100 and content at the top counts as in place.
            At(centre, axis) -= excess * (At(pivot, axis) - 0.5f);
            At(size, axis) = At(viewSize, axis);
        }
    }
    contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the correction needed if the content moved by delta; nothing is moved here. Axes that
// are switched off get zero.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    const Vector2 min = contentBounds_.min + delta;
    const Vector2 max = contentBounds_.max + delta;
    if (horizontal) {
        const float minOffset = viewBounds_.min.x - min.x;
        const float maxOffset = viewBounds_.max.x - max.x;
        // A negative value means a gap at the low edge: view 0..100 and content 10..210 give -10.
        // A positive one only means hidden content. The small tolerance keeps rounding from
        // counting as a gap.
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        const float minOffset = viewBounds_.min.y - min.y;
        const float maxOffset = viewBounds_.max.y - max.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* moving = content.Get();
    if (moving == nullptr) {
        return;
    }
    const Vector2 current = moving->anchoredPosition();
    if (!horizontal) {
        position.x = current.x;
    }
    if (!vertical) {
        position.y = current.y;
    }
    // Bounds are measured again only after a real move, so contentBounds_ keeps matching the
    // anchored position for later code in the same frame.
    if (!(position.x == current.x && position.y == current.y)) {
        moving->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    (void)eventData;
    // A press stops a running glide even if no drag follows.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    const RectTransform* view = ViewRect();
    if (!isActiveAndEnabled() || view == nullptr || !content) {
        return;
    }
    UpdateBounds();
    pointerStartLocal_ = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *view, eventData.position, eventData.pressEventCamera(), pointerStartLocal_);
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    const RectTransform* view = ViewRect();
    if (!dragging_ || !isActiveAndEnabled() || view == nullptr || !content) {
        return;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                  eventData.pressEventCamera(), local)) {
        return;
    }
    UpdateBounds();
    // The position is worked out from the start of the drag, not from the last event, so clamping
    // adds up no error and the content meets the pointer again when it returns from beyond an
    // edge.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // The boxes describe the content where it is now, so the wanted position is passed as a
    // difference from the current one.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (At(offset, axis) != 0.0f) {
                // Adding the offset has put the content exactly on the edge; this lets part of the
                // pull back in. Pulled 100 past the edge of a 100 view, the offset is -100 and the
                // content ends about 35.5 beyond.
                At(position, axis) -= RubberDelta(At(offset, axis), At(viewBounds_.size(), axis));
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    (void)eventData;
    // velocity_ is kept on purpose: LateUpdate uses it for the glide or the spring.
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* moving = content.Get();
    if (moving == nullptr || ViewRect() == nullptr) {
        return;
    }
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset({});
    // Without elapsed time nothing moves, and the division by dt below is avoided; the change
    // check still runs.
    if (dt > 0.0f) {
        if (!dragging_ &&
            (!(offset.x == 0.0f && offset.y == 0.0f) || !(velocity_.x == 0.0f && velocity_.y == 0.0f))) {
            Vector2 position = moving->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (movementType == MovementType::Elastic && At(offset, axis) != 0.0f) {
                    float speed = At(velocity_, axis);
                    // The spring aims at the current position plus the offset, which is the edge.
                    // Its speed is kept in velocity_ between frames, so a glide passes into the
                    // spring without a jump.
                    At(position, axis) =
                        Mathf::SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed,
                                          elasticity, Mathf::Infinity, dt);
                    At(velocity_, axis) = std::fabs(speed) < 1.0f ? 0.0f : speed;
                } else if (inertia) {
                    // Raising the rate to dt makes the decay independent of the frame rate: at
                    // 0.135, a speed of 1000 is 135 after one second however many frames that
                    // took. Speeds below 1 are cut to zero, or the glide would never end.
                    At(velocity_, axis) *= std::pow(decelerationRate, dt);
                    if (std::fabs(At(velocity_, axis)) < 1.0f) {
                        At(velocity_, axis) = 0.0f;
                    }
                    At(position, axis) += At(velocity_, axis) * dt;
                } else {
                    At(velocity_, axis) = 0.0f;
                }
            }
            if (movementType == MovementType::Clamped) {
                // Runs after both axes have moved, taking the new position as a delta from the
                // still unmoved content.
                position += CalculateOffset(position - moving->anchoredPosition());
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia && havePrevious_) {
            // This must come before previousPosition_ is updated below, as it needs the position
            // of the last frame. The blend smooths jerky input: at dt = 1/60 the new sample weighs
            // about 0.17, and the cap at 1 stops long frames from overshooting.
            const Vector2 measured = (moving->anchoredPosition() - previousPosition_) / dt;
            velocity_ = Vector2::LerpUnclamped(velocity_, measured, std::min(1.0f, dt * 10.0f));
        }
    }
    const Vector2 position = moving->anchoredPosition();
    if (!havePrevious_ || !(viewBounds_ == previousViewBounds_) ||
        !(contentBounds_ == previousContentBounds_) ||
        !(position.x == previousPosition_.x && position.y == previousPosition_.y)) {
        const bool first = !havePrevious_;
        previousViewBounds_ = viewBounds_;
        previousContentBounds_ = contentBounds_;
        previousPosition_ = position;
        havePrevious_ = true;
        if (!first) {
            // Raised after the previous values are stored, so a move made by a listener shows up
            // as a new change in the next LateUpdate.
            onValueChanged.Invoke(normalizedPosition());
        }
    }
}

float ScrollRect::NormalizedOn(int axis) {
    UpdateBounds();
    const float contentSize = At(contentBounds_.size(), axis);
    const float viewSize = At(viewBounds_.size(), axis);
    const float hidden = contentSize - viewSize;
    if (hidden <= 0.0f) {
        return At(viewBounds_.min, axis) > At(contentBounds_.min, axis) ? 1.0f : 0.0f;
    }
    // View 0..100 with content -50..250 hides 200, and (0 + 50) / 200 gives 0.25. When nothing is
    // hidden, the branch above avoids the division and answers 0 or 1.
    return (At(viewBounds_.min, axis) - At(contentBounds_.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedOn(float value, int axis) {
    RectTransform* moving = content.Get();
    if (moving == nullptr) {
        return;
    }
    UpdateBounds();
    const float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
    const float wantedMin = At(viewBounds_.min, axis) - value * hidden;
    Vector2 position = moving->anchoredPosition();
    // Shifts the anchored position by the distance the low edge has to travel. For value 0.25, 200
    // hidden and the view starting at 0, the content's low edge must land at -50. The value isn't
    // clamped.
    const float target = At(position, axis) + wantedMin - At(contentBounds_.min, axis);
    if (std::fabs(At(position, axis) - target) > 0.01f) {
        At(position, axis) = target;
        // Set directly, not through SetContentAnchoredPosition, so it also works on an axis where
        // dragging is switched off.
        moving->SetAnchoredPosition(position);
        At(velocity_, axis) = 0.0f;
        UpdateBounds();
    }
}

Vector2 ScrollRect::normalizedPosition() {
    return {NormalizedOn(0), NormalizedOn(1)};
}
void ScrollRect::SetNormalizedPosition(Vector2 position) {
    // Each call measures afresh and reads the current position, so the second builds on what the
    // first has written.
    SetNormalizedOn(position.x, 0);
    SetNormalizedOn(position.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() {
    return NormalizedOn(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetNormalizedOn(position, 0);
}
float ScrollRect::verticalNormalizedPosition() {
    return NormalizedOn(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalizedOn(position, 1);
}

}  // namespace platform
