/*
 * Paints the store's dark row, its sticker and the pack icons, and registers them with
 * SpriteLibrary. PaintHoard picks one of three container painters, and each of these calls
 * DrawHeap before it paints its front, so the container hides the lower edge of the nuts.
 * PaintGifts either stacks parcels from DrawGift or reuses the acorn chest and sets parcels into
 * it. The drawing helpers use fixed pixel positions for a 256 px icon, so changing kIconSize alone
 * would not scale them.
 */
#include "game/art/PackArt.hpp"

#include <array>
#include <string>
#include <vector>

#include "game/art/AcornArt.hpp"
#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/ArtTypes.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/art/StoreArt.hpp"
#include "platform/render/Painter.hpp"

namespace Art {
namespace {

constexpr float kS = static_cast<float>(PackArt::kIconSize);

// The heap in the container's mouth: nuts (or diamond nuts) overlapping, larger in the middle.
void DrawHeap(Painter& p, bool diamonds, float top, float left, float right) {
    // The nut is painted once and drawn six times; this pointer keeps its picture alive through
    // the loop.
    const auto nut = diamonds ? StoreArt::PaintDiamond() : AcornArt::PaintIcon();
    const float width = right - left;
    // Each spot is x, y and size. The x and the size are fractions of the mouth's width, while y
    // only sets the lift below. Later spots cover earlier ones where they overlap.
    const std::array<std::array<float, 3>, 6> spots{{{0.08f, 0.34f, 0.30f},
                                                     {0.62f, 0.32f, 0.30f},
                                                     {0.24f, 0.14f, 0.34f},
                                                     {0.46f, 0.10f, 0.36f},
                                                     {0.34f, 0.36f, 0.30f},
                                                     {0.72f, 0.12f, 0.26f}}};
    for (const auto& [x, y, size] : spots) {
        // In the bag, 132 px wide with its top at 100, the first nut is about 40 px wide and runs
        // from y = 63 to 102. The fourth, with y = 0.10, is lifted by 18 px and spans 42 to 89.
        const float side = width * size;
        // The back of the heap (small y) rises highest, so it mounds over the rim.
        p.DrawImage(*nut,
                    platform::Rect{left + width * x, top - side * 0.85f - (0.4f - y) * 60.0f, side, side});
    }
}

void DrawBag(Painter& p, bool diamonds) {
    const PaintShape sack = PaintShape::Polygon({{84.0f, 96.0f},
                                                 {172.0f, 96.0f},
                                                 {206.0f, 152.0f},
                                                 {214.0f, 206.0f},
                                                 {190.0f, 236.0f},
                                                 {66.0f, 236.0f},
                                                 {42.0f, 206.0f},
                                                 {50.0f, 152.0f}})
                                .Union(PaintShape::Ellipse({128.0f, 222.0f}, {80.0f, 18.0f}));
    // The heap must come before the sack: the front nuts reach just past y = 100, and the sack,
    // which starts at y = 96, covers their lower ends.
    DrawHeap(p, diamonds, 100.0f, 62.0f, 194.0f);
    p.Shadow(sack, {0.0f, 6.0f}, 6.0f, ArtPalette::shadow);
    // Diamond sacks are dyed blue-grey so the two bags never look alike.
    const Color light = diamonds ? Hex(0xA9C4D9) : Hex(0xD9B77E);
    const Color dark = diamonds ? Hex(0x4A6580) : Hex(0x8A6234);
    p.Fill(sack, Paint::Linear({0.0f, 96.0f}, {0.0f, 240.0f}, light, dark));
    // The weave lines are 200 px wide, more than the sack, and the clip trims them to its outline.
    p.SetClip(sack);
    for (int i = 0; i < 14; ++i) {
        const float y = 104.0f + static_cast<float>(i) * 10.0f;
        p.Fill(PaintShape::Rectangle({30.0f, y, 200.0f, 2.0f}), Color(0.1f, 0.1f, 0.15f, 0.18f));
    }
    // The clip has to go before the outline and the tie are painted, or whatever reaches past the
    // sack's edge would be cut off.
    p.ClearClip();
    p.InnerShadow(sack, {-6.0f, -6.0f}, 10.0f, Color(0.1f, 0.1f, 0.2f, 0.45f));
    p.Stroke(sack, 4.0f, ArtPalette::outline);
    // The tie comes after the sack's outline, so it wraps across the front instead of being
    // crossed by that line.
    const PaintShape tie = PaintShape::RoundedRect({78.0f, 104.0f, 100.0f, 20.0f}, 9.0f);
    p.Fill(tie, Paint::Linear({0.0f, 104.0f}, {0.0f, 124.0f}, ArtPalette::brassLight, ArtPalette::brassDark));
    p.Stroke(tie, 3.0f, ArtPalette::outline);
}

void DrawBox(Painter& p, bool diamonds) {
    // A wooden crate seen from the front, its lid leaning open behind the heap.
    const PaintShape lid =
        PaintShape::Polygon({{40.0f, 104.0f}, {216.0f, 104.0f}, {200.0f, 52.0f}, {56.0f, 52.0f}});
    p.Fill(lid, Paint::Linear({0.0f, 52.0f}, {0.0f, 104.0f}, Hex(0x7A5230), Hex(0x5A3A20)));
    p.Stroke(lid, 3.0f, ArtPalette::outline);
    // Between lid and crate on purpose: the nuts cover the lid behind them, and the crate, whose
    // top is at y = 112, hides the bottoms of the front nuts, which reach about y = 124.
    DrawHeap(p, diamonds, 120.0f, 44.0f, 212.0f);
    const PaintShape crate = PaintShape::RoundedRect({32.0f, 112.0f, 192.0f, 122.0f}, 8.0f);
    p.Shadow(crate, {0.0f, 6.0f}, 6.0f, ArtPalette::shadow);
    p.Fill(crate, Paint::Linear({0.0f, 112.0f}, {0.0f, 234.0f}, Hex(0xC48A52), Hex(0x7E5128)));
    for (int i = 1; i < 4; ++i) {
        // A quarter of the crate's 122 px height is 30.5, so three seams at 142.5, 173 and 203.5
        // mark four equal boards.
        const float y = 112.0f + static_cast<float>(i) * 30.5f;
        p.Fill(PaintShape::Rectangle({34.0f, y, 188.0f, 3.0f}), Color(0.25f, 0.14f, 0.05f, 0.55f));
    }
    for (const float x : {40.0f, 200.0f}) {
        const PaintShape post = PaintShape::Rectangle({x, 112.0f, 16.0f, 122.0f});
        p.Fill(post, Paint::Linear({0.0f, 112.0f}, {0.0f, 234.0f}, Hex(0xA06A38), Hex(0x5E3A18)));
        p.Stroke(post, 2.0f, ArtPalette::outline);
    }
    if (diamonds) {
        // Steel corners for the precious crate.
        for (const float x : {32.0f, 196.0f}) {
            for (const float y : {112.0f, 206.0f}) {
                const PaintShape corner = PaintShape::RoundedRect({x, y, 28.0f, 28.0f}, 4.0f);
                p.Fill(corner, Paint::Linear({0.0f, y}, {0.0f, y + 28.0f}, ArtPalette::steelShine,
                                             ArtPalette::steel));
                p.Stroke(corner, 2.0f, ArtPalette::outline);
            }
        }
    }
    // The crate's outline comes last so that the posts and corner plates do not break it.
    p.Stroke(crate, 4.0f, ArtPalette::outline);
}

void DrawChest(Painter& p, bool diamonds) {
    const PaintShape lid = PaintShape::RoundedRect({36.0f, 34.0f, 184.0f, 70.0f}, 32.0f);
    p.Fill(lid, Paint::Linear({0.0f, 34.0f}, {0.0f, 104.0f}, diamonds ? Hex(0x3A5C86) : Hex(0x9C2E22),
                              diamonds ? Hex(0x16253A) : Hex(0x5E1410)));
    p.InnerShadow(lid, {0.0f, 6.0f}, 8.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    p.Stroke(lid, 3.5f, ArtPalette::outline);
    // The lid ends at y = 104 and the body starts at 116. The heap bridges that gap, and its front
    // nuts end near y = 128, behind the body painted next.
    DrawHeap(p, diamonds, 124.0f, 40.0f, 216.0f);
    const PaintShape body = PaintShape::RoundedRect({28.0f, 116.0f, 200.0f, 118.0f}, 10.0f);
    p.Shadow(body, {0.0f, 6.0f}, 6.0f, ArtPalette::shadow);
    const Color wood = diamonds ? Hex(0x2E4A6E) : Hex(0xB23A2A);
    const Color woodDark = diamonds ? Hex(0x16253A) : Hex(0x6A1A12);
    p.Fill(body, Paint::Linear({0.0f, 116.0f}, {0.0f, 234.0f}, wood, woodDark));
    const Color bandLight = diamonds ? ArtPalette::steelShine : ArtPalette::brassLight;
    const Color bandDark = diamonds ? ArtPalette::steel : ArtPalette::brassDark;
    for (const float x : {52.0f, 188.0f}) {
        const PaintShape band = PaintShape::Rectangle({x, 116.0f, 16.0f, 118.0f});
        // This gradient runs across the band, not down it, so the metal is light on its left side
        // and dark on its right.
        p.Fill(band, Paint::Linear({x, 0.0f}, {x + 16.0f, 0.0f}, bandLight, bandDark));
        p.Stroke(band, 2.0f, ArtPalette::outline);
    }
    // Painted after the bands so that the rim runs unbroken over their top ends. PaintGifts
    // repeats this rectangle and its brass colours, so a change here must be made there too.
    const PaintShape rim = PaintShape::Rectangle({28.0f, 116.0f, 200.0f, 16.0f});
    p.Fill(rim, Paint::Linear({0.0f, 116.0f}, {0.0f, 132.0f}, bandLight, bandDark));
    p.Stroke(rim, 2.0f, ArtPalette::outline);
    const PaintShape lock = PaintShape::RoundedRect({110.0f, 140.0f, 36.0f, 44.0f}, 8.0f);
    p.Fill(lock, Paint::Linear({0.0f, 140.0f}, {0.0f, 184.0f}, bandLight, bandDark));
    p.Stroke(lock, 3.0f, ArtPalette::outline);
    p.Fill(PaintShape::Circle({128.0f, 158.0f}, 5.0f), ArtPalette::outline);
    p.Stroke(body, 4.0f, ArtPalette::outline);
}

void DrawGift(Painter& p, platform::Rect box, Color paper, Color paperDark, Color ribbon) {
    // The box is the parcel alone. The bow rises 15 px above it and reaches 29 px to each side of
    // its middle, so the caller must leave room for both.
    const PaintShape parcel = PaintShape::RoundedRect(box, 8.0f);
    p.Shadow(parcel, {0.0f, 4.0f}, 4.0f, ArtPalette::shadow);
    p.Fill(parcel, Paint::Linear({0.0f, box.y}, {0.0f, box.y + box.height}, paper, paperDark));
    const float cx = box.x + box.width * 0.5f;
    // The ribbons cross a little above the middle: a box at y = 142 and 90 px high has its cross
    // ribbon centred on y = 182.5.
    const float cy = box.y + box.height * 0.45f;
    p.Fill(PaintShape::Rectangle({cx - 7.0f, box.y, 14.0f, box.height}), ribbon);
    p.Fill(PaintShape::Rectangle({box.x, cy - 7.0f, box.width, 14.0f}), ribbon);
    // The outline follows the ribbons, which run right up to the parcel's edges and would
    // otherwise cover it.
    p.Stroke(parcel, 3.0f, ArtPalette::outline);
    // The two loops overlap by 2 px at the middle and are merged, so the stroke follows their
    // joint outline; the round knot then covers the join.
    const PaintShape bow = PaintShape::Ellipse({cx - 14.0f, box.y - 6.0f}, {15.0f, 9.0f})
                               .Union(PaintShape::Ellipse({cx + 14.0f, box.y - 6.0f}, {15.0f, 9.0f}));
    p.Fill(bow, ribbon);
    p.Stroke(bow, 2.5f, ArtPalette::outline);
    p.Fill(PaintShape::Circle({cx, box.y - 5.0f}, 6.0f), ribbon);
    p.Stroke(PaintShape::Circle({cx, box.y - 5.0f}, 6.0f), 2.0f, ArtPalette::outline);
}

}  // namespace

std::shared_ptr<platform::Texture2D> PackArt::PaintDarkerRow() {
    auto texture = ArtKit::Picture(StoreArt::kRowWidth, StoreArt::kRowHeight, "store_row_darker");
    Painter p(*texture);
    constexpr float w = static_cast<float>(StoreArt::kRowWidth);
    constexpr float h = static_cast<float>(StoreArt::kRowHeight);
    const PaintShape plank = PaintShape::RoundedRect({4.0f, 4.0f, w - 8.0f, h - 8.0f}, 18.0f);
    p.Shadow(plank, {0.0f, 3.0f}, 3.0f, ArtPalette::shadow);
    ArtKit::BrushedMetal(p, plank, Hex(0x161A20), ArtPalette::steelDark, 23u);
    ArtKit::Bevel(p, plank, 4.0f, 0.8f);
    p.Stroke(plank, 3.0f, ArtPalette::outline);
    // The rivets sit 18 px in from the edges with a size of 5, which keeps them inside the 34 px
    // borders that Register sets. Moved further in, they could stretch with the row.
    for (const float x : {18.0f, w - 18.0f}) {
        for (const float y : {18.0f, h - 18.0f}) {
            ArtKit::Rivet(p, {x, y}, 5.0f);
        }
    }
    return texture;
}

std::shared_ptr<platform::Texture2D> PackArt::PaintSticker() {
    constexpr int kW = 200;
    constexpr int kH = 56;
    auto texture = ArtKit::Picture(kW, kH, "store_sticker");
    Painter p(*texture);
    // Pale, so the row's tint gives it its colour; notched ends like a cut ribbon.
    const PaintShape ribbon = PaintShape::Polygon(
        {{4.0f, 6.0f}, {196.0f, 6.0f}, {182.0f, 28.0f}, {196.0f, 50.0f}, {4.0f, 50.0f}, {18.0f, 28.0f}});
    p.Shadow(ribbon, {0.0f, 3.0f}, 3.0f, ArtPalette::shadow);
    p.Fill(ribbon, Paint::Linear({0.0f, 6.0f}, {0.0f, 50.0f}, Color::white(), Hex(0xB8B8B8)));
    // The shine starts 20 px in, beyond the 14 px deep notches, so it stays inside the ribbon at
    // both ends.
    p.Fill(PaintShape::Rectangle({20.0f, 10.0f, 160.0f, 3.0f}), Color(1.0f, 1.0f, 1.0f, 0.6f));
    p.Stroke(ribbon, 3.0f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> PackArt::PaintHoard(std::string_view name, Container container,
                                                         bool diamonds) {
    auto texture = ArtKit::Picture(kIconSize, kIconSize, std::string(name));
    Painter p(*texture);
    // The name plays no part in the choice; the container and the diamond flag alone decide what
    // is drawn. A value outside the three cases would leave the picture empty.
    switch (container) {
        case Container::Bag:
            DrawBag(p, diamonds);
            break;
        case Container::Box:
            DrawBox(p, diamonds);
            break;
        case Container::Chest:
            DrawChest(p, diamonds);
            break;
    }
    return texture;
}

std::shared_ptr<platform::Texture2D> PackArt::PaintGifts(std::string_view name, bool golden) {
    auto texture = ArtKit::Picture(kIconSize, kIconSize, std::string(name));
    Painter p(*texture);
    if (golden) {
        // A pile: two at the bottom, one on top, all gold with red ribbons.
        const Color gold = ArtPalette::brassLight;
        const Color goldDark = ArtPalette::brassDark;
        DrawGift(p, {26.0f, 142.0f, 100.0f, 90.0f}, gold, goldDark, ArtPalette::bannerRed);
        DrawGift(p, {130.0f, 150.0f, 98.0f, 82.0f}, gold, goldDark, ArtPalette::bannerRed);
        // The top parcel comes last and overlaps the left one by 8 px, covering part of both lower
        // bows. Its brighter brass and darker ribbon set it apart from the pair below.
        DrawGift(p, {74.0f, 58.0f, 108.0f, 92.0f}, ArtPalette::brassShine, ArtPalette::brass,
                 ArtPalette::bannerRedDark);
        return texture;
    }
    DrawChest(p, false);
    // Gifts peek out of the open chest over the heap.
    DrawGift(p, {52.0f, 62.0f, 64.0f, 56.0f}, ArtPalette::buttonTealLight, ArtPalette::buttonTeal,
             ArtPalette::brassLight);
    DrawGift(p, {128.0f, 54.0f, 72.0f, 62.0f}, ArtPalette::bannerRedLight, ArtPalette::bannerRed,
             ArtPalette::brassLight);
    // The left gift ends at y = 118, with its shadow lower still, so it spills over the rim at
    // 116. Painting the rim again puts both gifts back inside the chest.
    const PaintShape rim = PaintShape::Rectangle({28.0f, 116.0f, 200.0f, 16.0f});
    p.Fill(rim, Paint::Linear({0.0f, 116.0f}, {0.0f, 132.0f}, ArtPalette::brassLight, ArtPalette::brassDark));
    p.Stroke(rim, 2.0f, ArtPalette::outline);
    return texture;
}

void PackArt::Register() {
    constexpr platform::Vector4 kRowBorder{34.0f, 34.0f, 34.0f, 34.0f};
    SpriteLibrary::Register("store_row_darker", [=] {
        return ArtKit::ToSprite(PaintDarkerRow(), {0.5f, 0.5f}, kRowBorder);
    });
    SpriteLibrary::Register("store_sticker", [] { return ArtKit::ToSprite(PaintSticker()); });
    struct Hoard {
        const char* name;
        Container container;
        bool diamonds;
    };
    for (const Hoard& hoard :
         std::array<Hoard, 5>{{{"Acorns Icons/boxAcorns", Container::Box, false},
                               {"Acorns Icons/chestAcorns", Container::Chest, false},
                               {"Acorns Icons/bagDiamondAcorns", Container::Bag, true},
                               {"Acorns Icons/boxDiamondAcorns", Container::Box, true},
                               {"Acorns Icons/chestDiamondAcorns", Container::Chest, true}}}) {
        // The entry is captured by copy because the array lives only as long as the loop, while
        // the painter may be called later. The name inside it points to a string literal, so it
        // stays valid.
        SpriteLibrary::Register(hoard.name, [hoard] {
            return ArtKit::ToSprite(PaintHoard(hoard.name, hoard.container, hoard.diamonds));
        });
    }
    SpriteLibrary::Register("Acorns Icons/chestGifts",
                            [] { return ArtKit::ToSprite(PaintGifts("Acorns Icons/chestGifts", false)); });
    SpriteLibrary::Register("Acorns Icons/pileGoldenGifts", [] {
        return ArtKit::ToSprite(PaintGifts("Acorns Icons/pileGoldenGifts", true));
    });
}

}  // namespace Art
