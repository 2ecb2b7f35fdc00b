/*
 * Turns design functions into sprites that are painted on demand. Register runs the slot classes;
 * those that call RegisterSlot hand it a canvas and a table, and it files one recipe per picture
 * and one more per mask. When a recipe runs, Paint draws the whole canvas through a ClothPen,
 * mirrors it if asked, cuts it to the painted pixels and works out where the anchor falls on the
 * cut.
 */
#include "game/art/ClothArt.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "game/art/ArtKit.hpp"
#include "game/art/ClothChestArt.hpp"
#include "game/art/ClothEyesArt.hpp"
#include "game/art/ClothHeadArt.hpp"
#include "game/art/ClothMouthArt.hpp"
#include "game/art/ClothPawArt.hpp"
#include "game/art/ClothPen.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/Texture2D.hpp"
#include "platform/text/NumberFormat.hpp"

namespace Art {

namespace {

// Swaps pixels in place, row by row. With an odd width the middle column stays put: at width 5,
// columns 0 and 1 trade with 4 and 3.
void Mirror(platform::Texture2D& picture) {
    auto pixels = picture.MutablePixels();
    const int w = picture.width();
    for (int row = 0; row < picture.height(); ++row) {
        auto* line = pixels.data() + static_cast<std::size_t>(row) * w;
        for (int x = 0; x < w / 2; ++x) {
            std::swap(line[x], line[w - 1 - x]);
        }
    }
}

}  // namespace

void ClothArt::Register() {
    ClothHeadArt::Register();
    ClothEyesArt::Register();
    ClothMouthArt::Register();
    ClothChestArt::Register();
    ClothPawArt::Register();
}

ClothArt::Painted ClothArt::Paint(const Frame& frame, const Item& item, bool mask, bool mirrored,
                                  std::string name) {
    auto picture = ArtKit::Picture(frame.width, frame.height, name);
    std::shared_ptr<platform::Texture2D> marks;
    Painter picturePainter(*picture);
    std::optional<Painter> maskPainter;
    if (item.colours) {
        marks = ArtKit::Picture(frame.width, frame.height, name);
        maskPainter.emplace(*marks);
        maskPainter->Clear(Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
    // The pen points into maskPainter, so both painters must outlive it. Without colours it gets
    // null.
    ClothPen pen(picturePainter, maskPainter ? &*maskPainter : nullptr, frame.anchor);
    item.design(pen);
    if (mask && !marks) {
        throw std::logic_error("ClothArt: \"" + name + "\" has no colours to mask");
    }
    Vector2 anchor = frame.anchor;
    if (mirrored) {
        Mirror(*picture);
        if (marks) {
            Mirror(*marks);
        }
        // The anchor turns with the pixels: on a canvas 100 wide, 30 becomes 70.
        anchor.x = static_cast<float>(frame.width) - anchor.x;
    }

    // The picture's own bounds (rows from the top), with a pixel to spare for the soft edge.
    int left = frame.width;
    int top = frame.height;
    int right = -1;
    int bottom = -1;
    const auto pixels = picture->pixels();
    for (int row = 0; row < frame.height; ++row) {
        for (int x = 0; x < frame.width; ++x) {
            if (pixels[static_cast<std::size_t>(row) * frame.width + x].a > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
        }
    }
    // right is still -1 only if no pixel had any alpha.
    if (right < 0) {
        throw std::logic_error("ClothArt: \"" + name + "\" paints nothing");
    }
    // Painted columns 10 to 20 give left 9 and width 13, so one spare column on each side, held
    // within the canvas.
    left = std::max(0, left - 1);
    top = std::max(0, top - 1);
    const int width = std::min(frame.width, right + 2) - left;
    const int height = std::min(frame.height, bottom + 2) - top;

    // The bounds come from the picture even for a mask, which keeps the two aligned.
    auto cut = ArtKit::Crop(mask ? *marks : *picture, left, top, width, height);
    cut->name = std::move(name);
    // The pivot counts up from the bottom while rows count down: anchor y 14, top 10 and height 50
    // give 0.92.
    return {std::move(cut),
            {(anchor.x - static_cast<float>(left)) / static_cast<float>(width),
             1.0f - (anchor.y - static_cast<float>(top)) / static_cast<float>(height)}};
}

void ClothArt::RegisterSlot(std::string_view type, Frame frame, std::span<const Item> items, bool mirrored) {
    const std::string slot(type);
    for (const Item& item : items) {
        const std::string number = platform::FormatInt(item.pathIndex);
        for (const bool mask : {false, true}) {
            if (mask && !item.colours) {
                continue;
            }
            const std::string name = "Custom/" + slot + "/" + (mask ? "mask" : "") + number + slot;
            // The recipe runs later, so it holds copies, not references to the loop's variables.
            SpriteLibrary::Register(
                name,
                [frame, item, mask, mirrored, name] {
                    Painted painted = Paint(frame, item, mask, mirrored, name);
                    return ArtKit::ToSprite(std::move(painted.picture), painted.pivot);
                },
                SpriteLibrary::Runs::WhenAsked);
        }
    }
}

}  // namespace Art
