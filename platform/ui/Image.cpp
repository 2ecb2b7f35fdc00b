/*
 * Builds the mesh of a sprite image in one of three ways: a single quad, a grid of nine cells that
 * keeps the borders unstretched, or a partial fill. PopulateMesh picks the way from the type and
 * the sprite's border. Plain and filled images use DrawingRect, which may shrink to the sprite's
 * proportions, while sliced ones cover the whole rect. Radial fills are worked out in a unit
 * square and then scaled to the rect, with texture coordinates taken from the final positions.
 */
#include "platform/ui/Image.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/engine/Mathf.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/Texture.hpp"
#include "platform/ui/RectTransform.hpp"

namespace platform {

namespace {

Rect SpriteUv(const Sprite* sprite) {
    return sprite != nullptr ? sprite->uvRect() : Rect(0.0f, 0.0f, 1.0f, 1.0f);
}

// The texture coordinates of a point of the drawing rect, stretching the sprite's region over it.
Vector2 UvAt(Vector2 point, const Rect& r, const Rect& uv) {
    // A rect without width or height maps to the region's low edge instead of dividing by zero.
    const float u = r.width != 0.0f ? (point.x - r.x) / r.width : 0.0f;
    const float v = r.height != 0.0f ? (point.y - r.y) / r.height : 0.0f;
    return {uv.x + u * uv.width, uv.y + v * uv.height};
}

// Where a ray from a point inside (or on the edge of) r leaves it.
Vector2 ExitPoint(const Rect& r, Vector2 from, float degrees) {
    const Vector2 direction{std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad)};
    float t = Mathf::Infinity;
    // Nearly axis-aligned rays skip the sides they run along. At 90 degrees from corner (0, 0),
    // rounding can make the cosine slightly negative; testing the left side would then give t = 0
    // and leave the point on the corner.
    if (direction.x > 1e-6f) {
        t = std::min(t, (r.xMax() - from.x) / direction.x);
    } else if (direction.x < -1e-6f) {
        t = std::min(t, (r.xMin() - from.x) / direction.x);
    }
    if (direction.y > 1e-6f) {
        t = std::min(t, (r.yMax() - from.y) / direction.y);
    } else if (direction.y < -1e-6f) {
        t = std::min(t, (r.yMin() - from.y) / direction.y);
    }
    // The nearest side wins: from (0.5, 0.5) at 45 degrees both sides give t of about 0.707, which
    // is the corner (1, 1).
    return from + direction * std::max(0.0f, t);
}

}  // namespace

Texture* Image::mainTexture() const {
    return sprite ? sprite->texture().get() : nullptr;
}

void Image::SetNativeSize() {
    if (!sprite) {
        return;
    }
    // A sprite with 200 pixels per unit and a multiplier of 1 gives 2, so 64 pixels become 32
    // canvas units.
    const float pixelsPerCanvasUnit = sprite->pixelsPerUnit() / 100.0f * pixelsPerUnitMultiplier;
    RectTransform* rect = rectTransform();
    // Bringing the anchors together makes the size delta the size itself, not an addition to a
    // stretched span.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(sprite->rect().size() / (pixelsPerCanvasUnit > 0.0f ? pixelsPerCanvasUnit : 1.0f));
}

Rect Image::DrawingRect() const {
    const RectTransform* rectTransform = GetComponent<RectTransform>();
    Rect r = rectTransform != nullptr ? rectTransform->rect() : Rect();
    // Both heights are divisors below, so a zero in either keeps the full rect.
    if (!preserveAspect || !sprite || sprite->rect().height <= 0.0f || r.height == 0.0f) {
        return r;
    }
    const float spriteRatio = sprite->rect().width / sprite->rect().height;
    const float rectRatio = r.width / r.height;
    const Vector2 pivot = rectTransform->pivot();
    if (spriteRatio > rectRatio) {
        const float height = r.width / spriteRatio;
        // The spare space is shared out by the pivot, and the old height is needed for that before
        // it is replaced. A 2:1 sprite in a 100 by 100 rect gets height 50, and a pivot of 0.5
        // moves it up by 25.
        r.y += (r.height - height) * pivot.y;
        r.height = height;
    } else {
        const float width = r.height * spriteRatio;
        r.x += (r.width - width) * pivot.x;
        r.width = width;
    }
    return r;
}

