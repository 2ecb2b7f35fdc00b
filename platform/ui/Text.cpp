/*
 * Draws a text as one quad showing a generated picture. Generated makes a new picture only when
 * the key built from the current fields differs from the key of the last one. PopulateMesh
 * triggers this, whereas mainTexture just returns what is there, so it is current only after
 * PopulateMesh has run.
 */
#include "platform/ui/Text.hpp"

#include "platform/render/Texture2D.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"

namespace platform {

// Alpha is left out because PopulateMesh applies it through the vertices, so fading needs no new
// picture. A new setting that affects the picture must be added here and in CurrentKey, or changes
// to it would go unnoticed.
bool Text::Key::operator==(const Key& other) const {
    const TextGenerator::Settings& a = settings;
    const TextGenerator::Settings& b = other.settings;
    return text == other.text && a.fontSize == b.fontSize && a.fontStyle == b.fontStyle &&
           a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
           a.alignment == b.alignment && a.lineSpacing == b.lineSpacing && a.richText == b.richText &&
           a.wrap == b.wrap && a.truncate == b.truncate && a.bestFit == b.bestFit && a.minSize == b.minSize &&
           a.maxSize == b.maxSize && a.pixelsPerUnit == b.pixelsPerUnit && a.extents.x == b.extents.x &&
           a.extents.y == b.extents.y;
}

Text::Key Text::CurrentKey() {
    Key key;
    key.text = text;
    TextGenerator::Settings& s = key.settings;
    s.fontSize = static_cast<float>(fontSize);
    s.fontStyle = fontStyle;
    s.color = color;
    s.alignment = alignment;
    s.lineSpacing = lineSpacing;
    s.richText = supportRichText;
    s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    s.truncate = verticalOverflow == VerticalWrapMode::Truncate;
    s.bestFit = resizeTextForBestFit;
    s.minSize = resizeTextMinSize;
    s.maxSize = resizeTextMaxSize;
    const Canvas* owner = canvas();
    s.pixelsPerUnit = owner != nullptr ? owner->scaleFactor() : 1.0f;
    s.extents = rectTransform()->rect().size();
    return key;
}

const TextGenerator::Result& Text::Generated() {
    Key key = CurrentKey();
    // madeOnce_ forces the first generation even if the current key equals the default made_.
    if (!madeOnce_ || !(key == made_)) {
        generated_ = TextGenerator::Generate(key.text, key.settings);
        made_ = std::move(key);
        madeOnce_ = true;
    }
    return generated_;
}

void Text::PopulateMesh(UIMesh& mesh) {
    const TextGenerator::Result& result = Generated();
    if (!result.texture) {
        return;
    }
    const Rect r = rectTransform()->rect();
    const Vector2 min = r.min() + result.placement.position();
    // The picture carries the colours; the vertices add the alpha and the transition tint.
    const Color t = tint();
    // Both alphas multiply: 0.5 in the tint and 0.5 in color give 0.25.
    const Color vertexColor{t.r, t.g, t.b, t.a * color.a};
    mesh.AddQuad(min, min + result.placement.size(), {0.0f, 0.0f}, {1.0f, 1.0f}, vertexColor);
}

Texture* Text::mainTexture() const {
    return generated_.texture.get();
}

}  // namespace platform
