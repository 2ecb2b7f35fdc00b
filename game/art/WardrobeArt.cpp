/*
 * Paints the wardrobe's tiles, stars, category icons and colour spots in code, and registers a
 * maker for each under its sprite name. A painter opens a named picture, draws it back to front
 * and returns it. Pictures meant to lie on each other share their measures: the tab and its
 * highlight both come from Plate, and the spot's disc is sized to the hole in its ring. The
 * category helpers draw in plain pixels of a 96 x 96 picture, so another kIconSize would need new
 * coordinates there. Register does its work on the first call.
 */
#include "game/art/WardrobeArt.hpp"

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/ArtTypes.hpp"
#include "game/art/SpriteLibrary.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace Art {

namespace {

constexpr float kTabW = static_cast<float>(WardrobeArt::kTabWidth);
constexpr float kTabH = static_cast<float>(WardrobeArt::kTabHeight);
constexpr float kIcon = static_cast<float>(WardrobeArt::kIconSize);
const Color kPale(0.93f, 0.93f, 0.93f, 1.0f);

// The radius shrinks with the inset, so rims at different insets stay parallel: inset 6 gives 188
// x 228 with radius 20, inset 5 gives 190 x 230 with radius 21. The inset must stay under 26.
PaintShape Plate(float inset) {
    return PaintShape::RoundedRect({inset, inset, kTabW - 2.0f * inset, kTabH - 2.0f * inset}, 26.0f - inset);
}

// Walks ten corners 36 degrees apart, starting straight up because y grows downward. Even corners
// lie on the outer radius and odd ones on the inner, which makes five points.
PaintShape StarShape(Vector2 centre, float outer, float inner) {
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle =
            -std::numbers::pi_v<float> * 0.5f + static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
        const float radius = (i % 2 == 0) ? outer : inner;
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return PaintShape::Polygon(std::move(points));
}

// The two ends of a star's vertical gradient, light at the top.
struct StarLook {
    Color light;
    Color dark;
};

// Bronze, silver, gold, violet: common to legendary.
constexpr std::array<StarLook, 4> kStarLooks = {{
    {Hex(0xF0B27A), Hex(0x8A4B1F)},
    {Hex(0xF4F7FA), Hex(0x7D8894)},
    {ArtPalette::brassShine, ArtPalette::brass},
    {Hex(0xF1C9FF), Hex(0x7A2DB8)},
}};

// The faint glass goes first and the rims over its edge. The lenses mirror each other about x 48,
// the middle of the picture, and the bridge overlaps both so that no gap shows.
void Glasses(Painter& p) {
    const PaintShape left = PaintShape::RoundedRect({10.0f, 36.0f, 32.0f, 26.0f}, 9.0f);
    const PaintShape right = PaintShape::RoundedRect({54.0f, 36.0f, 32.0f, 26.0f}, 9.0f);
    const PaintShape bridge = PaintShape::Capsule({40.0f, 42.0f}, {56.0f, 42.0f}, 3.5f);
    p.Fill(left.Union(right), Color(kPale.r, kPale.g, kPale.b, 0.35f));
    p.Stroke(left.Union(right), 6.0f, kPale);
    p.Fill(bridge, kPale);
}

// The brim starts at y 64, 4 above the crown's foot at 68, so the two join. The grey band comes
// last because it lies on the crown.
void Hat(Painter& p) {
    p.Fill(PaintShape::RoundedRect({28.0f, 16.0f, 40.0f, 52.0f}, 6.0f), kPale);
    p.Fill(PaintShape::RoundedRect({10.0f, 64.0f, 76.0f, 14.0f}, 7.0f), kPale);
    p.Fill(PaintShape::Rectangle({28.0f, 50.0f, 40.0f, 8.0f}), Color(0.55f, 0.55f, 0.55f, 1.0f));
}

void Moustache(Painter& p) {
    const PaintShape left = PaintShape::Ellipse({33.0f, 52.0f}, {22.0f, 11.0f});
    const PaintShape right = PaintShape::Ellipse({63.0f, 52.0f}, {22.0f, 11.0f});
    const PaintShape curlL = PaintShape::Circle({12.0f, 44.0f}, 7.0f);
    const PaintShape curlR = PaintShape::Circle({84.0f, 44.0f}, 7.0f);
    p.Fill(left.Union(right).Union(curlL).Union(curlR), kPale);
}

void BowTie(Painter& p) {
    p.Fill(PaintShape::Polygon({{12.0f, 28.0f}, {44.0f, 44.0f}, {44.0f, 52.0f}, {12.0f, 68.0f}}), kPale);
    p.Fill(PaintShape::Polygon({{84.0f, 28.0f}, {52.0f, 44.0f}, {52.0f, 52.0f}, {84.0f, 68.0f}}), kPale);
    // The wings end at x 44 and 52; the knot, from 40 to 56, covers both ends and the gap between
    // them.
    p.Fill(PaintShape::RoundedRect({40.0f, 38.0f, 16.0f, 20.0f}, 5.0f), kPale);
}

void Paw(Painter& p) {
    p.Fill(PaintShape::Ellipse({48.0f, 60.0f}, {20.0f, 17.0f}), kPale);
    for (const Vector2 toe :
         {Vector2{22.0f, 40.0f}, Vector2{38.0f, 24.0f}, Vector2{58.0f, 24.0f}, Vector2{74.0f, 40.0f}}) {
        p.Fill(PaintShape::Ellipse(toe, {9.0f, 11.0f}), kPale);
    }
}

}  // namespace

