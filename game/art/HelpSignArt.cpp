/*
 * Paints a hanging wooden board, a round glass frame, a speech bubble and a set of small round
 * pictures, and registers a callable for each under its sprite key. The pictures mix simple shapes
 * with textures painted directly by the other art classes, so they look nothing up in
 * SpriteLibrary. Frame and picture share one geometry: a picture is shrunk to four fifths of its
 * texture, which matches the glass when both are drawn at the same size. Register loops over a
 * table of names and sizes, and PaintPicture picks the drawing by the bare name.
 */
#include "game/art/HelpSignArt.hpp"

#include "game/art/ArtTypes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/BubbleArt.hpp"
#include "game/art/GearArt.hpp"
#include "game/art/RaccoonArt.hpp"
#include "game/art/RockArt.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/PaintNoise.hpp"
#include "platform/render/Painter.hpp"

namespace Art {

namespace {

// Dark planks with grain running along them.
Paint Wood(float top, float height) {
    // The paint captures top and height by value because it is used after this function has
    // returned. Both must match the board's own top and height, or the plank shades will not
    // change at the seams PaintBoard draws.
    return Paint::Custom([top, height](Vector2 q) {
        const float plank = std::floor((q.y - top) / (height / 3.0f));
        // Noise is stretched eight times further along x than y, which makes it read as grain. The
        // jump of 7 per plank moves each plank to another part of the noise, so grain does not run
        // on across a seam.
        const float grain = PaintNoise::Fractal(q.x / 40.0f, q.y / 5.0f + plank * 7.0f, 3, 19u) - 0.5f;
        // Before grain, planks 0 and 2 get a shade of 0.91 and plank 1 gets 0.81, so neighbours
        // stay distinct.
        const float shade = 0.85f + grain * 0.35f + (static_cast<int>(plank) % 2 == 0 ? 0.06f : -0.04f);
        const Color base = Hex(0x5A3820);
        return Color(std::clamp(base.r * shade, 0.0f, 1.0f), std::clamp(base.g * shade, 0.0f, 1.0f),
                     std::clamp(base.b * shade, 0.0f, 1.0f), 1.0f);
    });
}

// Draws a painted picture centred at c, fitted into a square of side size.
void Place(Painter& p, const platform::Texture2D& image, Vector2 c, float size, Color tint = Color::white()) {
    const float w = static_cast<float>(image.width());
    const float h = static_cast<float>(image.height());
    // The longer side becomes size and the other keeps its proportion: a 200 x 100 image at size
    // 50 gives k = 0.25 and is drawn 50 x 25. An image with both sides zero would divide by zero.
    const float k = size / std::max(w, h);
    p.DrawImage(image, platform::Rect(c.x - w * k * 0.5f, c.y - h * k * 0.5f, w * k, h * k), tint);
}

}  // namespace

std::shared_ptr<platform::Texture2D> HelpSignArt::PaintBoard(bool brass, int width) {
    auto texture = ArtKit::Picture(width, kBoardHeight, brass ? "help_sign_board_brass" : "help_sign_board");
    Painter p(*texture);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(kBoardHeight);
    const float top = 40.0f;
    const Vector2 nail(w * 0.5f, 8.0f);
    // The ropes first, so the board hangs over their ends.
    for (const float x : {w * 0.22f, w * 0.78f}) {
        // Each rope ends 10 pixels below the board's top edge, so the board hides the end. The
        // rivets drawn last use the same x positions and height, so they appear to hold the ropes.
        const PaintShape rope = PaintShape::Capsule(nail, {x, top + 10.0f}, 2.4f);
        p.Fill(rope, Hex(0xB8935A));
        p.Stroke(rope, 1.0f, Color(0.2f, 0.12f, 0.05f, 0.7f));
    }
    const PaintShape board = PaintShape::RoundedRect({6.0f, top, w - 12.0f, h - top - 8.0f}, 10.0f);
    p.Shadow(board, {0.0f, 5.0f}, 5.0f, Color(0.0f, 0.0f, 0.0f, 0.55f));
    p.Fill(board, Wood(top, h - top - 8.0f));
    // Plank seams.
    for (int i = 1; i < 3; ++i) {
        // Splits the height into the same thirds as Wood, which puts each dark line where the
        // plank shade changes.
        const float y = top + (h - top - 8.0f) * static_cast<float>(i) / 3.0f;
        p.Fill(PaintShape::Rectangle({10.0f, y - 1.0f, w - 20.0f, 2.0f}), Color(0.1f, 0.05f, 0.02f, 0.55f));
    }
    if (brass) {
        // Cutting an inner rectangle out of the board leaves a border 8 pixels wide on all four
        // sides, so the metal and bevel leave the planks in the middle uncovered.
        const PaintShape trim =
            board.Subtract(PaintShape::RoundedRect({14.0f, top + 8.0f, w - 28.0f, h - top - 24.0f}, 6.0f));
        ArtKit::BrushedMetal(p, trim, ArtPalette::brassDark, ArtPalette::brassLight, 31u);
        ArtKit::Bevel(p, trim, 2.0f);
    }
    p.InnerShadow(board, {-2.0f, -3.0f}, 3.0f, Color(1.0f, 0.9f, 0.7f, 0.25f));
    p.InnerShadow(board, {2.0f, 4.0f}, 5.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    p.Stroke(board, 2.5f, ArtPalette::outline);
    for (const float x : {w * 0.22f, w * 0.78f}) {
        ArtKit::Rivet(p, {x, top + 10.0f}, 4.0f);
    }
    ArtKit::Rivet(p, nail, 5.0f);
    return texture;
}

std::shared_ptr<platform::Texture2D> HelpSignArt::PaintFrame() {
    auto texture = ArtKit::Picture(kFrameSize, kFrameSize, "help_sign_frame");
    Painter p(*texture);
    const float s = static_cast<float>(kFrameSize);
    const Vector2 c(s * 0.5f, s * 0.5f);
    const PaintShape ring = PaintShape::Circle(c, s * 0.47f).Subtract(PaintShape::Circle(c, s * 0.39f));
    // The glass reaches 0.4 of the size while the ring's hole is 0.39, so the ring, painted later,
    // overlaps its edge and no gap shows. PaintPicture relies on this 0.4 radius for its scale.
    const PaintShape glass = PaintShape::Circle(c, s * 0.4f);
    p.Shadow(PaintShape::Circle(c, s * 0.47f), {0.0f, 2.0f}, 3.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    p.Fill(glass, Paint::Radial({c.x, c.y - s * 0.1f}, s * 0.45f, Hex(0x3A4A5A), Hex(0x141A22)));
    p.InnerShadow(glass, {0.0f, 4.0f}, 5.0f, Color(0.0f, 0.0f, 0.0f, 0.7f));
    ArtKit::BrushedMetal(p, ring, ArtPalette::brassDark, ArtPalette::brassLight, 7u);
    ArtKit::Bevel(p, ring, 2.0f);
    p.Stroke(PaintShape::Circle(c, s * 0.47f), 2.0f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> HelpSignArt::PaintBubble() {
    auto texture = ArtKit::Picture(220, 120, "help_sign_bubble");
    Painter p(*texture);
    // The tail starts at y = 86, 6 pixels inside the body's lower edge at 92. Joining the shapes
    // before painting gives one shadow and one outline, with no line across the tail's root.
    const PaintShape body =
        PaintShape::RoundedRect({6.0f, 4.0f, 208.0f, 88.0f}, 30.0f)
            .Union(PaintShape::Polygon({{90.0f, 86.0f}, {130.0f, 86.0f}, {104.0f, 116.0f}}));
    p.Shadow(body, {0.0f, 3.0f}, 4.0f, Color(0.0f, 0.0f, 0.0f, 0.45f));
    p.Fill(body, Paint::Linear({0.0f, 4.0f}, {0.0f, 100.0f}, Hex(0xFFFBEF), Hex(0xEADFC4)));
    p.InnerShadow(body, {0.0f, -3.0f}, 3.0f, Color(1.0f, 1.0f, 1.0f, 0.7f));
    p.Stroke(body, 3.0f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> HelpSignArt::PaintPicture(const std::string& name, int size) {
    // Two textures of equal size are needed: the scene is drawn edge to edge in the second, then
    // scaled down into this one, which is returned.
    auto full = ArtKit::Picture(size, size, "help_picture_" + name);
    auto texture = ArtKit::Picture(size, size, "help_picture_" + name);
    Painter p(*texture);
    const float s = static_cast<float>(size);
    const Vector2 c(s * 0.5f, s * 0.5f);
    // The clip circle touches the texture's edges. After the final scaling its radius becomes 0.4
    // of the size, equal to the glass in PaintFrame.
    p.SetClip(PaintShape::Circle(c, s * 0.5f));
    // Small pictures: drawn from simple parts, not from the full-size art.
    if (name == "gears") {
        const Vector2 a(s * 0.28f, s * 0.62f), b(s * 0.72f, s * 0.38f);
        // The link goes down before the gears so that they cover its ends. Their centres are about
        // 0.5 of the size apart and their radii add up to 0.4, so the middle of the link stays
        // visible.
        p.Fill(PaintShape::Capsule(a, b, s * 0.025f), Hex(0xD9B26A));
        ArtKit::Gear(p, a, s * 0.2f, 10, 0.0f, Hex(0x1E6B17), GearArt::greenNormal, GearArt::greenBright);
        ArtKit::Gear(p, b, s * 0.2f, 10, 9.0f, Hex(0x7A1C14), GearArt::redNormal, GearArt::redBright);
    } else if (name == "combo") {
        ArtKit::Gear(p, {s * 0.45f, s * 0.56f}, s * 0.3f, 12, 0.0f, Hex(0x3A1F70), GearArt::specialNormal,
                     GearArt::specialBright);
        auto star = RaccoonArt::PaintStar();
        Place(p, *star, {s * 0.76f, s * 0.24f}, s * 0.3f);
        Place(p, *star, {s * 0.2f, s * 0.2f}, s * 0.2f);
    } else if (name == "bomb") {
        Place(p, *GearArt::PaintBomb(), c, s * 0.8f);
    } else if (name == "boulder") {
        // The warning goes first because the two squares overlap slightly, from about 0.63 to 0.69
        // of the height, and the boulder should lie on top.
        Place(p, *RockArt::PaintWarning(), {s * 0.5f, s * 0.8f}, s * 0.35f);
        Place(p, *RockArt::PaintBoulder(0), {s * 0.5f, s * 0.38f}, s * 0.62f);
    } else if (name == "lava") {
        const PaintShape jet = PaintShape::Polygon(
            {{s * 0.42f, s * 0.82f}, {s * 0.58f, s * 0.82f}, {s * 0.54f, s * 0.12f}, {s * 0.46f, s * 0.12f}});
        // With no offset and additive blending, this shadow acts as a glow around the jet. The
        // pool is painted afterwards and spans 0.74 to 0.94 of the height, hiding the jet's flat
        // base at 0.82.
        p.Shadow(jet, {0.0f, 0.0f}, s * 0.1f, Color(1.0f, 0.45f, 0.1f, 0.7f), platform::BlendMode::Additive);
        p.Fill(jet, Paint::Linear({0.0f, s * 0.12f}, {0.0f, s * 0.82f}, Hex(0xFFF0A0), Hex(0xFF5A14)));
        const PaintShape pool = PaintShape::Ellipse({s * 0.5f, s * 0.84f}, {s * 0.34f, s * 0.1f});
        p.Fill(pool, Paint::Linear({0.0f, s * 0.74f}, {0.0f, s * 0.94f}, Hex(0xFFB13A), Hex(0xA8260C)));
        p.Stroke(pool, 2.0f, ArtPalette::outline);
    } else if (name == "shark") {
        p.Fill(PaintShape::Circle(c, s * 0.5f), Hex(0x0E4A66));
        // The fin's base and the tail's front point lie inside the ellipse, so the union has a
        // single outline. That outline is stroked after the belly and eye to keep it on top of
        // them.
        const PaintShape body =
            PaintShape::Ellipse({s * 0.5f, s * 0.55f}, {s * 0.3f, s * 0.12f})
                .Union(PaintShape::Polygon(
                    {{s * 0.44f, s * 0.45f}, {s * 0.52f, s * 0.26f}, {s * 0.58f, s * 0.45f}}))
                .Union(PaintShape::Polygon({{s * 0.76f, s * 0.55f},
                                            {s * 0.92f, s * 0.38f},
                                            {s * 0.88f, s * 0.56f},
                                            {s * 0.92f, s * 0.72f}}));
        p.Fill(body, Paint::Linear({0.0f, s * 0.4f}, {0.0f, s * 0.68f}, Hex(0x9AAAB8), Hex(0x4A5866)));
        p.Fill(PaintShape::Ellipse({s * 0.46f, s * 0.61f}, {s * 0.2f, s * 0.05f}), Hex(0xE8EEF2));
        p.Fill(PaintShape::Circle({s * 0.3f, s * 0.52f}, s * 0.025f), ArtPalette::outline);
        p.Stroke(body, 1.5f, ArtPalette::outline);
    } else if (name == "floor") {
        p.Fill(PaintShape::Rectangle({0.0f, s * 0.55f, s, s * 0.45f}),
               Paint::Linear({0.0f, s * 0.55f}, {0.0f, s}, Hex(0xFFB13A), Hex(0xB8300E)));
        p.Shadow(PaintShape::Rectangle({0.0f, s * 0.55f, s, 4.0f}), {0.0f, 0.0f}, s * 0.12f,
                 Color(1.0f, 0.6f, 0.2f, 0.6f), platform::BlendMode::Additive);
        // The head fits between 0.09 and 0.51 of the height, just above the surface at 0.55, and
        // between 0.29 and 0.71 across, which leaves the sides free for the arrows.
        Place(p, *RaccoonArt::PaintHead(), {s * 0.5f, s * 0.3f}, s * 0.42f);
        // Arrows: the floor comes up.
        for (const float x : {s * 0.2f, s * 0.8f}) {
            p.Fill(
                PaintShape::Polygon({{x - s * 0.07f, s * 0.5f}, {x + s * 0.07f, s * 0.5f}, {x, s * 0.38f}}),
                Hex(0xFFE07A));
        }
    } else if (name == "bubble") {
        p.Fill(PaintShape::Circle(c, s * 0.5f), Hex(0x0E4A66));
        Place(p, *BubbleArt::PaintBubble(), c, s * 0.8f, BubbleArt::kTints[1]);
    } else {
        // Serves "raccoon" and also any name that matches no branch, so a misspelt name gives the
        // head rather than an error.
        Place(p, *RaccoonArt::PaintHead(), {s * 0.5f, s * 0.55f}, s * 0.82f);
    }
    p.ClearClip();
    // The picture fills the frame's glass, which is four fifths of the frame.
    Painter framed(*full);
    // Leaves a margin of a tenth on each side: a 160 pixel picture lands in 16 to 144, and a 40
    // pixel one in 4 to 36.
    framed.DrawImage(*texture, platform::Rect(s * 0.1f, s * 0.1f, s * 0.8f, s * 0.8f));
    return full;
}

void HelpSignArt::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    // Later calls return at the check above, so each key is registered once.
    done = true;
    SpriteLibrary::Register("help_sign_board",
                            [] { return ArtKit::Named(PaintBoard(false, kBoardWidth), "help_sign_board"); });
    // PaintBoard gives both plain widths the same texture name, so the wide one passes its own key
    // to Named.
    SpriteLibrary::Register("help_sign_board_wide", [] {
        return ArtKit::Named(PaintBoard(false, kWideBoardWidth), "help_sign_board_wide");
    });
    SpriteLibrary::Register("help_sign_board_brass", [] {
        return ArtKit::Named(PaintBoard(true, kBoardWidth), "help_sign_board_brass");
    });
    SpriteLibrary::Register("help_sign_frame", [] { return ArtKit::Named(PaintFrame(), "help_sign_frame"); });
    SpriteLibrary::Register("help_sign_bubble",
                            [] { return ArtKit::Named(PaintBubble(), "help_sign_bubble"); });
    const std::array<std::pair<const char*, int>, 9> pictures = {{{"gears", kPictureSize},
                                                                  {"combo", kPictureSize},
                                                                  {"bomb", kPictureSize},
                                                                  {"boulder", kPictureSize},
                                                                  {"lava", kPictureSize},
                                                                  {"shark", kPictureSize},
                                                                  {"floor", 160},
                                                                  {"bubble", 40},
                                                                  {"raccoon", kPictureSize}}};
    for (const auto& [name, size] : pictures) {
        const std::string full = std::string("help_picture_") + name;
        const std::string key = name;
        const int side = size;
        // The lambda holds its own copies because the loop's strings and the table are gone once
        // Register returns. It passes the bare key, since PaintPicture compares against names
        // without the prefix; the full name would fall through to the raccoon.
        SpriteLibrary::Register(full,
                                [full, key, side] { return ArtKit::Named(PaintPicture(key, side), full); });
    }
}

}  // namespace Art
