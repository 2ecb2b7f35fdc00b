/*
 * Places a sprite in the world through its object's transform: bounds() boxes the scaled and
 * rotated rectangle, and Draw() passes the sprite to the render context by the call its draw mode
 * selects.
 */
#include "platform/render/SpriteRenderer.hpp"

#include "platform/engine/Transform.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/Sprite.hpp"

namespace platform {

Bounds SpriteRenderer::bounds() const {
    const Transform* t = transform();
    if (!sprite) {
        return Bounds(t->position(), Vector3::zero());
    }
    Vector2 extent = sprite->size();
    Vector2 pivot = sprite->normalizedPivot();
    if (drawMode == SpriteDrawMode::Sliced) {
        extent = size;
    }
    const Vector3 scale = t->lossyScale();
    const Quaternion rotation = t->rotation();
    const Vector3 position = t->position();
    Bounds result;
    // Bit 0 of i picks the right edge and bit 1 the top edge, measured from the pivot: pivot.x
    // 0.25 with a width of 4 gives x = -1 and x = 3.
    for (int i = 0; i < 4; ++i) {
        const float x = ((i & 1) ? 1.0f - pivot.x : -pivot.x) * extent.x;
        const float y = ((i & 2) ? 1.0f - pivot.y : -pivot.y) * extent.y;
        const Vector3 corner = position + rotation * Vector3(x * scale.x, y * scale.y, 0.0f);
        // Starts from a real corner, so the default Bounds never becomes part of the box.
        if (i == 0) {
            result = Bounds(corner, Vector3::zero());
        } else {
            result.Encapsulate(corner);
        }
    }
    return result;
}

void SpriteRenderer::Draw(RenderContext& context) {
    if (!sprite) {
        return;
    }
    if (drawMode == SpriteDrawMode::Sliced) {
        context.DrawSlicedSprite(*sprite, *transform(), size, color, drawMaterial());
    } else {
        context.DrawSprite(*sprite, *transform(), color, drawMaterial(), flipX, flipY);
    }
}

}  // namespace platform
