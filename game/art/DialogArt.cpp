/*
 * Paints the dialog textures from layered shapes and registers each under its sprite name.
 * Register hands the library one function per sprite, which paints the texture and wraps it with
 * ArtKit::ToSprite, adding slicing borders for the frame and the buttons. The paint methods share
 * no state, and each works from back to front, starting with a drop shadow.
 */
#include "game/art/DialogArt.hpp"

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/ArtTypes.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/Painter.hpp"

#include <cmath>
#include <numbers>
#include <vector>

namespace Art {

std::shared_ptr<platform::Texture2D> DialogArt::PaintFrame() {
    constexpr float kSize = static_cast<float>(kFrameSize);
    auto texture = platform::Texture2D::Create(kFrameSize, kFrameSize);
    Painter p(*texture);
    // Spans 8 to 248 across and 6 to 246 down, which leaves 10 px below against 6 above, as the
    // shadow falls 6 px downwards.
    const PaintShape rim = PaintShape::RoundedRect({8.0f, 6.0f, kSize - 16.0f, kSize - 16.0f}, 34.0f);
    p.Shadow(rim, {0.0f, 6.0f}, 6.0f, Color(0.0f, 0.0f, 0.0f, 0.55f));
    p.Fill(rim, Paint::Linear({0.0f, 6.0f}, {0.0f, kSize - 10.0f},
                              {{0.0f, ArtPalette::brassShine},
                               {0.25f, ArtPalette::brassLight},
                               {0.7f, ArtPalette::brass},
                               {1.0f, ArtPalette::brassDark}}));
    ArtKit::Bevel(p, rim, 4.0f);
    p.Stroke(rim, 3.0f, ArtPalette::outline);
    // The card: warm paper, a little darker towards its edges.
    const PaintShape card = PaintShape::RoundedRect({26.0f, 24.0f, kSize - 52.0f, kSize - 52.0f}, 20.0f);
    // The card lies 18 px inside the rim on all four sides (26 - 8 across, 24 - 6 down), and the
    // gradient ends at its bottom edge, 228.
    p.Fill(card, Paint::Linear({0.0f, 24.0f}, {0.0f, kSize - 28.0f}, Hex(0xFFF6E2), Hex(0xF1DDB6)));
    p.InnerShadow(card, {0.0f, 4.0f}, 6.0f, Color(0.45f, 0.3f, 0.1f, 0.45f));
    p.Stroke(card, 2.0f, Hex(0x8A5A1C));
    // On the rim's rounded corners, where the slicing keeps them whatever the dialog's size.
    for (const float x : {24.5f, kSize - 24.5f}) {
        // The insets differ because they are measured to the rim, not the texture: 22.5 is 16.5 px
        // below the rim's top, and 229.5 is 16.5 px above its bottom. With a radius of 5 the
        // rivets stay well inside the 60 px borders.
        for (const float y : {22.5f, kSize - 26.5f}) {
            ArtKit::Rivet(p, {x, y}, 5.0f);
        }
    }
    texture->name = "dialog_frame";
    return texture;
}

std::shared_ptr<platform::Texture2D> DialogArt::PaintButton(Color dark, Color mid, Color light) {
    constexpr float kWidth = static_cast<float>(kButtonWidth);
    constexpr float kHeight = static_cast<float>(kButtonHeight);
    auto texture = platform::Texture2D::Create(kButtonWidth, kButtonHeight);
    Painter p(*texture);
    // Half the face's height, so its ends are full half circles: (100 - 18) / 2 = 41.
    const float radius = (kHeight - 18.0f) * 0.5f;
    // The pill sits on a darker base, so it reads as a key that can be pressed.
    const PaintShape base = PaintShape::RoundedRect({6.0f, 10.0f, kWidth - 12.0f, kHeight - 16.0f}, radius);
    p.Shadow(base, {0.0f, 4.0f}, 4.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    p.Fill(base, dark);
    // The face ends at 86 and the base at 94, so 8 px of the dark base show below it.
    const PaintShape face = PaintShape::RoundedRect({6.0f, 4.0f, kWidth - 12.0f, kHeight - 18.0f}, radius);
    p.Fill(face,
           Paint::Linear({0.0f, 4.0f}, {0.0f, kHeight - 14.0f}, {{0.0f, light}, {0.55f, mid}, {1.0f, mid}}));
    ArtKit::Bevel(p, face, 3.0f, 0.8f);
    const PaintShape gloss = PaintShape::RoundedRect({20.0f, 10.0f, kWidth - 40.0f, 22.0f}, 11.0f);
    p.Fill(gloss, Paint::Linear({0.0f, 10.0f}, {0.0f, 32.0f}, Color(1.0f, 1.0f, 1.0f, 0.55f),
                                Color(1.0f, 1.0f, 1.0f, 0.05f)));
    // Stroking the union draws one outline round the whole key; stroking each shape would also
    // draw a line across the base where the face ends.
    p.Stroke(base.Union(face), 3.0f, ArtPalette::outline);
    texture->name = "dialog_button";
    return texture;
}

std::shared_ptr<platform::Texture2D> DialogArt::PaintClose() {
    constexpr float kSize = static_cast<float>(kCloseSize);
    auto texture = platform::Texture2D::Create(kCloseSize, kCloseSize);
    Painter p(*texture);
    // Raised 2 px to give the shadow more room below: the disc covers 6 to 86 of the 96 px height.
    const Vector2 c(kSize * 0.5f, kSize * 0.5f - 2.0f);
    const PaintShape disc = PaintShape::Circle(c, kSize * 0.5f - 8.0f);
    p.Shadow(disc, {0.0f, 4.0f}, 4.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    p.Fill(disc, Paint::Radial(c - Vector2(8.0f, 10.0f), kSize * 0.6f, ArtPalette::bannerRedLight,
                               ArtPalette::bannerRedDark));
    ArtKit::Bevel(p, disc, 3.0f);
    p.Stroke(disc, 4.0f, ArtPalette::brassLight);
    p.Stroke(disc, 1.5f, ArtPalette::outline);
    const float arm = kSize * 0.17f;
    // The two bars are joined first so that they cast one shadow; drawn one after the other, the
    // second bar's shadow would darken the first.
    const PaintShape cross =
        PaintShape::Capsule(c - Vector2(arm, arm), c + Vector2(arm, arm), 6.0f)
            .Union(PaintShape::Capsule(c + Vector2(-arm, arm), c + Vector2(arm, -arm), 6.0f));
    p.Shadow(cross, {0.0f, 2.0f}, 1.5f, Color(0.0f, 0.0f, 0.0f, 0.45f));
    p.Fill(cross, Color::white());
    texture->name = "dialog_close";
    return texture;
}

std::shared_ptr<platform::Texture2D> DialogArt::PaintSmile() {
    constexpr float kSize = static_cast<float>(kSmileSize);
    auto texture = platform::Texture2D::Create(kSmileSize, kSmileSize);
    Painter p(*texture);
    const Vector2 c(kSize * 0.5f, kSize * 0.5f - 2.0f);
    const PaintShape badge = PaintShape::Gear(c, kSize * 0.47f, kSize * 0.42f, 16, 0.0f);
    p.Shadow(badge, {0.0f, 5.0f}, 5.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    p.Fill(badge,
           Paint::Linear({0.0f, 4.0f}, {0.0f, kSize - 8.0f}, ArtPalette::brassLight, ArtPalette::brassDark));
    p.Stroke(badge, 3.0f, ArtPalette::outline);
    const PaintShape face = PaintShape::Circle(c, kSize * 0.34f);
    p.Fill(face, Paint::Radial(c - Vector2(10.0f, 12.0f), kSize * 0.4f, Hex(0xFFF1A8), Hex(0xF2B53A)));
    ArtKit::Bevel(p, face, 3.0f);
    p.Stroke(face, 2.5f, ArtPalette::outline);
    for (const float side : {-1.0f, 1.0f}) {
        p.Fill(PaintShape::Ellipse(c + Vector2(side * 16.0f, -12.0f), {6.0f, 9.0f}), ArtPalette::ink);
        // Both glints shift 2 px to the left instead of mirroring, as if one light shone on both
        // eyes.
        p.Fill(PaintShape::Circle(c + Vector2(side * 16.0f - 2.0f, -15.0f), 2.2f), Color::white());
    }
    // The smile: a thick arc from one cheek to the other.
    std::vector<Vector2> arc;
    constexpr int kSteps = 14;
    // With y pointing down, angles from 0.15 to 0.85 of pi run along the lower half of the circle,
    // from right to left. The middle step, 7, gives half of pi and the lowest point, 28 px below
    // the centre.
    for (int i = 0; i <= kSteps; ++i) {
        const float a = std::numbers::pi_v<float> * (0.15f + 0.7f * static_cast<float>(i) / kSteps);
        arc.push_back(c + Vector2(std::cos(a), std::sin(a)) * 26.0f + Vector2(0.0f, 2.0f));
    }
    // The inner edge goes back from left to right, so the polygon closes without crossing itself.
    // The radii 26 and 18 make the mouth 8 px thick.
    for (int i = kSteps; i >= 0; --i) {
        const float a = std::numbers::pi_v<float> * (0.15f + 0.7f * static_cast<float>(i) / kSteps);
        arc.push_back(c + Vector2(std::cos(a), std::sin(a)) * 18.0f + Vector2(0.0f, 2.0f));
    }
    p.Fill(PaintShape::Polygon(std::move(arc)), ArtPalette::ink);
    texture->name = "dialog_smile";
    return texture;
}

void DialogArt::Register() {
    constexpr platform::Vector4 kFrameBorder{60.0f, 60.0f, 60.0f, 60.0f};
    constexpr platform::Vector4 kButtonBorder{46.0f, 46.0f, 46.0f, 46.0f};
    SpriteLibrary::Register("dialog_frame", [=] {
        return ArtKit::ToSprite(PaintFrame(), {0.5f, 0.5f}, kFrameBorder);
    });
    struct Look {
        const char* name;
        Color dark;
        Color mid;
        Color light;
    };
    for (const Look look : {Look{"dialog_button_green", ArtPalette::fillGreenDark, ArtPalette::fillGreen,
                                 ArtPalette::fillGreenLight},
                            Look{"dialog_button_red", ArtPalette::bannerRedDark, ArtPalette::bannerRed,
                                 ArtPalette::bannerRedLight},
                            Look{"dialog_button_teal", ArtPalette::buttonTealDark, ArtPalette::buttonTeal,
                                 ArtPalette::buttonTealLight}}) {
        // Captured by copy, so the function does not depend on the loop's look, which is gone once
        // its pass ends.
        SpriteLibrary::Register(look.name, [=] {
            auto texture = PaintButton(look.dark, look.mid, look.light);
            // PaintButton gives all three the same name, so each texture takes its sprite's name
            // here.
            texture->name = look.name;
            return ArtKit::ToSprite(texture, {0.5f, 0.5f}, kButtonBorder);
        });
    }
    SpriteLibrary::Register("dialog_close", [] { return ArtKit::ToSprite(PaintClose()); });
    SpriteLibrary::Register("dialog_smile", [] { return ArtKit::ToSprite(PaintSmile()); });
}

}  // namespace Art
