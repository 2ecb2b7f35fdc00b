/*
 * Shrinks big pictures by averaging areas, in two passes: across each row, then down each column.
 * Taps works out once per axis which source pixels feed each target pixel, and both passes reuse
 * those lists. AtScreenScale decides which sprites qualify, then rebuilds the sprite's rectangle,
 * border and pixels per unit around the resampled texture.
 */
#include "game/art/PictureScale.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/art/ArtKit.hpp"

namespace Art {
namespace {

// One target pixel's share of source pixels along one axis.
struct Tap {
    int source;
    // The weights of one target pixel add up to 1, apart from float rounding.
    float weight;
};

// For each of `to` target pixels, the source pixels [x * from / to, (x + 1) * from / to) it covers.
std::vector<std::vector<Tap>> Taps(int from, int to) {
    std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(to));
    // Going from 4 pixels to 3, the step is 1.333. Target 0 covers pixel 0 fully and a third of
    // pixel 1, giving weights 0.75 and 0.25; target 1 takes half each of pixels 1 and 2. The
    // target count must be positive.
    const double step = static_cast<double>(from) / to;
    for (int x = 0; x < to; ++x) {
        const double begin = x * step;
        const double end = (x + 1) * step;
        float total = 0.0f;
        for (int s = static_cast<int>(std::floor(begin)); s < static_cast<int>(std::ceil(end)); ++s) {
            const double covered = std::min<double>(end, s + 1) - std::max<double>(begin, s);
            if (covered <= 0.0) {
                continue;
            }
            // Rounding can put the last end just past the source, which would add a sliver at
            // index from. Clamping gives that sliver to the last pixel instead of reading outside
            // the row.
            const int index = std::clamp(s, 0, from - 1);
            taps[static_cast<std::size_t>(x)].push_back({index, static_cast<float>(covered)});
            total += static_cast<float>(covered);
        }
        for (Tap& tap : taps[static_cast<std::size_t>(x)]) {
            tap.weight /= total;
        }
    }
    return taps;
}

struct Premultiplied {
    // Colours are summed already multiplied by opacity, so r, g and b can reach 255 * 255 while a
    // stays within 0 to 255.
    float r = 0, g = 0, b = 0, a = 0;
};

}  // namespace

std::shared_ptr<platform::Texture2D> PictureScale::Resampled(const platform::Texture2D& source, int width,
                                                             int height) {
    const auto across = Taps(source.width(), width);
    const auto down = Taps(source.height(), height);
    const std::span<const platform::Color32> from = source.pixels();

    // Across first, into premultiplied rows at the new width; then down.
    std::vector<Premultiplied> rows(static_cast<std::size_t>(width) * source.height());
    for (int y = 0; y < source.height(); ++y) {
        const platform::Color32* row = from.data() + static_cast<std::size_t>(y) * source.width();
        for (int x = 0; x < width; ++x) {
            Premultiplied sum;
            for (const Tap& tap : across[static_cast<std::size_t>(x)]) {
                const platform::Color32 c = row[tap.source];
                // Half opaque red and half clear gives an alpha of 127.5 and a red sum of 255 *
                // 127.5. Dividing later brings back red 255, so the clear pixel's colour does not
                // bleed in.
                const float a = c.a * tap.weight;
                sum.r += c.r * a;
                sum.g += c.g * a;
                sum.b += c.b * a;
                sum.a += a;
            }
            rows[static_cast<std::size_t>(y) * width + x] = sum;
        }
    }
    auto texture = platform::Texture2D::Create(width, height);
    const std::span<platform::Color32> to = texture->MutablePixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Premultiplied sum;
            for (const Tap& tap : down[static_cast<std::size_t>(y)]) {
                const Premultiplied& p = rows[static_cast<std::size_t>(tap.source) * width + x];
                sum.r += p.r * tap.weight;
                sum.g += p.g * tap.weight;
                sum.b += p.b * tap.weight;
                sum.a += p.a * tap.weight;
            }
            auto channel = [&sum](float premultiplied) {
                // Undoes the multiplication by opacity. A fully clear pixel has no alpha to divide
                // by and becomes zero in every channel.
                return static_cast<std::uint8_t>(
                    sum.a > 0.0f ? std::clamp(std::lround(premultiplied / sum.a), 0L, 255L) : 0L);
            };
            to[static_cast<std::size_t>(y) * width + x] = {
                channel(sum.r), channel(sum.g), channel(sum.b),
                static_cast<std::uint8_t>(std::clamp(std::lround(sum.a), 0L, 255L))};
        }
    }
    texture->wrapMode = source.wrapMode;
    texture->SetFilterMode(source.filterMode());
    texture->name = source.name;
    texture->Apply();
    return texture;
}

std::shared_ptr<platform::Sprite> PictureScale::AtScreenScale(std::shared_ptr<platform::Sprite> sprite) {
    // A null sprite, or one whose texture is not a Texture2D, leaves this null and is handed back
    // unchanged.
    auto* painted = sprite ? dynamic_cast<platform::Texture2D*>(sprite->texture().get()) : nullptr;
    // The pixels-per-unit test also stops a second shrink, since a resampled sprite no longer has
    // the reference value.
    if (painted == nullptr || painted->filterMode() != platform::FilterMode::Bilinear ||
        sprite->pixelsPerUnit() != ArtKit::kPixelsPerUnit ||
        painted->width() * painted->height() < kMinimumPixels) {
        return sprite;
    }
    const int width = std::max(1, static_cast<int>(std::lround(painted->width() * kScreenScale)));
    const int height = std::max(1, static_cast<int>(std::lround(painted->height() * kScreenScale)));
    // Rounding makes the real ratios differ from kScreenScale: 90 x 240 becomes 68 x 180, so sx is
    // 0.756 and sy 0.75. Using the real ratios keeps the rectangle matched to the new texture.
    const float sx = static_cast<float>(width) / static_cast<float>(painted->width());
    const float sy = static_cast<float>(height) / static_cast<float>(painted->height());
    const platform::Rect rect = sprite->rect();
    const platform::Vector4 border = sprite->border();
    // The pivot is normalized and needs no scaling. Pixels per unit shrinks by sx along with the
    // width, so the sprite stays as wide in the world.
    auto kept =
        platform::Sprite::Create(Resampled(*painted, width, height),
                                 platform::Rect(rect.x * sx, rect.y * sy, rect.width * sx, rect.height * sy),
                                 sprite->normalizedPivot(), sprite->pixelsPerUnit() * sx,
                                 {border.x * sx, border.y * sy, border.z * sx, border.w * sy});
    kept->name = sprite->name;
    return kept;
}

}  // namespace Art
