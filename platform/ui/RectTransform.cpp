/*
 * Computes UI rects from anchors, pivot and sizeDelta, and keeps each Transform's local x and y in
 * step with them. Setters first adopt outside moves of the Transform, then change a field, bump
 * the global change count if sizes are affected, and place the object again. CurrentLayout
 * recomputes lazily, parent first, and LayoutIsCurrent decides whether a cached result still
 * holds. The counters are plain shared globals without locking, so layouts must be used from one
 * thread, const getters included, since those write the caches.
 */
#include "platform/ui/RectTransform.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"

namespace platform {

namespace {

Vector2 LerpVector(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

// Exact, unlike Vector2's ==: a change too small for that still moves the rect.
bool Same(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}

// Bumped by every change that can move a rect; a cache worked out at another count is stale.
std::uint64_t layoutChanges = 1;
// Numbers each computation of a layout, so a child can tell its parent's answer was replaced.
std::uint64_t layoutSerials = 0;

}  // namespace

RectTransform::RectTransform() {
    LayoutInputsChanged();
}

RectTransform::~RectTransform() {
    // Children that remembered this as their parent's rect must look again.
    LayoutInputsChanged();
}

// Makes every cached layout stale at once, not just this object's. The count starts at 1, so a
// layoutChange_ of 0 never matches.
void RectTransform::LayoutInputsChanged() {
    ++layoutChanges;
}

bool RectTransform::LayoutIsCurrent(bool parentCurrent) const {
    // Climbs the parent chain because moving an ancestor under another parent does not bump the
    // change count; only comparing each Transform's parent with the remembered one reveals it.
    for (const RectTransform* node = this;; parentCurrent = false) {
        if (node->layoutChange_ != layoutChanges || node->transform()->parent() != node->layoutParent_) {
            return false;
        }
        const RectTransform* parent = node->layoutParentRect_;
        if (parent == nullptr) {
            return true;
        }
        // No RectTransform went away since the count matched, so the parent pointer is still alive.
        if (parent->layoutSerial_ != node->layoutParentSerial_) {
            return false;
        }
        if (parentCurrent) {
            return true;
        }
        node = parent;
    }
}

const RectTransform::Layout& RectTransform::CurrentLayout() const {
    if (LayoutIsCurrent()) {
        return layout_;
    }
    const Transform* parent = transform()->parent();
    const RectTransform* parentRect = parent != nullptr ? Of(parent->gameObject()) : nullptr;
    // The recursion brings the parent up to date first, so the serial stored below belongs to the
    // result used here.
    const Rect area = parentRect != nullptr ? parentRect->CurrentLayout().rect : Rect();
    // Example: a parent rect of (-100, -50, 200, 100), anchors (0, 0) to (1, 1), sizeDelta (-20,
    // -20) and a centred pivot give size (180, 80), rect (-90, -40, 180, 80) and anchor reference
    // (0, 0).
    const Vector2 size = Vector2::Scale(area.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    const Vector2 anchor = LerpVector(anchorMin_, anchorMax_, pivot_);
    layout_.parent = area;
    layout_.rect = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    layout_.anchorReference = area.position() + Vector2::Scale(area.size(), anchor);
    layoutChange_ = layoutChanges;
    layoutParent_ = parent;
    layoutParentRect_ = parentRect;
    layoutParentSerial_ = parentRect != nullptr ? parentRect->layoutSerial_ : 0;
    // A fresh number even if the values came out the same, so children that used the earlier
    // result recompute. Counting from 1 leaves 0 free to mean no parent rect or not placed.
    layoutSerial_ = ++layoutSerials;
    return layout_;
}

RectTransform* RectTransform::Of(const GameObject* object) {
    return object != nullptr ? object->GetComponent<RectTransform>() : nullptr;
}

// If a setter or getter ran earlier the object is already attached, and this only adopts moves
// made since.
void RectTransform::Awake() {
    SyncFromTransform();
}

void RectTransform::SyncFromTransform() const {
    if (canvasRoot_) {
        return;
    }
    const Vector3 local = transform()->localPosition;
    if (!attached_) {
        // A component added to a placed object keeps the placement it finds.
        attached_ = true;
        anchoredPosition_ = Vector2(local.x, local.y) - AnchorReference();
        written_ = {local.x, local.y};
        placedSerial_ = 0;
        return;
    }
    // Adds the difference rather than recomputing from the anchors: written x 10, now 13, moves
    // anchoredPosition.x by 3. A parent resize not yet applied therefore isn't mistaken for a
    // move.
    if (local.x != written_.x || local.y != written_.y) {
        anchoredPosition_ += Vector2(local.x - written_.x, local.y - written_.y);
        written_ = {local.x, local.y};
        placedSerial_ = 0;
    }
}

Rect RectTransform::ParentRect() const {
    return CurrentLayout().parent;
}

Vector2 RectTransform::AnchorReference() const {
    return CurrentLayout().anchorReference;
}

Rect RectTransform::rect() const {
    return CurrentLayout().rect;
}

void RectTransform::DriveAsCanvasRoot(Vector2 size) {
    const Vector2 corner{0.0f, 0.0f};
    const Vector2 centre{0.5f, 0.5f};
    // The canvas drives this every frame; only a real change may throw the cached layouts away.
    if (!Same(anchorMin_, corner) || !Same(anchorMax_, corner) || !Same(pivot_, centre) ||
        !Same(sizeDelta_, size)) {
        LayoutInputsChanged();
    }
    // From here on SyncFromTransform and both ApplyLayout variants leave this Transform alone.
    canvasRoot_ = true;
    anchorMin_ = anchorMax_ = corner;
    pivot_ = centre;
    sizeDelta_ = size;
    anchoredPosition_ = {};
    placedSerial_ = 0;
}

void RectTransform::ApplyLayout() {
    CurrentLayout();
    if (!canvasRoot_) {
        Place();
    }
}

// Must run after the parent's own step in the same pass, since only the link to the parent is
// checked; a change further up would otherwise go unnoticed.
void RectTransform::ApplyLayoutInPass() {
    if (!LayoutIsCurrent(true)) {
        CurrentLayout();
    }
    // Kept current even for a canvas root, as its children trust it.
    if (!canvasRoot_) {
        Place();
    }
}

// Expects layout_ to be current already; both callers see to that.
void RectTransform::Place() {
    Vector3& position = transform()->localPosition;
    if (placedSerial_ != 0 && placedSerial_ == layoutSerial_ && position.x == written_.x &&
        position.y == written_.y) {
        return;  // the write would store the very same values
    }
    // Has to come before the write below, which would otherwise overwrite a move made directly on
    // the Transform.
    SyncFromTransform();
    const Vector2 local = layout_.anchorReference + anchoredPosition_;
    position.x = local.x;
    position.y = local.y;
    written_ = local;
    placedSerial_ = layoutSerial_;
}

Vector2 RectTransform::anchoredPosition() const {
    SyncFromTransform();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Settles any outside move first; left pending, it would later be added on top of the new
    // position.
    SyncFromTransform();
    anchoredPosition_ = position;
    placedSerial_ = 0;
    ApplyLayout();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    SyncFromTransform();
    // Changed only after the sync, because a first sync works out anchoredPosition against the old
    // anchors.
    anchorMin_ = anchor;
    LayoutInputsChanged();
    ApplyLayout();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    SyncFromTransform();
    anchorMax_ = anchor;
    LayoutInputsChanged();
    ApplyLayout();
}

void RectTransform::SetPivot(Vector2 pivot) {
    SyncFromTransform();
    pivot_ = pivot;
    LayoutInputsChanged();
    ApplyLayout();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    SyncFromTransform();
    sizeDelta_ = size;
    LayoutInputsChanged();
    ApplyLayout();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

// Moves the lower-left corner while the upper-right stays put. With pivot 0.5, width 100 and
// position 0, a change of 10 gives width 90 and position 5, so the right edge remains at 50.
// Reading offsetMin() also does the sync.
void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - offsetMin();
    sizeDelta_ -= change;
    LayoutInputsChanged();
    anchoredPosition_ += Vector2::Scale(change, Vector2::one() - pivot_);
    placedSerial_ = 0;
    ApplyLayout();
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - offsetMax();
    sizeDelta_ += change;
    LayoutInputsChanged();
    // The mirror case: the growth is shared out by the pivot, so a pivot at 0 needs no shift at
    // all.
    anchoredPosition_ += Vector2::Scale(change, pivot_);
    placedSerial_ = 0;
    ApplyLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = ParentRect().size();
    Vector2 delta = sizeDelta_;
    if (axis == Axis::Horizontal) {
        // Subtracts the anchor span: for size 150 in a parent 200 wide with anchors 0 to 1, the
        // delta is -50.
        delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin()), Vector3(r.xMin(), r.yMax()), Vector3(r.xMax(), r.yMax()),
            Vector3(r.xMax(), r.yMin())};
}

// Combines the current rect with the Transform as it stands, without placing it first, so after a
// parent resize the position may lag until ApplyLayout runs.
std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Transform* placement = transform();
    for (Vector3& corner : corners) {
        corner = placement->TransformPoint(corner);
    }
    return corners;
}

}  // namespace platform
