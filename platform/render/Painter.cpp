/*
 * Rasterises shapes and images into a texture, one pixel row at a time. Fill, Stroke, Shadow,
 * InnerShadow and the scaled DrawImage each hand Cover an area, a coverage function and a colour
 * function; Cover walks the pixels, applies the clip and passes the result to Composite, which
 * mixes the colour into the stored bytes. The unscaled DrawImage goes through Blend instead, one
 * source pixel at a time. Shapes are sampled as signed distances at pixel centres, and the same
 * distance tells Cover how many following pixels need no new sample.
 */
#include "platform/render/Painter.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/Texture2D.hpp"

namespace platform {
namespace {

// How much of a pixel a shape covers, and how many following pixels along the row are known (from the
// distance, which changes by at most one per pixel) to be uncovered or fully covered: runs are skipped
// without asking the shape again.
struct Coverage {
    float value = 0.0f;
    // Both runs count from the pixel after this one; 0 means the next pixel has to be sampled.
    int emptyRun = 0;
    int fullRun = 0;
};

// Drops the fraction so that a run errs on the short side: a margin of 3.2 gives 3, and anything
// below 1, negatives included, gives 0.
int Run(float margin) {
    return margin >= 1.0f ? static_cast<int>(margin) : 0;
}

// A ramp one pixel wide, centred on the edge: distance 0 gives 0.5, -0.5 or less gives 1, 0.5 or
// more gives 0. At distance 3.7 the margin is 3.2, so the next 3 pixels, still at 0.7 or more, are
// reported empty.
Coverage Edge(float distance) {
    return {std::clamp(0.5f - distance, 0.0f, 1.0f), Run(distance - 0.5f), Run(-distance - 0.5f)};
}

// A smoothstep falling from 1 at -softness to 0 at +softness, so the ramp is twice softness wide.
// With softness 4, distance 2 gives t = 0.75 and a coverage of about 0.16.
Coverage Soft(float distance, float softness) {
    // At this size the ramp would be no wider than Edge's single pixel; leaving here also keeps
    // the division below away from zero.
    if (softness <= 0.5f) {
        return Edge(distance);
    }
    const float t = std::clamp((distance + softness) / (2.0f * softness), 0.0f, 1.0f);
    return {1.0f - t * t * (3.0f - 2.0f * t), Run(distance - softness), Run(-distance - softness)};
}

Rect Grow(const Rect& r, float amount) {
    return Rect::MinMaxRect(r.xMin() - amount, r.yMin() - amount, r.xMax() + amount, r.yMax() + amount);
}

Rect Move(const Rect& r, Vector2 offset) {
    return {r.x + offset.x, r.y + offset.y, r.width, r.height};
}

}  // namespace

Painter::Painter(Texture2D& target) : target_(target) {}

int Painter::width() const {
    return target_.width();
}
int Painter::height() const {
    return target_.height();
}

// Replaces the old contents without blending and without consulting clip_.
void Painter::Clear(Color color) {
    target_.Fill(Color32::FromColor(color));
}

namespace {

// Straight-alpha compositing on bytes; written out flat because it runs for every painted pixel.
void Composite(Color32& pixel, const Color& src, float coverage, BlendMode mode) {
    float sa = src.a * coverage;
    // Besides saving work, this keeps a above zero for the division further down.
    if (sa <= 0.0f) {
        return;
    }
    sa = sa > 1.0f ? 1.0f : sa;
    const float k = 1.0f / 255.0f;
    const float dr = pixel.r * k;
    const float dg = pixel.g * k;
    const float db = pixel.b * k;
    const float da = pixel.a * k;
    float r = dr;
    float g = dg;
    float b = db;
    float a = da;
    // Multiply leaves alpha alone and scales each channel by a factor between 1 and the source
    // channel: sa 0.5 with src.r 0.2 gives 0.6.
    if (mode == BlendMode::Multiply) {
        r = dr * (1.0f - sa + src.r * sa);
        g = dg * (1.0f - sa + src.g * sa);
        b = db * (1.0f - sa + src.b * sa);
    } else {
        // Colours are weighted by alpha, summed, then divided by the new alpha, because pixels
        // hold straight alpha. Additive keeps the old colour's full weight: with src.r 1, sa 0.5
        // over an opaque 0.4, Alpha gives 0.7 and Additive 0.9.
        a = sa + da * (1.0f - sa);
        const float keep = mode == BlendMode::Additive ? da : da * (1.0f - sa);
        const float inverse = 1.0f / a;
        r = (src.r * sa + dr * keep) * inverse;
        g = (src.g * sa + dg * keep) * inverse;
        b = (src.b * sa + db * keep) * inverse;
    }
    // Additive sums can pass 1, and a value outside the byte range must not reach the casts below,
    // where adding 0.5 rounds to the nearest byte.
    r = r < 0.0f ? 0.0f : (r > 1.0f ? 1.0f : r);
    g = g < 0.0f ? 0.0f : (g > 1.0f ? 1.0f : g);
    b = b < 0.0f ? 0.0f : (b > 1.0f ? 1.0f : b);
    a = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a);
    pixel.r = static_cast<std::uint8_t>(r * 255.0f + 0.5f);
    pixel.g = static_cast<std::uint8_t>(g * 255.0f + 0.5f);
    pixel.b = static_cast<std::uint8_t>(b * 255.0f + 0.5f);
    pixel.a = static_cast<std::uint8_t>(a * 255.0f + 0.5f);
}

}  // namespace

