#include "game/art/LevelBarArt.hpp"

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/ArtTypes.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/Painter.hpp"

#include <cmath>
#include <numbers>
#include <vector>

namespace Art {

namespace {

PaintShape Star(Vector2 centre, float outer, float inner) {
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle =
            -std::numbers::pi_v<float> * 0.5f + static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
        const float radius = (i % 2 == 0) ? outer : inner;
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return PaintShape::Polygon(std::move(points));
}

}  // namespace

std::shared_ptr<platform::Texture2D> LevelBarArt::PaintPlate() {
    auto texture = platform::Texture2D::Create(kPlateWidth, kPlateHeight);
    Painter p(*texture);
    const PaintShape outer =
        PaintShape::RoundedRect({6.0f, 4.0f, kPlateWidth - 12.0f, kPlateHeight - 12.0f}, 26.0f);
    const PaintShape inner =
        PaintShape::RoundedRect({16.0f, 14.0f, kPlateWidth - 32.0f, kPlateHeight - 32.0f}, 18.0f);
    p.Shadow(outer, {0.0f, 5.0f}, 5.0f, ArtPalette::shadow);
    p.Fill(outer, Paint::Linear({0.0f, 4.0f}, {0.0f, kPlateHeight - 8.0f}, ArtPalette::brassLight,
                                ArtPalette::brassDark));
    ArtKit::BrushedMetal(p, inner, ArtPalette::steelDark, ArtPalette::steel, 41u);
    p.InnerShadow(inner, {0.0f, 4.0f}, 6.0f, Color(0.0f, 0.0f, 0.0f, 0.6f));
    p.Stroke(inner, 2.0f, ArtPalette::brassDark);
    p.Stroke(outer, 3.0f, ArtPalette::outline);
    for (const Vector2 at :
         {Vector2{26.0f, 24.0f}, Vector2{kPlateWidth - 26.0f, 24.0f}, Vector2{26.0f, kPlateHeight - 30.0f},
          Vector2{kPlateWidth - 26.0f, kPlateHeight - 30.0f}}) {
        ArtKit::Rivet(p, at, 5.0f);
    }
    texture->name = "level_plate";
    return texture;
}

std::shared_ptr<platform::Texture2D> LevelBarArt::PaintFill() {
    auto texture = platform::Texture2D::Create(kPlateWidth, kPlateHeight);
    Painter p(*texture);
    const PaintShape inner =
        PaintShape::RoundedRect({16.0f, 14.0f, kPlateWidth - 32.0f, kPlateHeight - 32.0f}, 18.0f);
    const Vector2 centre{kPlateWidth * 0.5f, kPlateHeight * 0.45f};
    p.Fill(inner, Paint::Radial(centre, kPlateWidth * 0.55f, Color(0.72f, 1.0f, 0.55f, 0.75f),
                                Color(0.18f, 0.55f, 0.1f, 0.35f)));
    p.InnerShadow(inner, {0.0f, -3.0f}, 8.0f, Color(0.85f, 1.0f, 0.7f, 0.6f));
    texture->name = "level_fill";
    return texture;
}

std::shared_ptr<platform::Texture2D> LevelBarArt::PaintSlot() {
    auto texture = platform::Texture2D::Create(kSlotSize, kSlotSize);
    Painter p(*texture);
    const float half = kSlotSize * 0.5f;
    const Vector2 centre{half, half + 1.5f};
    const PaintShape socket = Star(centre, half - 3.0f, (half - 3.0f) * 0.48f);
    p.Fill(socket,
           Paint::Linear({0.0f, 3.0f}, {0.0f, kSlotSize - 3.0f}, ArtPalette::ink, ArtPalette::steelDark));
    // Sunken: the lower facets catch the light, the upper ones are in shade.
    p.InnerShadow(socket, {0.0f, 3.0f}, 3.0f, Color(0.0f, 0.0f, 0.0f, 0.75f));
    p.Stroke(socket, 1.5f, ArtPalette::steelLight);
    texture->name = "level_slot";
    return texture;
}

std::shared_ptr<platform::Texture2D> LevelBarArt::PaintSack(bool diamonds) {
    auto texture = platform::Texture2D::Create(kPrizeSize, kPrizeSize);
    Painter p(*texture);
    const float s = kPrizeSize;
    const PaintShape sack = PaintShape::Ellipse({s * 0.5f, s * 0.62f}, {s * 0.36f, s * 0.32f});
    const PaintShape neck = PaintShape::RoundedRect({s * 0.36f, s * 0.2f, s * 0.28f, s * 0.16f}, 8.0f);
    p.Shadow(sack, {0.0f, 4.0f}, 4.0f, ArtPalette::shadow);
    const Color cloth = diamonds ? Hex(0x3C5A8A) : Hex(0x9A6A3A);
    const Color clothLight = diamonds ? Hex(0x7FA6E0) : Hex(0xD8A468);
    p.Fill(sack, Paint::Radial({s * 0.4f, s * 0.5f}, s * 0.45f, clothLight, cloth));
    p.Fill(neck, cloth);
    p.Stroke(sack, 3.0f, ArtPalette::outline);
    p.Stroke(neck, 3.0f, ArtPalette::outline);
    p.Fill(PaintShape::Capsule({s * 0.33f, s * 0.36f}, {s * 0.67f, s * 0.36f}, 4.0f), ArtPalette::brassLight);
    // What spills from the top: acorns or cut stones.
    for (int i = 0; i < 3; ++i) {
        const Vector2 at{s * (0.38f + 0.12f * static_cast<float>(i)), s * 0.16f};
        if (diamonds) {
            const PaintShape gem = PaintShape::Polygon(
                {{at.x, at.y - 12.0f}, {at.x + 10.0f, at.y}, {at.x, at.y + 12.0f}, {at.x - 10.0f, at.y}});
            p.Fill(gem,
                   Paint::Linear({at.x, at.y - 12.0f}, {at.x, at.y + 12.0f}, Hex(0xE8FBFF), Hex(0x4FC3F7)));
            p.Stroke(gem, 2.0f, ArtPalette::outline);
        } else {
            const PaintShape nut = PaintShape::Ellipse({at.x, at.y + 3.0f}, {9.0f, 11.0f});
            p.Fill(nut, ArtPalette::brass);
            p.Fill(PaintShape::Ellipse({at.x, at.y - 6.0f}, {11.0f, 6.0f}), ArtPalette::brassDark);
            p.Stroke(nut, 2.0f, ArtPalette::outline);
        }
    }
    texture->name = diamonds ? "level_prize_diamonds" : "level_prize_acorns";
    return texture;
}

std::shared_ptr<platform::Texture2D> LevelBarArt::PaintGift(bool golden) {
    auto texture = platform::Texture2D::Create(kPrizeSize, kPrizeSize);
    Painter p(*texture);
    const float s = kPrizeSize;
    const PaintShape box = PaintShape::RoundedRect({s * 0.16f, s * 0.4f, s * 0.68f, s * 0.48f}, 6.0f);
    const PaintShape lid = PaintShape::RoundedRect({s * 0.12f, s * 0.3f, s * 0.76f, s * 0.14f}, 5.0f);
    const Color body = golden ? ArtPalette::brass : ArtPalette::bannerRed;
    const Color bodyLight = golden ? ArtPalette::brassShine : ArtPalette::bannerRedLight;
    const Color ribbon = golden ? ArtPalette::bannerRed : ArtPalette::brassLight;
    p.Shadow(box, {0.0f, 4.0f}, 4.0f, ArtPalette::shadow);
    p.Fill(box, Paint::Linear({0.0f, s * 0.4f}, {0.0f, s * 0.88f}, bodyLight, body));
    p.Fill(lid, Paint::Linear({0.0f, s * 0.3f}, {0.0f, s * 0.44f}, bodyLight, body));
    p.Fill(PaintShape::Rectangle({s * 0.44f, s * 0.3f, s * 0.12f, s * 0.58f}), ribbon);
    p.Fill(PaintShape::Ellipse({s * 0.38f, s * 0.24f}, {s * 0.12f, s * 0.07f}), ribbon);
    p.Fill(PaintShape::Ellipse({s * 0.62f, s * 0.24f}, {s * 0.12f, s * 0.07f}), ribbon);
    p.Stroke(box, 3.0f, ArtPalette::outline);
    p.Stroke(lid, 3.0f, ArtPalette::outline);
    texture->name = golden ? "level_prize_golden_gifts" : "level_prize_gifts";
    return texture;
}

void LevelBarArt::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    SpriteLibrary::Register("level_plate", [] { return ArtKit::ToSprite(PaintPlate()); });
    SpriteLibrary::Register("level_fill", [] { return ArtKit::ToSprite(PaintFill()); });
    SpriteLibrary::Register("level_slot", [] { return ArtKit::ToSprite(PaintSlot()); });
    SpriteLibrary::Register("level_prize_acorns", [] { return ArtKit::ToSprite(PaintSack(false)); });
    SpriteLibrary::Register("level_prize_diamonds", [] { return ArtKit::ToSprite(PaintSack(true)); });
    SpriteLibrary::Register("level_prize_gifts", [] { return ArtKit::ToSprite(PaintGift(false)); });
    SpriteLibrary::Register("level_prize_golden_gifts", [] { return ArtKit::ToSprite(PaintGift(true)); });
}

}  // namespace Art
