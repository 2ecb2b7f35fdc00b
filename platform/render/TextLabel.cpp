/*
 * Shows text as one textured quad. texture() keeps a rasterized picture with the settings it was
 * made from, and size(), the corners, bounds() and Draw() all depend on it, so whichever is called
 * first after a change does the rasterizing. The const methods therefore write to shared mutable
 * members and must not run at the same time on one label.
 */
#include "platform/render/TextLabel.hpp"

#include "platform/engine/Transform.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/Texture2D.hpp"

namespace platform {

std::shared_ptr<Texture2D> TextLabel::texture() const {
    // Compared field by field: asked every frame, so no copy of the text is made unless it changed.
    const bool same = madeOnce_ && made_.text == text && made_.fontSize == fontSize &&
                      made_.fontStyle == fontStyle && made_.alignment == alignment &&
                      made_.lineSpacing == lineSpacing && made_.richText == richText;
    if (!same) {
        // The key leaves out color, anchor and characterSize, which affect only the quad. The
        // style keeps its default white so that Draw() can tint the picture.
        const Key wanted{text, fontSize, fontStyle, alignment, lineSpacing, richText};
        TextRasterizer::Style style;
        style.fontSize = fontSize;
        style.fontStyle = fontStyle;
        style.alignment = alignment;
        style.lineSpacing = lineSpacing;
        style.richText = richText;
        texture_ = text.empty() ? nullptr : TextRasterizer::Render(text, style);
        // Recorded even when the result is null, so a failed rendering is not repeated until a
        // setting changes.
        made_ = wanted;
        madeOnce_ = true;
    }
    return texture_;
}

Vector2 TextLabel::size() const {
    const auto picture = texture();
    if (!picture) {
        return {};
    }
    // At characterSize 1, a 200 x 40 picture measures 2 x 0.4 units.
    const float unit = kUnitsPerPixel * characterSize;
    return {static_cast<float>(picture->width()) * unit, static_cast<float>(picture->height()) * unit};
}

void TextLabel::Corners(Vector3 (&corners)[4]) const {
    const Vector2 extent = size();
    // Relies on TextAnchor listing three anchors per row from the top: LowerRight is 8, so 8 % 3 =
    // 2 gives px 1 and 8 / 3 = 2 gives py 0.
    const int index = static_cast<int>(anchor);
    const float px = (index % 3) * 0.5f;         // 0 left, 0.5 centre, 1 right
    const float py = 1.0f - (index / 3) * 0.5f;  // 1 upper, 0.5 middle, 0 lower
    const float x0 = -px * extent.x;
    const float y0 = -py * extent.y;
    const Transform* t = transform();
    const Vector3 position = t->position();
    const Quaternion rotation = t->rotation();
    const Vector3 scale = t->lossyScale();
    auto world = [&](float x, float y) {
        return position + rotation * Vector3(x * scale.x, y * scale.y, 0.0f);
    };
    corners[0] = world(x0, y0);
    corners[1] = world(x0 + extent.x, y0);
    corners[2] = world(x0 + extent.x, y0 + extent.y);
    corners[3] = world(x0, y0 + extent.y);
}

Bounds TextLabel::bounds() const {
    Vector3 corners[4];
    Corners(corners);
    Bounds result(corners[0], Vector3::zero());
    for (const Vector3& c : corners) {
        result.Encapsulate(c);
    }
    return result;
}

void TextLabel::Draw(RenderContext& context) {
    const auto picture = texture();
    if (!picture) {
        return;
    }
    Vector3 corners[4];
    Corners(corners);
    context.DrawQuad({corners[0], corners[1], corners[2], corners[3]}, Rect(0.0f, 0.0f, 1.0f, 1.0f), color,
                     drawMaterial(), picture.get());
}

}  // namespace platform
