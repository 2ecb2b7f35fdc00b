#include "game/art/ClothArt.hpp"

#include <optional>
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

std::shared_ptr<platform::Texture2D> ClothArt::Paint(const Frame& frame, const Item& item, bool mask,
                                                     bool mirrored, std::string name) {
    auto picture = ArtKit::Picture(frame.width, frame.height, name);
    std::shared_ptr<platform::Texture2D> marks;
    Painter picturePainter(*picture);
    std::optional<Painter> maskPainter;
    if (item.colours) {
        marks = ArtKit::Picture(frame.width, frame.height, picture->name);
        maskPainter.emplace(*marks);
        maskPainter->Clear(Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
    ClothPen pen(picturePainter, maskPainter ? &*maskPainter : nullptr, frame.anchor);
    item.design(pen);
    std::shared_ptr<platform::Texture2D> result = mask ? marks : picture;
    if (result && mirrored) {
        Mirror(*result);
    }
    return result;
}

void ClothArt::RegisterSlot(std::string_view type, Frame frame, std::span<const Item> items, bool mirrored) {
    const std::string slot(type);
    // The sprite's pivot is the anchor (sprites count from the bottom).
    const Vector2 pivot{frame.anchor.x / static_cast<float>(frame.width),
                        1.0f - frame.anchor.y / static_cast<float>(frame.height)};
    const Vector2 mirroredPivot{1.0f - pivot.x, pivot.y};
    for (const Item& item : items) {
        const std::string number = platform::FormatInt(item.pathIndex);
        for (const bool mask : {false, true}) {
            if (mask && !item.colours) {
                continue;
            }
            const std::string name = "Custom/" + slot + "/" + (mask ? "mask" : "") + number + slot;
            SpriteLibrary::Register(
                name,
                [frame, item, mask, mirrored, name, pivot = mirrored ? mirroredPivot : pivot] {
                    return ArtKit::ToSprite(Paint(frame, item, mask, mirrored, name), pivot);
                },
                SpriteLibrary::Runs::WhenAsked);
        }
    }
}

}  // namespace Art
