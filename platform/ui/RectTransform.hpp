#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/Component.hpp"
#include "platform/engine/Rect.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {

/// The layout rectangle of a UI object. Every GameObject keeps its one engine Transform; this component
/// drives that Transform's local x and y from the layout (anchors, pivot, anchoredPosition, sizeDelta),
/// and rotation, scale and z stay the Transform's own. Writing the Transform's local position directly
/// (code, animation) moves anchoredPosition by the same amount, so both views stay consistent.
///
/// Units are the parent's local units: canvas units under a Canvas (reference pixels when a
/// CanvasScaler scales it). An object whose parent has no RectTransform lays out against an empty rect
/// at the parent's origin, so its size is sizeDelta alone.
class RectTransform : public Component {
  public:
    enum class Axis { Horizontal, Vertical };

    RectTransform();
    ~RectTransform() override;
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    /// Normalised anchor corners in the parent rect (0, 0 bottom-left; 1, 1 top-right).
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    /// Normalised point of this rect that anchoredPosition places (and rotation and scale turn around).
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    /// The pivot's offset from the anchor reference point, parent units.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    /// Size beyond the span of the anchors, parent units (the whole size for point anchors).
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size);
    /// Lower-left corner relative to the lower-left anchor, parent units.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 offset);
    /// Upper-right corner relative to the upper-right anchor, parent units.
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 offset);
    /// Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// The rect in this object's local space: the pivot is the origin.
    Rect rect() const;
    /// Corners in local space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    /// Corners in world space, in the same order.
    std::array<Vector3, 4> GetWorldCorners() const;

    /// The rect this one is laid out against, in the parent's local space (empty when the parent has no
    /// RectTransform).
    Rect ParentRect() const;
    /// Writes the layout into the Transform's local x and y. Setters do this at once; the canvas calls it
    /// for every object each frame, so a parent's change of size reaches its children.
    void ApplyLayout();
    /// This object's RectTransform, or nullptr.
    static RectTransform* Of(const GameObject* object);

    void Awake() override;

  private:
    friend class Canvas;

    /// A root canvas places its own Transform; its rect is the canvas size around the centre.
    void DriveAsCanvasRoot(Vector2 size);
    /// Where the pivot lands in the parent's local space when anchoredPosition is zero.
    Vector2 AnchorReference() const;
    /// Adopts a move of the Transform's local x and y made since the last write.
    void SyncFromTransform() const;

    // Layout values that depend only on sizes up the parent chain, worked out once and reused while
    // nothing they depend on has changed.
    struct Layout {
        Rect parent;
        Rect rect;
        Vector2 anchorReference;
    };
    const Layout& CurrentLayout() const;
    /// With parentCurrent the parent's own layout is known current (it was just laid out), so only the
    /// link to it is checked.
    bool LayoutIsCurrent(bool parentCurrent = false) const;
    /// One step of the canvas's layout pass, which visits parents before their children.
    void ApplyLayoutInPass();
    /// Writes anchorReference + anchoredPosition into the Transform unless it already holds exactly that.
    void Place();
    /// Any change that can move any rect: own size fields, a RectTransform appearing or going away.
    static void LayoutInputsChanged();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_;
    // What the layout last wrote into the Transform; a different value there was written by someone else.
    mutable Vector2 written_;
    mutable bool attached_ = false;
    bool canvasRoot_ = false;

    mutable Layout layout_;
    // The global change count the layout was worked out at (0: never), the parent it was worked out
    // against, and that parent's computation, so a parent recomputed since (moved elsewhere) is noticed.
    mutable std::uint64_t layoutChange_ = 0;
    mutable const Transform* layoutParent_ = nullptr;
    mutable const RectTransform* layoutParentRect_ = nullptr;
    mutable std::uint64_t layoutParentSerial_ = 0;
    mutable std::uint64_t layoutSerial_ = 0;
    // The layout the Transform was last placed from (0: none, or anchoredPosition changed since).
    mutable std::uint64_t placedSerial_ = 0;
};

}  // namespace platform