std::shared_ptr<platform::Texture2D> WardrobeArt::PaintTab(Color top, Color bottom, std::string name) {
    auto texture = ArtKit::Picture(kTabWidth, kTabHeight, std::move(name));
    Painter p(*texture);
    // An inset of 6 leaves room in the picture for the shadow, which drops 4 below the plate.
    const PaintShape plate = Plate(6.0f);
    p.Shadow(plate, {0.0f, 4.0f}, 5.0f, ArtPalette::shadow);
    p.Fill(plate, Paint::Linear({0.0f, 0.0f}, {0.0f, kTabH}, top, bottom));
    ArtKit::Bevel(p, plate, 4.0f, 0.6f);
    // The well the cloth's picture sits in, and the strip under it for the name.
    const PaintShape well = PaintShape::RoundedRect({22.0f, 22.0f, kTabW - 44.0f, 150.0f}, 16.0f);
    // Both ends are partly clear, so the plate's own colour shows through and one painter serves
    // the steel and the red tab.
    p.Fill(well, Paint::Radial({kTabW * 0.5f, 90.0f}, 100.0f, Color(1.0f, 1.0f, 1.0f, 0.28f),
                               Color(0.0f, 0.0f, 0.0f, 0.25f)));
    p.InnerShadow(well, {0.0f, 3.0f}, 4.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    // The well ends at y 172 and this strip starts at 182, which leaves 10 pixels of plate between
    // them.
    p.Fill(PaintShape::RoundedRect({22.0f, 182.0f, kTabW - 44.0f, 40.0f}, 12.0f),
           Color(0.0f, 0.0f, 0.0f, 0.3f));
    for (const Vector2 rivet : {Vector2{16.0f, 16.0f}, Vector2{kTabW - 16.0f, 16.0f}}) {
        ArtKit::Rivet(p, rivet, 4.0f);
    }
    return texture;
}

std::shared_ptr<platform::Texture2D> WardrobeArt::PaintHighlight() {
    auto texture = ArtKit::Picture(kTabWidth, kTabHeight, "wardrobe_highlight");
    Painter p(*texture);
    // White, so that a tint gives its own colour. Inset 5 puts the line one pixel outside the
    // tab's plate.
    p.Stroke(Plate(5.0f), 8.0f, Color::white());
    return texture;
}

std::shared_ptr<platform::Texture2D> WardrobeArt::PaintStar(int rarity) {
    auto texture = ArtKit::Picture(kStarSize, kStarSize, "wardrobe_star_" + std::to_string(rarity));
    Painter p(*texture);
    // A rarity outside 0 to 3 throws std::out_of_range here; a negative one becomes a huge index
    // and throws too.
    const StarLook& look = kStarLooks.at(static_cast<std::size_t>(rarity));
    const float half = kStarSize * 0.5f;
    // With an outer radius of 27 the star reaches 27 up but only about 22 down from its centre, so
    // the centre sits 2 lower to balance it in the picture.
    const Vector2 centre{half, half + 2.0f};
    const PaintShape star = StarShape(centre, half - 5.0f, (half - 5.0f) * 0.48f);
    p.Shadow(star, {0.0f, 2.0f}, 2.5f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    p.Fill(star, Paint::Linear({0.0f, 5.0f}, {0.0f, kStarSize - 5.0f}, look.light, look.dark));
    p.Fill(StarShape(centre, (half - 5.0f) * 0.6f, (half - 5.0f) * 0.3f), Color(1.0f, 1.0f, 1.0f, 0.35f));
    p.Stroke(star, 2.5f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> WardrobeArt::PaintCategory(const std::string& type) {
    auto texture = ArtKit::Picture(kIconSize, kIconSize, "wardrobe_category_" + type);
    Painter p(*texture);
    if (type == "Eyes") {
        Glasses(p);
    } else if (type == "Head") {
        Hat(p);
    } else if (type == "Mouth") {
        Moustache(p);
    } else if (type == "Chest") {
        BowTie(p);
    } else {
        // Any type not named above ends here, which is how "PawL" gets its paw.
        Paw(p);
    }
    return texture;
}

std::shared_ptr<platform::Texture2D> WardrobeArt::PaintBadge() {
    auto texture = ArtKit::Picture(kStarSize, kStarSize, "wardrobe_badge");
    Painter p(*texture);
    const PaintShape disc = PaintShape::Circle({32.0f, 32.0f}, 27.0f);
    p.Shadow(disc, {0.0f, 2.0f}, 3.0f, ArtPalette::shadow);
    // The gradient runs from 5 to 59, the disc's own top and bottom (32 less and plus 27), so both
    // colours are reached in full.
    p.Fill(disc,
           Paint::Linear({0.0f, 5.0f}, {0.0f, 59.0f}, ArtPalette::bannerRedLight, ArtPalette::bannerRedDark));
    p.Stroke(disc, 3.5f, Color::white());
    return texture;
}

std::shared_ptr<platform::Texture2D> WardrobeArt::PaintSpot() {
    auto texture = ArtKit::Picture(kIconSize, kIconSize, "wardrobe_spot");
    Painter p(*texture);
    // Outer radius 43 and inner radius 31 leave a ring 12 wide, open in the middle for the colour
    // disc.
    const PaintShape ring =
        PaintShape::Circle({kIcon * 0.5f, kIcon * 0.5f}, kIcon * 0.5f - 5.0f)
            .Subtract(PaintShape::Circle({kIcon * 0.5f, kIcon * 0.5f}, kIcon * 0.5f - 17.0f));
    p.Shadow(ring, {0.0f, 3.0f}, 3.0f, ArtPalette::shadow);
    p.Fill(ring, Paint::Linear({0.0f, 0.0f}, {0.0f, kIcon}, ArtPalette::brassShine, ArtPalette::brassDark));
    p.Stroke(ring, 2.5f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> WardrobeArt::PaintSpotFill() {
    auto texture = ArtKit::Picture(kIconSize, kIconSize, "wardrobe_spot_fill");
    Painter p(*texture);
    // Radius 33 against the ring's hole of 31: the disc reaches 2 pixels under the ring, so no gap
    // shows between them.
    const PaintShape disc = PaintShape::Circle({kIcon * 0.5f, kIcon * 0.5f}, kIcon * 0.5f - 15.0f);
    p.Fill(disc, Color::white());
    // A glint, so a dark colour still reads as a round drop of paint.
    p.Fill(PaintShape::Ellipse({kIcon * 0.4f, kIcon * 0.36f}, {11.0f, 7.0f}), Color(1.0f, 1.0f, 1.0f, 0.6f));
    p.InnerShadow(disc, {0.0f, -3.0f}, 4.0f, Color(0.0f, 0.0f, 0.0f, 0.35f));
    return texture;
}

std::shared_ptr<platform::Texture2D> WardrobeArt::PaintHanger() {
    auto texture = ArtKit::Picture(kIconSize, kIconSize, "wardrobe_hanger");
    Painter p(*texture);
    // A ring with its lower left quarter cut away, which opens it into a hook.
    const PaintShape hook = PaintShape::Circle({48.0f, 22.0f}, 10.0f)
                                .Subtract(PaintShape::Circle({48.0f, 22.0f}, 5.0f))
                                .Subtract(PaintShape::Rectangle({38.0f, 22.0f, 10.0f, 12.0f}));
    p.Fill(hook, kPale);
    p.Fill(PaintShape::Capsule({48.0f, 30.0f}, {48.0f, 38.0f}, 3.5f), kPale);
    const PaintShape bar =
        PaintShape::Polygon({{48.0f, 36.0f}, {88.0f, 70.0f}, {82.0f, 78.0f}, {14.0f, 78.0f}, {8.0f, 70.0f}});
    p.Stroke(bar, 7.0f, kPale);
    return texture;
}

void WardrobeArt::Register() {
    // Makes later calls return at once, so each name is registered a single time from here.
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    SpriteLibrary::Register("wardrobe_tab", [] {
        return ArtKit::ToSprite(PaintTab(ArtPalette::steelLight, ArtPalette::steelDark, "wardrobe_tab"));
    });
    SpriteLibrary::Register("wardrobe_tab_red", [] {
        return ArtKit::ToSprite(
            PaintTab(ArtPalette::bannerRedLight, ArtPalette::bannerRedDark, "wardrobe_tab_red"));
    });
    SpriteLibrary::Register("wardrobe_highlight", [] { return ArtKit::ToSprite(PaintHighlight()); });
    // The count has to match kStarLooks, since PaintStar throws past its end.
    for (int rarity = 0; rarity < 4; ++rarity) {
        SpriteLibrary::Register("wardrobe_star_" + std::to_string(rarity),
                                [rarity] { return ArtKit::ToSprite(PaintStar(rarity)); });
    }
    for (const char* type : {"Eyes", "Head", "Mouth", "Chest", "PawL"}) {
        SpriteLibrary::Register(std::string("wardrobe_category_") + type,
                                [type = std::string(type)] { return ArtKit::ToSprite(PaintCategory(type)); });
    }
    SpriteLibrary::Register("wardrobe_badge", [] { return ArtKit::ToSprite(PaintBadge()); });
    SpriteLibrary::Register("wardrobe_spot", [] { return ArtKit::ToSprite(PaintSpot()); });
    SpriteLibrary::Register("wardrobe_spot_fill", [] { return ArtKit::ToSprite(PaintSpotFill()); });
    SpriteLibrary::Register("wardrobe_hanger", [] { return ArtKit::ToSprite(PaintHanger()); });
}

}  // namespace Art