void Image::PopulateMesh(UIMesh& mesh) {
    const Color c = drawColor();
    const Vector4 border = sprite ? sprite->border() : Vector4();
    const bool hasBorder = border.x > 0.0f || border.y > 0.0f || border.z > 0.0f || border.w > 0.0f;
    if (type == Type::Sliced && hasBorder) {
        PopulateSliced(mesh, c);
    } else if (type == Type::Filled) {
        PopulateFilled(mesh, c);
    } else {
        // A sliced image without borders still fills the whole rect, so preserveAspect has no
        // effect on it.
        const Rect r = type == Type::Sliced ? rectTransform()->rect() : DrawingRect();
        const Rect uv = SpriteUv(sprite.get());
        mesh.AddQuad(r.min(), r.max(), uv.min(), uv.max(), c);
    }
}

void Image::PopulateSliced(UIMesh& mesh, Color tint) {
    const Rect r = rectTransform()->rect();
    // The components are left, bottom, right and top, in texture pixels. The sprite is not tested
    // here because PopulateMesh calls this only when it found a border.
    const Vector4 pixels = sprite->border();
    const float pixelsPerCanvasUnit =
        std::max(1e-6f, sprite->pixelsPerUnit() / 100.0f * pixelsPerUnitMultiplier);
    float left = pixels.x / pixelsPerCanvasUnit;
    float bottom = pixels.y / pixelsPerCanvasUnit;
    float right = pixels.z / pixelsPerCanvasUnit;
    float top = pixels.w / pixelsPerCanvasUnit;
    // Borders wider than the rect shrink together, so the corners still meet.
    const float width = std::fabs(r.width);
    const float height = std::fabs(r.height);
    if (left + right > width && left + right > 0.0f) {
        // Borders of 20 and 40 in a width of 30 scale by 0.5 to 10 and 20, leaving no middle
        // column.
        const float scale = width / (left + right);
        left *= scale;
        right *= scale;
    }
    if (bottom + top > height && bottom + top > 0.0f) {
        const float scale = height / (bottom + top);
        bottom *= scale;
        top *= scale;
    }
    const Rect outer = sprite->uvRect();
    const float textureWidth = static_cast<float>(sprite->texture()->width());
    const float textureHeight = static_cast<float>(sprite->texture()->height());
    const std::array<float, 4> xs{r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const std::array<float, 4> ys{r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    // Texture cuts use the unscaled pixel borders, so a shrunken corner still shows its whole
    // artwork. A border of 16 in a texture 256 wide moves the cut by 0.0625.
    const std::array<float, 4> us{outer.xMin(), outer.xMin() + pixels.x / textureWidth,
                                  outer.xMax() - pixels.z / textureWidth, outer.xMax()};
    const std::array<float, 4> vs{outer.yMin(), outer.yMin() + pixels.y / textureHeight,
                                  outer.yMax() - pixels.w / textureHeight, outer.yMax()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) {
                continue;
            }
            // Skips cells without area, such as those of a missing border or a squeezed-out
            // middle.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) {
                continue;
            }
            mesh.AddQuad({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
                         {us[column + 1], vs[row + 1]}, tint);
        }
    }
}

