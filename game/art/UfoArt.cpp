/*
 * Paints the parts of a flying saucer and assembles them into an animated skeleton with a hover
 * clip and a shooting clip. Skeleton builds the data on its first call and then shares it; the
 * build registers the sprites first and fetches them by name. The bulbs are painted in white so
 * that slot colours and colour keys can light or dim them. The beam is registered here too but is
 * not part of the skeleton.
 */
#include "game/art/UfoArt.hpp"

#include "game/art/ArtTypes.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/anim/AnimationCurve.hpp"
#include "platform/anim/SkeletonClip.hpp"
#include "platform/anim/SkeletonData.hpp"

namespace Art {

namespace {

using platform::AnimationCurve;
using platform::SkeletonData;

constexpr Color kHull = Hex(0x8E9AAB);
constexpr Color kHullDark = Hex(0x3B4452);
constexpr Color kHullLight = Hex(0xD8E0EA);
// The alpha below 1 lets the pilot, painted before the glass, show through the dome.
constexpr Color kGlass = Hex(0x7FE0D2, 0.75f);
constexpr Color kAlien = Hex(0x7BD651);
constexpr Color kLightOn = Hex(0xFFE46B);
constexpr Color kLightDim = Hex(0x8A6A2A);

platform::Attachment::Placement At(float x, float y) {
    platform::Attachment::Placement placement;
    placement.x = x;
    placement.y = y;
    return placement;
}

float LightX(int i) {
    return -0.72f + 1.44f * static_cast<float>(i) / static_cast<float>(UfoArt::kLights - 1);
}

std::shared_ptr<SkeletonData> BuildSkeleton() {
    // The sprites must be registered before the Get calls below. Register returns early if it has
    // already run, so calling it here as well does no harm.
    UfoArt::Register();
    auto data = std::make_shared<SkeletonData>("ufo");
    data->AddBone("root");
    data->AddBone("body", "root");
    data->AddBone("dome", "body", {.x = 0.0f, .y = 0.3f});
    data->AddSlot("Dome", "dome", "dome");
    data->AddSlot("Saucer", "body", "saucer");
    data->AddRegion("Dome", "dome", SpriteLibrary::Get("ufo_dome"), At(0.0f, 0.0f));
    data->AddRegion("Saucer", "saucer", SpriteLibrary::Get("ufo_saucer"), At(0.0f, 0.0f));
    for (int i = 0; i < UfoArt::kLights; ++i) {
        const std::string slot = "Light" + std::to_string(i);
        data->AddSlot(slot, "body", "light", kLightDim);
        const float x = LightX(i);
        // The outer bulbs hang a little lower, following the hull's curve: y is -0.1 at the middle
        // and about -0.143 at x 0.72.
        data->AddRegion(slot, "light", SpriteLibrary::Get("ufo_light"), At(x, -0.1f - 0.06f * std::abs(x)));
    }

    // Hovering: a slow bob and one lit bulb chasing round.
    const float lap = 1.0f;
    platform::SkeletonClip& hover = data->AddAnimation(std::string(UfoArt::kFlyIdle), lap);
    // The bob starts and ends at height 0, so the clip can repeat without a jump.
    hover.AddTranslate("body", AnimationCurve(), AnimationCurve({{0.0f, 0.0f}, {0.5f, 0.07f}, {1.0f, 0.0f}}));
    for (int i = 0; i < UfoArt::kLights; ++i) {
        // Each bulb is lit for its own equal share of the lap. With 5 bulbs, bulb 2 is dim from 0,
        // lit from 0.4 and dim again from 0.6, and the last bulb goes dim just as the lap ends.
        const float on = lap * static_cast<float>(i) / UfoArt::kLights;
        std::vector<std::pair<float, Color>> keys;
        // Bulb 0 lights at time 0, so a dim key there would share its time with the lit key.
        if (on > 0.0f) {
            keys.emplace_back(0.0f, kLightDim);
        }
        keys.emplace_back(on, kLightOn);
        keys.emplace_back(on + lap / UfoArt::kLights, kLightDim);
        // Constant interpolation makes the bulbs switch at once; blending would fade neighbours
        // into each other and blur the chase.
        hover.AddColorKeys("Light" + std::to_string(i), keys, platform::Interpolation::Constant);
    }

    // Shooting: every bulb flashes together, the dome glows and the hull hums.
    platform::SkeletonClip& fire = data->AddAnimation(std::string(UfoArt::kShoot), 0.4f);
    // Here the body shakes sideways by 0.02 units and the vertical curve stays empty, the reverse
    // of the hover clip. The first and last keys match, as do those of the colours below.
    fire.AddTranslate(
        "body", AnimationCurve({{0.0f, 0.0f}, {0.1f, 0.02f}, {0.2f, -0.02f}, {0.3f, 0.02f}, {0.4f, 0.0f}}),
        AnimationCurve());
    for (int i = 0; i < UfoArt::kLights; ++i) {
        fire.AddColorKeys("Light" + std::to_string(i),
                          {{0.0f, kLightOn}, {0.2f, Color::white()}, {0.4f, kLightOn}});
    }
    fire.AddColorKeys(
        "Dome", {{0.0f, Color::white()}, {0.2f, Color(0.8f, 1.0f, 0.8f, 1.0f)}, {0.4f, Color::white()}});
    return data;
}

}  // namespace

// Paints the skirt first and the hull over it, so only the skirt's lower edge shows, about 4 px at
// the middle: the hull ends at y 64 and the skirt at y 68.
std::shared_ptr<platform::Texture2D> UfoArt::PaintSaucer() {
    auto texture = ArtKit::Picture(200, 80, "ufo_saucer");
    Painter p(*texture);
    const Vector2 c(100.0f, 40.0f);
    const PaintShape hull = PaintShape::Ellipse(c, {96.0f, 24.0f}).Cached(8.0f, 1.0f);
    const PaintShape skirt = PaintShape::Ellipse({c.x, c.y + 14.0f}, {46.0f, 14.0f})
                                 .Union(PaintShape::Ellipse({c.x, c.y + 20.0f}, {22.0f, 8.0f}));
    // One shadow for the joined shape keeps the skirt and hull from casting shadows on each other.
    p.Shadow(hull.Union(skirt), {0.0f, 4.0f}, 5.0f, Color(0.0f, 0.0f, 0.0f, 0.45f));
    p.Fill(skirt, Paint::Linear({c.x, c.y}, {c.x, c.y + 28.0f}, kHull, kHullDark));
    p.Stroke(skirt, 2.0f, ArtPalette::outline);
    // The stops at 0.45 and 0.55 squeeze the change from mid grey to dark into about 5 px around y
    // 40, which makes the rim look like a hard edge.
    p.Fill(hull, Paint::Linear({c.x, c.y - 24.0f}, {c.x, c.y + 24.0f},
                               {{0.0f, kHullLight}, {0.45f, kHull}, {0.55f, kHullDark}, {1.0f, kHull}}));
    // A seam round the rim with rivets along it.
    p.Fill(PaintShape::Ellipse(c, {96.0f, 4.0f}).Intersect(hull), Color(0.1f, 0.12f, 0.16f, 0.6f));
    for (int i = 0; i < 9; ++i) {
        // Nine rivets run from x 20 to 180. Their row bends down towards the ends: y is 31 in the
        // middle and 35 at either end.
        const float x = c.x - 80.0f + 160.0f * static_cast<float>(i) / 8.0f;
        ArtKit::Rivet(p, {x, c.y - 9.0f + std::abs(x - c.x) * 0.05f}, 2.2f);
    }
    p.InnerShadow(hull, {0.0f, 3.0f}, 3.0f, Color(1.0f, 1.0f, 1.0f, 0.35f));
    p.Stroke(hull, 2.5f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> UfoArt::PaintDome() {
    auto texture = ArtKit::Picture(110, 70, "ufo_dome");
    Painter p(*texture);
    const Vector2 c(55.0f, 64.0f);
    // The full ellipse would run down to y 120, past the 70 px canvas. The cut at y 66, just below
    // its centre, leaves a flat base at nearly full width.
    const PaintShape dome =
        PaintShape::Ellipse(c, {46.0f, 56.0f}).Intersect(PaintShape::Rectangle({0.0f, 0.0f, 110.0f, 66.0f}));
    // The pilot inside: a green head with big dark eyes.
    const Vector2 head(c.x, c.y - 26.0f);
    p.Fill(PaintShape::Ellipse(head, {16.0f, 19.0f}), kAlien);
    p.Fill(PaintShape::Ellipse(head + Vector2(-7.0f, -2.0f), {5.0f, 7.0f}), Hex(0x0C1410));
    p.Fill(PaintShape::Ellipse(head + Vector2(7.0f, -2.0f), {5.0f, 7.0f}), Hex(0x0C1410));
    p.Fill(PaintShape::Capsule(head + Vector2(0.0f, -18.0f), head + Vector2(6.0f, -30.0f), 1.5f), kAlien);
    p.Fill(PaintShape::Circle(head + Vector2(6.0f, -31.0f), 3.5f), kLightOn);
    p.Fill(dome, kGlass);
    // The glint on the glass.
    p.Fill(PaintShape::Capsule({c.x - 26.0f, c.y - 30.0f}, {c.x - 12.0f, c.y - 46.0f}, 4.0f).Intersect(dome),
           Color(1.0f, 1.0f, 1.0f, 0.55f));
    p.Stroke(dome, 2.2f, ArtPalette::outline);
    return texture;
}

// A soft halo with a solid core, both white, so that a multiplied tint gives the bulb its colour.
// The halo fades to nothing at radius 11, 1 px short of the canvas edge.
std::shared_ptr<platform::Texture2D> UfoArt::PaintLight() {
    auto texture = ArtKit::Picture(24, 24, "ufo_light");
    Painter p(*texture);
    p.Fill(PaintShape::Circle({12.0f, 12.0f}, 11.0f),
           Paint::Radial({12.0f, 12.0f}, 11.0f, Color::white(), Color(1.0f, 1.0f, 1.0f, 0.0f)));
    p.Fill(PaintShape::Circle({12.0f, 12.0f}, 5.0f), Color::white());
    p.Stroke(PaintShape::Circle({12.0f, 12.0f}, 5.0f), 1.2f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> UfoArt::PaintBeam() {
    auto texture = ArtKit::Picture(110, 600, "ufo_beam");
    Painter p(*texture);
    const PaintShape cone =
        PaintShape::Polygon({{40.0f, 0.0f}, {70.0f, 0.0f}, {108.0f, 600.0f}, {2.0f, 600.0f}});
    p.Fill(cone, Paint::Custom([](Vector2 q) {
               const float down = q.y / 600.0f;
               // Half the cone's width at this height: 15 at the top and 53 at the bottom, the
               // same as the polygon's 40 to 70 and 2 to 108. Change both together, or the fade
               // will no longer reach zero at the cone's sides.
               const float half = 15.0f + 38.0f * down;
               const float across = std::clamp(std::abs(q.x - 55.0f) / half, 0.0f, 1.0f);
               // Bands of light rolling down the cone.
               const float band = 0.75f + 0.25f * std::sin(q.y * 0.09f);
               // Three factors shape the alpha: a falloff to the sides, a loss of 55 percent by
               // the bottom, and bands that repeat about every 70 px. On the axis at y 0 this
               // gives 1 * 1 * 0.75, times 0.8, so 0.6.
               const float a = (1.0f - across * across) * (1.0f - down * 0.55f) * band;
               return Color(0.65f, 1.0f, 0.85f, std::clamp(a * 0.8f, 0.0f, 1.0f));
           }));
    return texture;
}

std::shared_ptr<const platform::SkeletonData> UfoArt::Skeleton() {
    // The static is initialised once even if several threads ask together, and later calls return
    // the same read-only data.
    static const std::shared_ptr<const SkeletonData> data = BuildSkeleton();
    return data;
}

void UfoArt::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    SpriteLibrary::Register("ufo_saucer", [] { return ArtKit::Named(PaintSaucer(), "ufo_saucer"); });
    SpriteLibrary::Register("ufo_dome", [] { return ArtKit::Named(PaintDome(), "ufo_dome"); });
    SpriteLibrary::Register("ufo_light", [] { return ArtKit::Named(PaintLight(), "ufo_light"); });
    // Pivot y 1 is the top edge, so the beam hangs down from the point where it is placed.
    SpriteLibrary::Register("ufo_beam", [] { return ArtKit::Named(PaintBeam(), "ufo_beam", {0.5f, 1.0f}); });
}

}  // namespace Art
