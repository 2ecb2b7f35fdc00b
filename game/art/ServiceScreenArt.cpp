/*
 * Paints round badges, buttons and a soft glow from vector shapes, each into a new square texture,
 * and registers a callback per picture under a fixed sprite name. Apart from the glow, a picture
 * is built in layers: Disc lays the rim and face, the mark (if there is one) adds its shadow, fill
 * and outline, and Gloss comes last so that its highlight lies over everything. Later layers cover
 * earlier ones, so the order of the calls is part of the look. Measures derive from the texture
 * size through a centre c and a radius r, with y growing downwards.
 */
#include "game/art/ServiceScreenArt.hpp"

#include "game/art/ArtTypes.hpp"

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/Painter.hpp"

namespace Art {
namespace {

// A domed disc in a rim, lit from the top, with its drop shadow.
void Disc(Painter& p, Vector2 c, float r, Color rimLight, Color rimDark, Color faceLight, Color faceMid,
          Color faceDark) {
    // The shadow goes down first because the rim's fill must cover its middle, leaving just the
    // part that sticks out below.
    const PaintShape rim = PaintShape::Circle(c, r);
    p.Shadow(rim, {0.0f, 4.0f}, 4.0f, Color(0.0f, 0.0f, 0.0f, 0.55f));
    p.Fill(rim, Paint::Linear({0.0f, c.y - r}, {0.0f, c.y + r}, rimLight, rimDark));
    p.Stroke(rim, 3.0f, ArtPalette::outline);
    // The face takes 84% of the radius and the rest stays visible as the rim: with r = 56 the face
    // is 47 and the rim band about 9 units wide.
    const PaintShape face = PaintShape::Circle(c, r * 0.84f);
    // The light's centre sits 0.35r above the disc's. The face's bottom edge is then 0.84r + 0.35r
    // = 1.19r away, so a gradient radius of 1.2r brings the darkest colour just to that edge,
    // while the top stays between light and mid.
    p.Fill(face, Paint::Radial(c - Vector2(0.0f, r * 0.35f), r * 1.2f,
                               {{0.0f, faceLight}, {0.5f, faceMid}, {1.0f, faceDark}}));
    p.InnerShadow(face, {0.0f, -3.0f}, 3.0f, Color(0.0f, 0.0f, 0.0f, 0.35f));
    p.Stroke(face, 2.0f, Color(0.0f, 0.0f, 0.0f, 0.55f));
}

void Gloss(Painter& p, Vector2 c, float r) {
    const PaintShape gloss = PaintShape::Ellipse(c - Vector2(0.0f, r * 0.42f), {r * 0.66f, r * 0.34f});
    p.Fill(gloss, Paint::Linear({0.0f, c.y - r * 0.8f}, {0.0f, c.y - r * 0.1f},
                                Color(1.0f, 1.0f, 1.0f, 0.45f), Color(1.0f, 1.0f, 1.0f, 0.0f)));
}

// A cup with two handles on a stem and a foot, centred on c, about 2r wide.
PaintShape Cup(Vector2 c, float r) {
    // The parts overlap slightly from top to bottom: the bowl ends at 0.22r where the stem has
    // begun at 0.2r, and the stem ends at 0.5r where the foot has begun at 0.48r. The union is
    // thus one silhouette that can be outlined without inner seams.
    const PaintShape bowl = PaintShape::Polygon({{c.x - r * 0.55f, c.y - r * 0.62f},
                                                 {c.x + r * 0.55f, c.y - r * 0.62f},
                                                 {c.x + r * 0.42f, c.y + r * 0.05f},
                                                 {c.x + r * 0.12f, c.y + r * 0.22f},
                                                 {c.x - r * 0.12f, c.y + r * 0.22f},
                                                 {c.x - r * 0.42f, c.y + r * 0.05f}});
    // Each ring is hollowed before it joins the bowl. Cutting the holes after the union would also
    // bite into the bowl's sides, which reach into them.
    const PaintShape handles =
        PaintShape::Circle({c.x - r * 0.55f, c.y - r * 0.32f}, r * 0.24f)
            .Subtract(PaintShape::Circle({c.x - r * 0.55f, c.y - r * 0.32f}, r * 0.12f))
            .Union(PaintShape::Circle({c.x + r * 0.55f, c.y - r * 0.32f}, r * 0.24f)
                       .Subtract(PaintShape::Circle({c.x + r * 0.55f, c.y - r * 0.32f}, r * 0.12f)));
    const PaintShape stem = PaintShape::Rectangle({c.x - r * 0.09f, c.y + r * 0.2f, r * 0.18f, r * 0.3f});
    const PaintShape foot =
        PaintShape::RoundedRect({c.x - r * 0.36f, c.y + r * 0.48f, r * 0.72f, r * 0.18f}, r * 0.05f);
    return bowl.Union(handles).Union(stem).Union(foot);
}

}  // namespace

// Both states share the disc and cup geometry, so swapping one picture for the other moves
// nothing; the colours and the padlock differ.
std::shared_ptr<platform::Texture2D> ServiceScreenArt::PaintTrophy(bool unlocked) {
    constexpr int kSize = 128;
    auto texture = platform::Texture2D::Create(kSize, kSize);
    Painter p(*texture);
    // The centre is raised by 2 to leave room for the shadow: the disc spans y = 6 to 118 of 128,
    // so 10 units are free below and 6 above.
    const Vector2 c(kSize * 0.5f, kSize * 0.5f - 2.0f);
    const float r = kSize * 0.5f - 8.0f;
    if (unlocked) {
        Disc(p, c, r, ArtPalette::brassLight, ArtPalette::brassDark, Hex(0x7FE6D8), ArtPalette::buttonTeal,
             ArtPalette::buttonTealDark);
    } else {
        Disc(p, c, r, ArtPalette::steelShine, ArtPalette::steelDark, ArtPalette::steelLight,
             ArtPalette::steel, ArtPalette::steelDark);
    }
    const PaintShape cup = Cup(c + Vector2(0.0f, 2.0f), r * 0.78f);
    p.Shadow(cup, {0.0f, 3.0f}, 2.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    if (unlocked) {
        p.Fill(cup, Paint::Linear({0.0f, c.y - r * 0.5f}, {0.0f, c.y + r * 0.5f}, ArtPalette::brassShine,
                                  ArtPalette::brass));
    } else {
        // A flat, slightly see-through dark fill lets a little of the steel disc through, so the
        // locked cup reads as a dull imprint.
        p.Fill(cup, Color(0.18f, 0.2f, 0.24f, 0.85f));
    }
    p.Stroke(cup, 2.0f, ArtPalette::outline);
    if (!unlocked) {
        // A padlock over the cup's foot.
        const Vector2 lock(c.x + r * 0.38f, c.y + r * 0.36f);
        // A ring whose lower part is cut away by the rectangle, leaving an arch from lock.y - 18
        // to lock.y - 8.
        const PaintShape shackle =
            PaintShape::Circle(lock - Vector2(0.0f, 9.0f), 9.0f)
                .Subtract(PaintShape::Circle(lock - Vector2(0.0f, 9.0f), 5.0f))
                .Subtract(PaintShape::Rectangle({lock.x - 12.0f, lock.y - 8.0f, 24.0f, 12.0f}));
        const PaintShape body = PaintShape::RoundedRect({lock.x - 12.0f, lock.y - 6.0f, 24.0f, 20.0f}, 4.0f);
        p.Fill(shackle, ArtPalette::steelShine);
        p.Stroke(shackle, 1.5f, ArtPalette::outline);
        p.Fill(body, Paint::Linear({0.0f, lock.y - 6.0f}, {0.0f, lock.y + 14.0f}, ArtPalette::warning,
                                   ArtPalette::brassDark));
        p.Stroke(body, 2.0f, ArtPalette::outline);
        p.Fill(PaintShape::Circle(lock + Vector2(0.0f, 3.0f), 3.0f), ArtPalette::outline);
    }
    Gloss(p, c, r);
    texture->name = unlocked ? "service_trophy" : "service_trophy_locked";
    return texture;
}

std::shared_ptr<platform::Texture2D> ServiceScreenArt::PaintRank() {
    constexpr int kSize = 96;
    auto texture = platform::Texture2D::Create(kSize, kSize);
    Painter p(*texture);
    const Vector2 c(kSize * 0.5f, kSize * 0.5f - 2.0f);
    // The face is left without a mark. The radius, 48 - 7 = 41, is written out again for Gloss
    // below; change both together.
    Disc(p, c, kSize * 0.5f - 7.0f, ArtPalette::brassShine, ArtPalette::brassDark, ArtPalette::brassLight,
         ArtPalette::brass, ArtPalette::brassDark);
    Gloss(p, c, kSize * 0.5f - 7.0f);
    texture->name = "service_rank";
    return texture;
}

std::shared_ptr<platform::Texture2D> ServiceScreenArt::PaintClose() {
    constexpr int kSize = 96;
    auto texture = platform::Texture2D::Create(kSize, kSize);
    Painter p(*texture);
    const Vector2 c(kSize * 0.5f, kSize * 0.5f - 2.0f);
    const float r = kSize * 0.5f - 8.0f;
    Disc(p, c, r, ArtPalette::brassLight, ArtPalette::brassDark, ArtPalette::bannerRedLight,
         ArtPalette::bannerRed, ArtPalette::bannerRedDark);
    // With r = 40 an arm runs 16.8 units along each axis, so its ends lie about 23.8 from the
    // centre, well inside the face's 33.6.
    const float arm = r * 0.42f;
    // The two bars are merged before painting; stroked one by one, their outlines would cross in
    // the middle.
    const PaintShape cross =
        PaintShape::Capsule(c - Vector2(arm, arm), c + Vector2(arm, arm), 6.0f)
            .Union(PaintShape::Capsule(c + Vector2(-arm, arm), c + Vector2(arm, -arm), 6.0f));
    p.Shadow(cross, {0.0f, 2.0f}, 2.0f, Color(0.3f, 0.0f, 0.0f, 0.6f));
    p.Fill(cross, Color::white());
    p.Stroke(cross, 2.0f, Hex(0x4A0E0E, 0.9f));
    Gloss(p, c, r);
    texture->name = "service_close";
    return texture;
}

std::shared_ptr<platform::Texture2D> ServiceScreenArt::PaintPlay() {
    constexpr int kSize = 256;
    auto texture = platform::Texture2D::Create(kSize, kSize);
    Painter p(*texture);
    const Vector2 c(kSize * 0.5f, kSize * 0.5f - 3.0f);
    const float r = kSize * 0.5f - 12.0f;
    Disc(p, c, r, ArtPalette::brassLight, ArtPalette::brassDark, ArtPalette::buttonTealLight,
         ArtPalette::buttonTeal, ArtPalette::buttonTealDark);
    // The triangle is set right of its box's centre, from -0.28r to 0.46r, because its weight lies
    // at the flat side. Its three corners end up at nearly equal distances from c, about 0.5r and
    // 0.46r.
    const PaintShape triangle = PaintShape::Polygon(
        {{c.x - r * 0.28f, c.y - r * 0.42f}, {c.x + r * 0.46f, c.y}, {c.x - r * 0.28f, c.y + r * 0.42f}});
    p.Shadow(triangle, {0.0f, 4.0f}, 3.0f, Color(0.0f, 0.2f, 0.2f, 0.6f));
    p.Fill(triangle,
           Paint::Linear({0.0f, c.y - r * 0.4f}, {0.0f, c.y + r * 0.4f}, Color::white(), Hex(0xD8EFEC)));
    p.Stroke(triangle, 3.0f, Hex(0x0E3F3A, 0.9f));
    Gloss(p, c, r);
    texture->name = "ad_play";
    return texture;
}

std::shared_ptr<platform::Texture2D> ServiceScreenArt::PaintGlow() {
    constexpr int kSize = 256;
    auto texture = platform::Texture2D::Create(kSize, kSize);
    Painter p(*texture);
    const Vector2 c(kSize * 0.5f, kSize * 0.5f);
    // The circle touches the texture's edges, so the last stop must have zero alpha or the glow
    // would end in a visible rim. Colour is white at each stop and alpha alone falls, which keeps
    // a tint even.
    p.Fill(PaintShape::Circle(c, kSize * 0.5f), Paint::Radial(c, kSize * 0.5f,
                                                              {{0.0f, Color(1.0f, 1.0f, 1.0f, 0.9f)},
                                                               {0.45f, Color(1.0f, 1.0f, 1.0f, 0.35f)},
                                                               {1.0f, Color(1.0f, 1.0f, 1.0f, 0.0f)}}));
    texture->name = "ad_glow";
    return texture;
}

void ServiceScreenArt::Register() {
    // Kept for the whole run of the program, so a second call returns before registering anything.
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    // One painter serves both trophy names, the argument choosing the state. Painting happens
    // inside the callback, and the key equals the name the painter gives its texture.
    SpriteLibrary::Register("service_trophy", [] { return ArtKit::ToSprite(PaintTrophy(true)); });
    SpriteLibrary::Register("service_trophy_locked", [] { return ArtKit::ToSprite(PaintTrophy(false)); });
    SpriteLibrary::Register("service_rank", [] { return ArtKit::ToSprite(PaintRank()); });
    SpriteLibrary::Register("service_close", [] { return ArtKit::ToSprite(PaintClose()); });
    SpriteLibrary::Register("ad_play", [] { return ArtKit::ToSprite(PaintPlay()); });
    SpriteLibrary::Register("ad_glow", [] { return ArtKit::ToSprite(PaintGlow()); });
}

}  // namespace Art
