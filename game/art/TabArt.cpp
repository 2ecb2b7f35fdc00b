/*
 * Paints the two layers of a tab button, an outlined back and a smaller raised face, in white and
 * greys. Both take their silhouette from one helper at different insets, so the face nests inside
 * the back. Register gives the sprite library a callback for each layer, which paints it and wraps
 * it as a 9-slice sprite.
 */
#include "game/art/TabArt.hpp"

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/ArtTypes.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/Painter.hpp"

namespace Art {

namespace {

// A tab: rounded at the top, square where it meets its panel.
PaintShape TabShape(float inset) {
    constexpr float kW = static_cast<float>(TabArt::kWidth);
    constexpr float kH = static_cast<float>(TabArt::kHeight);
    // The radius shrinks with the inset, so the corner centres stay 26 px in and the two curves
    // run parallel. At inset 12 the rectangle spans y 12 to 108 with radius 14; the cut at y 90
    // removes its lower curves, which begin at y 94.
    return PaintShape::RoundedRect({inset, inset, kW - 2.0f * inset, kH}, 26.0f - inset)
        .Intersect(PaintShape::Rectangle({0.0f, 0.0f, kW, kH - inset * 0.5f}));
}

}  // namespace

std::shared_ptr<platform::Texture2D> TabArt::PaintTab() {
    auto texture = platform::Texture2D::Create(kWidth, kHeight);
    Painter p(*texture);
    const PaintShape tab = TabShape(4.0f);
    p.Fill(tab, Paint::Linear({0.0f, 0.0f}, {0.0f, static_cast<float>(kHeight)},
                              Color(0.92f, 0.92f, 0.92f, 1.0f), Color(0.7f, 0.7f, 0.7f, 1.0f)));
    p.Stroke(tab, 3.0f, ArtPalette::outline);
    texture->name = "tab_button";
    return texture;
}

std::shared_ptr<platform::Texture2D> TabArt::PaintInner() {
    auto texture = platform::Texture2D::Create(kWidth, kHeight);
    Painter p(*texture);
    const PaintShape face = TabShape(12.0f);
    p.Fill(face, Paint::Linear({0.0f, 12.0f}, {0.0f, static_cast<float>(kHeight)}, Color::white(),
                               Color(0.82f, 0.82f, 0.82f, 1.0f)));
    ArtKit::Bevel(p, face, 3.0f, 0.7f);
    // The shine ends at y 32, inside the 36 px top border, so stretching the tab's height leaves
    // it alone.
    p.Fill(PaintShape::RoundedRect({26.0f, 18.0f, kWidth - 52.0f, 14.0f}, 7.0f),
           Color(1.0f, 1.0f, 1.0f, 0.5f));
    texture->name = "tab_inner";
    return texture;
}

void TabArt::Register() {
    constexpr platform::Vector4 kBorder{36.0f, 36.0f, 36.0f, 36.0f};
    SpriteLibrary::Register("tab_button", [=] {
        return ArtKit::ToSprite(PaintTab(), {0.5f, 0.5f}, kBorder);
    });
    SpriteLibrary::Register("tab_inner", [=] {
        return ArtKit::ToSprite(PaintInner(), {0.5f, 0.5f}, kBorder);
    });
}

}  // namespace Art
