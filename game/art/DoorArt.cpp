#include "game/art/DoorArt.hpp"

#include "game/art/ArtTypes.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/PaintNoise.hpp"
#include "platform/render/Painter.hpp"

namespace Art {

using platform::Rect;

namespace {

constexpr float kHalf = DoorArt::kWidth / 2.0f;

void Panels(Painter& p) {
    // Two recessed panels per half, above and below the emblem.
    for (int side = 0; side < 2; ++side) {
        const float x0 = side == 0 ? 44.0f : kHalf + 36.0f;
        for (const float y0 : {150.0f, 870.0f}) {
            const PaintShape panel = PaintShape::RoundedRect({x0, y0, kHalf - 80.0f, 260.0f}, 18.0f);
            p.Fill(panel, Color(0.0f, 0.0f, 0.0f, 0.18f));
            p.InnerShadow(panel, {0.0f, 10.0f}, 10.0f, Color(0.0f, 0.0f, 0.0f, 0.55f));
            p.InnerShadow(panel, {0.0f, -4.0f}, 4.0f, Color(1.0f, 1.0f, 1.0f, 0.18f));
            // Diagonal braces inside the panel, like a cargo door.
            const Rect r{x0 + 22.0f, y0 + 22.0f, kHalf - 124.0f, 216.0f};
            // The halves mirror each other: each brace rises toward the seam.
            const Vector2 low = side == 0 ? Vector2(r.xMin(), r.yMax()) : Vector2(r.xMax(), r.yMax());
            const Vector2 high = side == 0 ? Vector2(r.xMax(), r.yMin()) : Vector2(r.xMin(), r.yMin());
            const PaintShape brace =
                PaintShape::Capsule(low, high, 13.0f).Intersect(PaintShape::RoundedRect(r, 6.0f));
            p.Shadow(brace, {0.0f, 6.0f}, 6.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
            ArtKit::BrushedMetal(p, brace, ArtPalette::steel, ArtPalette::steelShine, 31u + side);
            ArtKit::Bevel(p, brace, 3.0f);
            p.Stroke(brace, 2.0f, Color(0.05f, 0.06f, 0.08f, 0.9f));
        }
    }
}

void Bands(Painter& p) {
    // Raised steel bands across the door, each studded with rivets.
    for (const float y : {40.0f, 560.0f, 1080.0f}) {
        const float h = y == 560.0f ? 160.0f : 80.0f;
        for (int side = 0; side < 2; ++side) {
            const float x0 = side == 0 ? 8.0f : kHalf + 4.0f;
            const PaintShape band = PaintShape::RoundedRect({x0, y, kHalf - 12.0f, h}, 10.0f);
            p.Shadow(band, {0.0f, 8.0f}, 8.0f, Color(0.0f, 0.0f, 0.0f, 0.6f));
            ArtKit::BrushedMetal(p, band, ArtPalette::steelDark, ArtPalette::steelLight, 11u + side);
            ArtKit::Bevel(p, band, 4.0f);
            p.Stroke(band, 2.5f, Color(0.05f, 0.06f, 0.08f, 0.95f));
            for (float x = x0 + 24.0f; x < x0 + kHalf - 24.0f; x += 46.0f) {
                ArtKit::Rivet(p, {x, y + 18.0f}, 7.0f);
                ArtKit::Rivet(p, {x, y + h - 18.0f}, 7.0f);
            }
        }
    }
}

void WarningStrip(Painter& p) {
    for (int side = 0; side < 2; ++side) {
        const float x0 = side == 0 ? 30.0f : kHalf + 20.0f;
        const PaintShape strip = PaintShape::RoundedRect({x0, 1182.0f, kHalf - 50.0f, 60.0f}, 8.0f);
        ArtKit::HazardStripes(p, strip, 22.0f, ArtPalette::warning, ArtPalette::ink);
        p.InnerShadow(strip, {0.0f, 6.0f}, 6.0f, Color(0.0f, 0.0f, 0.0f, 0.6f));
        p.Stroke(strip, 3.0f, ArtPalette::outline);
    }
}

void Emblem(Painter& p) {
    const Vector2 c(kHalf, 640.0f);
    // A steel ring set into the door holds the gear.
    const PaintShape ring = PaintShape::Circle(c, 262.0f);
    p.Shadow(ring, {0.0f, 14.0f}, 16.0f, Color(0.0f, 0.0f, 0.0f, 0.6f));
    ArtKit::BrushedMetal(p, ring, ArtPalette::steelDark, ArtPalette::steelShine, 5u);
    ArtKit::Bevel(p, ring, 6.0f);
    p.Stroke(ring, 4.0f, ArtPalette::outline);
    const PaintShape well = PaintShape::Circle(c, 232.0f);
    p.Fill(well, Paint::Radial(c, 232.0f, Hex(0x161A20), Hex(0x252B34)));
    p.InnerShadow(well, {0.0f, 14.0f}, 14.0f, Color(0.0f, 0.0f, 0.0f, 0.7f));
    for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 8.0f + 0.2f;
        ArtKit::Rivet(p, c + Vector2(std::cos(a), std::sin(a)) * 247.0f, 6.0f);
    }
    ArtKit::Gear(p, c, 212.0f, 14, 0.0f, ArtPalette::brassDark, ArtPalette::brass, ArtPalette::brassLight);
}

void Seam(Painter& p) {
    // The gap where the halves meet, with a lit lip on each side.
    p.Fill(PaintShape::Rectangle({kHalf - 3.0f, 0.0f, 6.0f, static_cast<float>(DoorArt::kHeight)}),
           Color(0.02f, 0.02f, 0.03f, 0.95f));
    p.Fill(PaintShape::Rectangle({kHalf - 6.0f, 0.0f, 3.0f, static_cast<float>(DoorArt::kHeight)}),
           Color(0.0f, 0.0f, 0.0f, 0.35f));
    p.Fill(PaintShape::Rectangle({kHalf + 3.0f, 0.0f, 2.0f, static_cast<float>(DoorArt::kHeight)}),
           Color(1.0f, 1.0f, 1.0f, 0.2f));
}

}  // namespace

std::shared_ptr<platform::Texture2D> DoorArt::PaintDoor() {
    auto door = platform::Texture2D::Create(kWidth, kHeight);
    Painter p(*door);
    const PaintShape whole =
        PaintShape::Rectangle({0.0f, 0.0f, static_cast<float>(kWidth), static_cast<float>(kHeight)});
    // The plate in one pass: brushed steel, grime gathering low, and edges darkening toward the frame.
    p.Fill(whole, Paint::Custom([](Vector2 q) {
               Color c = ArtKit::BrushedMetalAt(q, 0.0f, static_cast<float>(kHeight), ArtPalette::steelDark,
                                                ArtPalette::steelLight, 3u);
               const float grime = platform::PaintNoise::Fractal(q.x / 140.0f, q.y / 140.0f, 3, 19u);
               const float low = q.y / static_cast<float>(kHeight);
               const float dirt = std::clamp((grime - 0.45f) * 0.6f + low * 0.12f, 0.0f, 0.35f);
               const float dx = std::abs(q.x / kHalf - 1.0f);
               const float dy = std::abs(q.y / (kHeight * 0.5f) - 1.0f);
               const float edge = std::clamp((std::max(dx, dy) - 0.75f) * 1.4f, 0.0f, 0.35f);
               c = Color::LerpUnclamped(c, Color(0.1f, 0.07f, 0.04f, 1.0f), dirt);
               return Color::LerpUnclamped(c, Color(0.0f, 0.0f, 0.0f, 1.0f), edge);
           }));
    Panels(p);
    Bands(p);
    WarningStrip(p);
    Emblem(p);
    Seam(p);
    // The door's outer frame: a hard rim, and each half bevelled.
    p.Stroke(whole, 16.0f, ArtPalette::outline);
    for (int side = 0; side < 2; ++side) {
        const float x0 = side == 0 ? 0.0f : kHalf;
        ArtKit::Bevel(p, PaintShape::Rectangle({x0 + 8.0f, 8.0f, kHalf - 16.0f, kHeight - 16.0f}), 5.0f,
                      0.8f);
    }
    door->name = "door";
    return door;
}

void DoorArt::Register() {
    // Both halves come from one painting so the emblem meets itself at the seam.
    // The whole door is kept only until both halves are cut from it. The halves may be painted on two
    // threads at once: the second waits for the first's painting instead of painting its own.
    static std::mutex mutex;
    static std::shared_ptr<platform::Texture2D> door;
    static int halvesLeft = 0;
    auto half = [](bool right) {
        const std::lock_guard lock(mutex);
        if (!door) {
            door = PaintDoor();
            halvesLeft = 2;
        }
        auto part = ArtKit::Crop(*door, right ? kWidth / 2 : 0, 0, kWidth / 2, kHeight);
        if (--halvesLeft == 0) {
            door.reset();
        }
        return ArtKit::ToSprite(std::move(part), {right ? 0.0f : 1.0f, 0.5f});
    };
    SpriteLibrary::Register("door_left", [half] { return half(false); });
    SpriteLibrary::Register("door_right", [half] { return half(true); });
}

}  // namespace Art