// Pixels off the picture are ignored, so callers need not check x and y. clip_ is not consulted
// here; a caller that wants it folds it into coverage.
void Painter::Blend(int x, int y, Color src, float coverage, BlendMode mode) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) {
        return;
    }
    Composite(target_.MutablePixels()[static_cast<std::size_t>(y) * width() + x], src, coverage, mode);
}

// Walks area clamped to the picture, plus one pixel on each side for the half of the edge ramp
// that lies outside the bounds. The runs from coverageAt must hold to the right along the row,
// because the pixels in them are not sampled. colorAt is asked only about pixels that are going to
// be composited.
template <class CoverageAt, class ColorAt>
void Painter::Cover(const Rect& area, const CoverageAt& coverageAt, const ColorAt& colorAt, BlendMode mode) {
    const int x0 = std::max(0, static_cast<int>(std::floor(area.xMin())) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(area.yMin())) - 1);
    const int x1 = std::min(width(), static_cast<int>(std::ceil(area.xMax())) + 1);
    const int y1 = std::min(height(), static_cast<int>(std::ceil(area.yMax())) + 1);
    Color32* pixels = target_.MutablePixels().data();
    const int stride = width();
    for (int y = y0; y < y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        Color32* row = pixels + static_cast<std::size_t>(y) * stride;
        int full = 0;
        int clipFull = 0;
        for (int x = x0; x < x1; ++x) {
            const Vector2 p(static_cast<float>(x) + 0.5f, py);
            float c = 1.0f;
            if (full > 0) {
                --full;
            } else {
                const Coverage cover = coverageAt(p);
                if (cover.value <= 0.0f) {
                    // The loop's own ++x still follows, so a run of 3 found at x = 10 resumes at
                    // 14.
                    x += cover.emptyRun;
                    continue;
                }
                c = cover.value;
                full = cover.value >= 1.0f ? cover.fullRun : 0;
            }
            if (clip_) {
                if (clipFull > 0) {
                    --clipFull;
                } else {
                    const Coverage clip = Edge(clip_->DistanceAt(p));
                    if (clip.value <= 0.0f) {
                        x += clip.emptyRun;
                        // The skipped pixels use up the shape's full run as well: with 5 left and
                        // a clip run of 3, 2 remain.
                        full = std::max(0, full - clip.emptyRun);
                        continue;
                    }
                    c *= clip.value;
                    clipFull = clip.value >= 1.0f ? clip.fullRun : 0;
                }
            }
            Composite(row[x], colorAt(p), c, mode);
        }
    }
}

void Painter::Fill(const PaintShape& shape, const Paint& paint, BlendMode mode) {
    Cover(
        shape.bounds(), [&](Vector2 p) { return Edge(shape.DistanceAt(p)); },
        [&](Vector2 p) { return paint.At(p); }, mode);
}