void Image::PopulateFilled(UIMesh& mesh, Color tint) {
    const float amount = Mathf::Clamp01(fillAmount);
    if (amount <= 0.0f) {
        return;
    }
    const Rect r = DrawingRect();
    const Rect uv = SpriteUv(sprite.get());
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Vector2 min = r.min();
        Vector2 max = r.max();
        if (fillMethod == FillMethod::Horizontal) {
            const float cut = r.width * amount;
            if (fillOrigin == static_cast<int>(OriginHorizontal::Right)) {
                min.x = max.x - cut;
            } else {
                max.x = min.x + cut;
            }
        } else {
            const float cut = r.height * amount;
            if (fillOrigin == static_cast<int>(OriginVertical::Top)) {
                min.y = max.y - cut;
            } else {
                max.y = min.y + cut;
            }
        }
        // Coordinates are measured against the full rect, so the fill uncovers the picture instead
        // of squeezing it. At 0.25 from the right, a width of 200 shows the last 50 units and the
        // last quarter of the texture.
        mesh.AddQuad(min, max, UvAt(min, r, uv), UvAt(max, r, uv), tint);
        return;
    }

    // Radial: a fan around the centre of the sweep, cut where its rays leave the rect. Angles are taken in
    // the rect's normalised square, so a quarter of a wide gauge still ends at its corner.
    const Rect unit(0.0f, 0.0f, 1.0f, 1.0f);
    // In the order of the Origin90 values.
    static constexpr std::array<Vector2, 4> kUnitCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    // Keeps the origin a valid index into the four-element tables below.
    const int origin = std::clamp(fillOrigin, 0, 3);
    Vector2 centre{0.5f, 0.5f};
    float range = 360.0f;
    float start = 0.0f;
    if (fillMethod == FillMethod::Radial90) {
        centre = kUnitCorners[origin];
        range = 90.0f;
        // The clockwise sweep starts along one side of the corner: 90 degrees (up) for origin 0 at
        // the bottom left, 0 (right) for origin 1 at the top left.
        start = 90.0f - 90.0f * static_cast<float>(origin);
    } else if (fillMethod == FillMethod::Radial180) {
        static constexpr std::array<Vector2, 4> kEdges{{{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}};
        // Directions pointing out of the rect at each edge's midpoint. A quarter turn clockwise
        // from there lies along the edge: the bottom edge starts at 180 and sweeps over the top to
        // 0.
        static constexpr std::array<float, 4> kOutward{270.0f, 180.0f, 90.0f, 0.0f};
        centre = kEdges[origin];
        range = 180.0f;
        start = kOutward[origin] - 90.0f;
    } else {
        start = 270.0f + 90.0f * static_cast<float>(origin);
    }
    // Counter-clockwise sweeps cover the same quarter or half, starting from its other side.
    const float direction = fillClockwise ? -1.0f : 1.0f;
    // A full circle starts from the same ray in both directions, so it needs no shift.
    const float begin = !fillClockwise && fillMethod != FillMethod::Radial360 ? start - range : start;
    const float sweep = range * amount;

    // The sweep's edges plus every corner strictly inside it, in sweep order.
    std::vector<float> angles{0.0f};
    for (const Vector2& corner : kUnitCorners) {
        const Vector2 toCorner = corner - centre;
        // The corner that is itself the centre has no direction.
        if (toCorner.SqrMagnitude() < 1e-10f) {
            continue;
        }
        const float angle = std::atan2(toCorner.y, toCorner.x) * Mathf::Rad2Deg;
        // Degrees travelled from the start in the sweep's direction. For origin 0 of a clockwise
        // quarter, corner (1, 1) lies at 45 and begin is 90, giving 45; it joins the outline once
        // amount exceeds 0.5.
        const float along = Mathf::Repeat((angle - begin) * direction, 360.0f);
        if (along > 0.0f && along < sweep) {
            angles.push_back(along);
        }
    }
    angles.push_back(sweep);
    // Corners were found in table order, but neighbouring points must be adjacent for the
    // triangles to join up.
    std::sort(angles.begin(), angles.end());

    auto place = [&r](Vector2 normalised) { return r.position() + Vector2::Scale(r.size(), normalised); };
    const Vector2 hubPoint = place(centre);
    const int hub = mesh.AddVertex(hubPoint, UvAt(hubPoint, r, uv), tint);
    int previous = -1;
    for (float along : angles) {
        const Vector2 point = place(ExitPoint(unit, centre, begin + along * direction));
        const int index = mesh.AddVertex(point, UvAt(point, r, uv), tint);
        // The first point only opens the fan. A full circle has angles 0, 45, 135, 225, 315 and
        // 360, so six points make five triangles and the last point meets the first.
        if (previous >= 0) {
            mesh.AddTriangle(hub, previous, index);
        }
        previous = index;
    }
}

}  // namespace platform
