#include "platform/ui/RectTransform.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"

namespace platform {

namespace {

Vector2 LerpVector(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

}  // namespace

RectTransform* RectTransform::Of(const GameObject* object) {
    return object != nullptr ? object->GetComponent<RectTransform>() : nullptr;
}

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
        return;
    }
    if (local.x != written_.x || local.y != written_.y) {
        anchoredPosition_ += Vector2(local.x - written_.x, local.y - written_.y);
        written_ = {local.x, local.y};
    }
}

Rect RectTransform::ParentRect() const {
    const Transform* parent = transform()->parent();
    if (parent == nullptr) {
        return {};
    }
    const RectTransform* parentRect = Of(parent->gameObject());
    return parentRect != nullptr ? parentRect->rect() : Rect();
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    const Vector2 anchor = LerpVector(anchorMin_, anchorMax_, pivot_);
    return parent.position() + Vector2::Scale(parent.size(), anchor);
}

Rect RectTransform::rect() const {
    const Rect parent = ParentRect();
    const Vector2 size = Vector2::Scale(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::DriveAsCanvasRoot(Vector2 size) {
    canvasRoot_ = true;
    anchorMin_ = anchorMax_ = {0.0f, 0.0f};
    pivot_ = {0.5f, 0.5f};
    sizeDelta_ = size;
    anchoredPosition_ = {};
}

void RectTransform::ApplyLayout() {
    if (canvasRoot_) {
        return;
    }
    SyncFromTransform();
    const Vector2 local = AnchorReference() + anchoredPosition_;
    Vector3& position = transform()->localPosition;
    position.x = local.x;
    position.y = local.y;
    written_ = local;
}

Vector2 RectTransform::anchoredPosition() const {
    SyncFromTransform();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    SyncFromTransform();
    anchoredPosition_ = position;
    ApplyLayout();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    SyncFromTransform();
    anchorMin_ = anchor;
    ApplyLayout();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    SyncFromTransform();
    anchorMax_ = anchor;
    ApplyLayout();
}

void RectTransform::SetPivot(Vector2 pivot) {
    SyncFromTransform();
    pivot_ = pivot;
    ApplyLayout();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    SyncFromTransform();
    sizeDelta_ = size;
    ApplyLayout();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - offsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += Vector2::Scale(change, Vector2::one() - pivot_);
    ApplyLayout();
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - offsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += Vector2::Scale(change, pivot_);
    ApplyLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = ParentRect().size();
    Vector2 delta = sizeDelta_;
    if (axis == Axis::Horizontal) {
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

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Transform* placement = transform();
    for (Vector3& corner : corners) {
        corner = placement->TransformPoint(corner);
    }
    return corners;
}

}  // namespace platform
