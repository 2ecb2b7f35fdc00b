#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/ui/IBeginDragHandler.hpp"
#include "platform/ui/IDragHandler.hpp"
#include "platform/ui/IEndDragHandler.hpp"
#include "platform/ui/IInitializePotentialDragHandler.hpp"
#include "platform/ui/UIEvent.hpp"

namespace platform {

class RectTransform;

/// A list whose content a pointer drags inside a viewport, along the enabled axes. On release the content
/// glides on (inertia, decelerating in real time) and is kept inside the viewport: Clamped stops it at the
/// ends, Elastic lets it pull past them with growing resistance and springs back. Runs in real time, so it
/// scrolls while the game is paused. Content and viewport are expected to share one scale, the content being
/// the viewport's child as usual.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    /// The moving rect (usually a child of the viewport).
    Ref<RectTransform> content;
    /// The visible window; this object's rect when empty.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the elastic spring takes to bring the content back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// Share of the glide speed left after one second.
    float decelerationRate = 0.135f;
    /// Raised with the normalized position whenever the content moved (or the bounds changed).
    UIEvent<Vector2> onValueChanged;

    /// Content units per second, this frame.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }

    /// 0 shows the content's left (bottom) end, 1 its right (top) end.
    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float position);
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float position);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    /// Inertia, the elastic spring and the velocity, after the frame's other updates.
    void LateUpdate() override;

  private:
    struct Box {
        Vector2 min;
        Vector2 max;
        Vector2 size() const { return max - min; }
        bool operator==(const Box&) const = default;
    };

    RectTransform* ViewRect() const;
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedOn(int axis);
    void SetNormalizedOn(float value, int axis);
    static float RubberDelta(float overStretching, float viewSize);

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Box viewBounds_;
    Box contentBounds_;
    Box previousViewBounds_;
    Box previousContentBounds_;
    Vector2 previousPosition_;
    bool havePrevious_ = false;
};

}  // namespace platform
