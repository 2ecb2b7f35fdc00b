/*
 * Paints a gear, a speech bubble, a rope and a panel for the menus and registers them together
 * with a plain white square. Register runs its body once and gives SpriteLibrary a lambda per
 * sprite; the white square has no painter of its own and is made inside its lambda. The slice
 * borders given there depend on corner sizes and rivet places set in the painters, so the two must
 * be changed together.
 */
#include "game/art/MenuPropsArt.hpp"

#include "game/art/ArtTypes.hpp"

#include <cmath>

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/Painter.hpp"
#include "platform/render/Sprite.hpp"

namespace Art {

std::shared_ptr<platform::Texture2D> MenuPropsArt::PaintGear() {
    constexpr int kSize = 256;
    auto texture = platform::Texture2D::Create(kSize, kSize);
    Painter p(*texture);
    // The radius is 117.8 px around a centre at 128, which leaves about 10 px free on each side.
    ArtKit::Gear(p, {kSize * 0.5f, kSize * 0.5f}, kSize * 0.46f, 12, 0.0f, ArtPalette::brassDark,
                 ArtPalette::brass, ArtPalette::brassLight);
    texture->name = "brass_gear";
    return texture;
}

std::shared_ptr<platform::Texture2D> MenuPropsArt::PaintBubble() {
    constexpr int kWidth = 420;
    constexpr int kHeight = 200;
    auto texture = platform::Texture2D::Create(kWidth, kHeight);
    Painter p(*texture);
    const PaintShape body = PaintShape::RoundedRect({10.0f, 8.0f, kWidth - 20.0f, kHeight - 56.0f}, 34.0f);
    const PaintShape tail = PaintShape::Polygon({{kWidth * 0.5f - 26.0f, kHeight - 52.0f},
                                                 {kWidth * 0.5f + 26.0f, kHeight - 52.0f},
                                                 {kWidth * 0.5f - 8.0f, kHeight - 8.0f}});
    // The tail starts at y = 148, 4 px above the body's lower edge at 152, so the two overlap.
    // Joining them first gives one shadow and one outline, with no line across the tail's root.
    const PaintShape bubble = body.Union(tail);
    p.Shadow(bubble, {0.0f, 5.0f}, 5.0f, Color(0.0f, 0.0f, 0.0f, 0.45f));
    p.Fill(bubble, Paint::Linear({0.0f, 8.0f}, {0.0f, kHeight - 8.0f}, Hex(0xFFF8E6), Hex(0xF0DDB4)));
    p.InnerShadow(bubble, {0.0f, -3.0f}, 3.0f, Color(0.55f, 0.4f, 0.2f, 0.35f));
    p.Stroke(bubble, 4.0f, ArtPalette::outline);
    texture->name = "hint_bubble";
    return texture;
}

std::shared_ptr<platform::Texture2D> MenuPropsArt::PaintRope() {
    constexpr int kWidth = 64;
    constexpr int kHeight = 32;
    auto texture = platform::Texture2D::Create(kWidth, kHeight);
    Painter p(*texture);
    p.Fill(PaintShape::Rectangle({0.0f, 6.0f, static_cast<float>(kWidth), kHeight - 12.0f}),
           Paint::Linear({0.0f, 6.0f}, {0.0f, kHeight - 6.0f}, Hex(0xD9B36A), Hex(0x7A5624)));
    // Slanted strands; two per repeat so the seam meets itself.
    for (const float x0 : {-16.0f, 16.0f, 48.0f}) {
        // The strand at 48 runs to x = 70 and is cut at 64. The one at -16 is the same strand
        // moved by a whole texture width, and its last 6 px continue the cut one at the left edge.
        const PaintShape strand = PaintShape::Capsule({x0, kHeight - 8.0f}, {x0 + 22.0f, 8.0f}, 3.0f);
        p.Fill(strand, Color(0.35f, 0.22f, 0.08f, 0.55f));
    }
    // The rectangle runs from x = -4 to 68, so its upright sides fall outside the texture and draw
    // no bar across the rope at each repeat.
    p.Stroke(PaintShape::Rectangle({-4.0f, 6.0f, kWidth + 8.0f, kHeight - 12.0f}), 2.0f, ArtPalette::outline);
    texture->wrapMode = platform::TextureWrapMode::Repeat;
    texture->name = "pause_rope";
    return texture;
}

std::shared_ptr<platform::Texture2D> MenuPropsArt::PaintPanel() {
    constexpr int kSize = 256;
    auto texture = platform::Texture2D::Create(kSize, kSize);
    Painter p(*texture);
    const PaintShape rim = PaintShape::RoundedRect({6.0f, 6.0f, kSize - 12.0f, kSize - 12.0f}, 30.0f);
    p.Shadow(rim, {0.0f, 5.0f}, 5.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    p.Fill(rim,
           Paint::Linear({0.0f, 6.0f}, {0.0f, kSize - 6.0f}, ArtPalette::brassLight, ArtPalette::brassDark));
    p.Stroke(rim, 3.0f, ArtPalette::outline);
    // The plate begins 16 px inside the rim's edge, which leaves a brass band of that width all
    // round.
    const PaintShape plate = PaintShape::RoundedRect({22.0f, 22.0f, kSize - 44.0f, kSize - 44.0f}, 18.0f);
    ArtKit::BrushedMetal(p, plate, ArtPalette::steelDark, ArtPalette::steel, 7u);
    p.InnerShadow(plate, {0.0f, 4.0f}, 5.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    p.Stroke(plate, 2.0f, ArtPalette::outline);
    for (const float x : {38.0f, kSize - 38.0f}) {
        for (const float y : {38.0f, kSize - 38.0f}) {
            ArtKit::Rivet(p, {x, y}, 6.0f);
        }
    }
    texture->name = "menu_panel";
    return texture;
}

void MenuPropsArt::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    SpriteLibrary::Register("brass_gear", [] { return ArtKit::ToSprite(PaintGear()); });
    SpriteLibrary::Register("hint_bubble", [] {
        // The left and right borders of 48 px hold the round corners, which reach 10 + 34 = 44 px
        // in. The tail lies between them, so it widens with a stretched bubble.
        return ArtKit::ToSprite(PaintBubble(), {0.5f, 0.5f}, {48.0f, 64.0f, 48.0f, 48.0f});
    });
    SpriteLibrary::Register("pause_rope", [] { return ArtKit::ToSprite(PaintRope()); });
    SpriteLibrary::Register("menu_panel", [] {
        // Corners and rivets must stay inside the 56 px borders or they would stretch. The rivets
        // reach 38 + 6 = 44 px and the plate's corners 22 + 18 = 40 px.
        return ArtKit::ToSprite(PaintPanel(), {0.5f, 0.5f}, {56.0f, 56.0f, 56.0f, 56.0f});
    });
    SpriteLibrary::Register("flat_white", [] {
        auto texture = platform::Texture2D::Create(8, 8);
        // White leaves a multiplied tint as it is.
        texture->Fill({255, 255, 255, 255});
        texture->name = "flat_white";
        return ArtKit::ToSprite(texture);
    });
}

}  // namespace Art