// The absolute distance folds inside and outside together, so subtracting half leaves a band on
// both sides of the edge. With a width of 4, distances -2 and 2 both become 0, the middle of the
// ramp.
void Painter::Stroke(const PaintShape& shape, float strokeWidth, const Paint& paint, BlendMode mode) {
    const float half = strokeWidth * 0.5f;
    Cover(
        Grow(shape.bounds(), half), [&](Vector2 p) { return Edge(std::abs(shape.DistanceAt(p)) - half); },
        [&](Vector2 p) { return paint.At(p); }, mode);
}

// Sampling at p - offset moves the copy by offset without building a new shape. The area moves
// with it and grows by softness, as far as the ramp reaches beyond the edge.
void Painter::Shadow(const PaintShape& shape, Vector2 offset, float softness, Color color, BlendMode mode) {
    Cover(
        Grow(Move(shape.bounds(), offset), softness),
        [&](Vector2 p) { return Soft(shape.DistanceAt(p - offset), softness); },
        [&](Vector2) { return color; }, mode);
}

// Multiplies the shape's coverage by what a softened, moved copy leaves uncovered: well inside the
// shape, where the copy covers 0.25, the shade gets 0.75.
void Painter::InnerShadow(const PaintShape& shape, Vector2 offset, float softness, Color color,
                          BlendMode mode) {
    Cover(
        shape.bounds(),
        [&](Vector2 p) {
            const Coverage inside = Edge(shape.DistanceAt(p));
            if (inside.value <= 0.0f) {
                return inside;
            }
            // Deep inside the moved copy nothing shows either.
            const Coverage moved = Soft(shape.DistanceAt(p - offset), softness);
            // Where the copy is full the product is zero, so its full run becomes an empty run
            // here. No full run is claimed, so each shaded pixel is sampled.
            return Coverage{inside.value * (1.0f - moved.value), moved.value >= 1.0f ? moved.fullRun : 0, 0};
        },
        [&](Vector2) { return color; }, mode);
}

// The corner is rounded to whole pixels so that each source pixel lands on one target pixel,
// unfiltered. Blend drops whatever falls off the picture.
void Painter::DrawImage(const Texture2D& image, Vector2 topLeft, Color tint, BlendMode mode) {
    const int ox = static_cast<int>(std::lround(topLeft.x));
    const int oy = static_cast<int>(std::lround(topLeft.y));
    const std::span<const Color32> src = image.pixels();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Color32 s = src[static_cast<std::size_t>(y) * image.width() + x];
            if (s.a == 0) {
                continue;
            }
            const Vector2 p(static_cast<float>(ox + x) + 0.5f, static_cast<float>(oy + y) + 0.5f);
            const float c = clip_ ? Edge(clip_->DistanceAt(p)).value : 1.0f;
            Blend(ox + x, oy + y, s.ToColor() * tint, c, mode);
        }
    }
}

void Painter::DrawImage(const Texture2D& image, Rect destination, Color tint, BlendMode mode) {
    const Rect area =
        Rect::MinMaxRect(destination.xMin(), destination.yMin(), destination.xMax(), destination.yMax());
    // Also keeps the divisions by width and height below from dividing by zero.
    if (area.width <= 0.0f || area.height <= 0.0f) {
        return;
    }
    // Cover adds a pixel on each side for soft edges, which a picture does not have, so the area
    // is shrunk by one first: x from 10 to 20 is passed as 11 to 19 and walked as 10 up to, not
    // including, 20.
    Cover(
        Grow(area, -1.0f),
        [&](Vector2 p) {
            // Half-open, so a pixel centre on the border between two adjoining pictures is drawn
            // by only one of them.
            const bool in =
                p.x >= area.xMin() && p.x < area.xMax() && p.y >= area.yMin() && p.y < area.yMax();
            return Coverage{in ? 1.0f : 0.0f, 0, 0};
        },
        [&](Vector2 p) {
            const float u = (p.x - area.xMin()) / area.width;
            const float v = 1.0f - (p.y - area.yMin()) / area.height;  // texture v counts up
            return image.GetPixelBilinear(u, v) * tint;
        },
        mode);
}

}  // namespace platform
