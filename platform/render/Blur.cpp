/*
 * Blurs a picture on the CPU in three stages: Downsampled averages blocks into a small
 * premultiplied Plane, BoxPass smooths that plane in place along rows and then columns, and
 * WriteScaled stretches it over the destination and divides the alpha back out. Blurred joins the
 * first two stages, and the public calls add the third. The plane is a separate copy, so the
 * source is no longer read once writing starts.
 */
#include "platform/render/Blur.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/render/RenderTexture.hpp"
#include "platform/render/Texture2D.hpp"

namespace platform {
namespace {

// Premultiplied float pixels, row 0 at the top.
struct Plane {
    int w = 0;
    int h = 0;
    std::vector<std::array<float, 4>> px;

    std::array<float, 4>& at(int x, int y) { return px[static_cast<std::size_t>(y) * w + x]; }
    const std::array<float, 4>& at(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
};

// The picture in premultiplied floats, each block of 2^shift pixels averaged into one. Read straight from
// the picture's bytes: a full-size float copy of a screen would cost four times its pixels for nothing.
Plane Downsampled(const Texture2D& texture, int shift) {
    const int factor = 1 << shift;
    const int w = texture.width();
    const int h = texture.height();
    // A 3 by 20 picture at shift 3 becomes 1 by 2: 3 >> 3 is 0 and is raised to 1, and the
    // std::min bounds below then average just the 3 columns that exist.
    Plane out{std::max(1, w >> shift), std::max(1, h >> shift), {}};
    out.px.assign(static_cast<std::size_t>(out.w) * out.h, {0, 0, 0, 0});
    const auto src = texture.pixels();
    for (int y = 0; y < out.h; ++y) {
        for (int x = 0; x < out.w; ++x) {
            std::array<float, 4> sum{0, 0, 0, 0};
            int count = 0;
            for (int sy = y * factor; sy < std::min(h, (y + 1) * factor); ++sy) {
                for (int sx = x * factor; sx < std::min(w, (x + 1) * factor); ++sx) {
                    const Color32& pixel = src[static_cast<std::size_t>(sy) * w + sx];
                    // Weighting by alpha keeps hidden colours out of the average. One opaque red
                    // and one clear pixel average to red 0.5 with alpha 0.5, which ToPixel divides
                    // back to full red.
                    const float alpha = static_cast<float>(pixel.a) / 255.0f;
                    sum[0] += static_cast<float>(pixel.r) / 255.0f * alpha;
                    sum[1] += static_cast<float>(pixel.g) / 255.0f * alpha;
                    sum[2] += static_cast<float>(pixel.b) / 255.0f * alpha;
                    sum[3] += alpha;
                    ++count;
                }
            }
            for (int c = 0; c < 4; ++c) {
                // A source with no pixels still gets a 1 by 1 plane. Its block counts nothing, and
                // the test gives transparent black instead of 0 / 0.
                out.at(x, y)[c] = count > 0 ? sum[c] / static_cast<float>(count) : 0.0f;
            }
        }
    }
    return out;
}

// One box pass of the given radius along x (horizontal) or y, edges clamped.
void BoxPass(Plane& plane, int radius, bool horizontal, std::vector<std::array<float, 4>>& line) {
    if (radius <= 0) {
        return;
    }
    const int n = horizontal ? plane.w : plane.h;
    const int lines = horizontal ? plane.h : plane.w;
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    // Results collect in this buffer and are copied back after the line is finished, because the
    // moving sum still needs the unblurred pixels behind it. The caller owns the buffer so that
    // all passes can reuse it.
    line.resize(n);
    for (int l = 0; l < lines; ++l) {
        auto get = [&](int i) -> const std::array<float, 4>& {
            i = std::clamp(i, 0, n - 1);
            return horizontal ? plane.at(i, l) : plane.at(l, i);
        };
        // The sum is filled once for pixel 0 and then slides, so the cost per pixel does not grow
        // with the radius. With radius 1, going from pixel 0 to 1 drops index -1, clamped to pixel
        // 0, and adds pixel 2.
        std::array<float, 4> sum{0, 0, 0, 0};
        for (int i = -radius; i <= radius; ++i) {
            for (int c = 0; c < 4; ++c) {
                sum[c] += get(i)[c];
            }
        }
        for (int i = 0; i < n; ++i) {
            for (int c = 0; c < 4; ++c) {
                line[i][c] = sum[c] * scale;
            }
            const auto& leaving = get(i - radius);
            const auto& entering = get(i + radius + 1);
            for (int c = 0; c < 4; ++c) {
                sum[c] += entering[c] - leaving[c];
            }
        }
        for (int i = 0; i < n; ++i) {
            (horizontal ? plane.at(i, l) : plane.at(l, i)) = line[i];
        }
    }
}

Plane Blurred(const Texture2D& source, const Blur::Settings& settings) {
    const int shift = std::clamp(settings.downsample, 0, 8);
    Plane plane = Downsampled(source, shift);
    const float texel = 1.0f / static_cast<float>(1 << shift);
    std::vector<std::array<float, 4>> line;
    for (int i = 0; i < settings.iterations; ++i) {
        // blurSize is in source pixels and texel turns it into reduced ones. The defaults give
        // sigma 1.5 and then 2.5; the formula below yields 1.08 and 2.05, so the radii are 1 and
        // 2. A negative sum counts as no blur.
        const float sigma = std::max(0.0f, settings.blurSize * texel + static_cast<float>(i));
        // Three boxes of radius r have the variance of a gaussian of this sigma.
        const int radius =
            static_cast<int>(std::lround((std::sqrt(4.0f * sigma * sigma + 1.0f) - 1.0f) * 0.5f));
        for (bool horizontal : {true, false}) {
            for (int pass = 0; pass < 3; ++pass) {
                BoxPass(plane, radius, horizontal, line);
            }
        }
    }
    return plane;
}

Color32 ToPixel(const std::array<float, 4>& p) {
    const float a = p[3];
    // Nothing can be divided out of zero alpha, so such a pixel becomes transparent black.
    if (a <= 0.0f) {
        return {};
    }
    return Color32::FromColor({p[0] / a, p[1] / a, p[2] / a, a});
}

void WriteScaled(const Plane& plane, Texture2D& destination) {
    const int w = destination.width();
    const int h = destination.height();
    std::span<Color32> out = destination.MutablePixels();
    for (int y = 0; y < h; ++y) {
        // Pixel centres are matched, not corners. Stretching 2 rows to 4, row 0 maps to -0.25 and
        // the clamps make it plane row 0 unmixed, while row 1 maps to 0.25, a quarter of the way
        // to plane row 1.
        const float fy =
            (static_cast<float>(y) + 0.5f) * static_cast<float>(plane.h) / static_cast<float>(h) - 0.5f;
        const int y0 = std::clamp(static_cast<int>(std::floor(fy)), 0, plane.h - 1);
        const int y1 = std::min(y0 + 1, plane.h - 1);
        const float ty = std::clamp(fy - static_cast<float>(y0), 0.0f, 1.0f);
        for (int x = 0; x < w; ++x) {
            const float fx =
                (static_cast<float>(x) + 0.5f) * static_cast<float>(plane.w) / static_cast<float>(w) - 0.5f;
            const int x0 = std::clamp(static_cast<int>(std::floor(fx)), 0, plane.w - 1);
            const int x1 = std::min(x0 + 1, plane.w - 1);
            const float tx = std::clamp(fx - static_cast<float>(x0), 0.0f, 1.0f);
            std::array<float, 4> p{};
            for (int c = 0; c < 4; ++c) {
                const float top = plane.at(x0, y0)[c] + (plane.at(x1, y0)[c] - plane.at(x0, y0)[c]) * tx;
                const float bottom = plane.at(x0, y1)[c] + (plane.at(x1, y1)[c] - plane.at(x0, y1)[c]) * tx;
                p[c] = top + (bottom - top) * ty;
            }
            out[static_cast<std::size_t>(y) * w + x] = ToPixel(p);
        }
    }
}

}  // namespace

void Blur::Apply(const Texture2D& source, Texture2D& destination, const Settings& settings) {
    const Plane plane = Blurred(source, settings);
    WriteScaled(plane, destination);
}

void Blur::Apply(RenderTexture& source, RenderTexture& destination, const Settings& settings) {
    const auto picture = source.ReadPixels();
    // When the read-back gives no picture, the destination keeps what it had.
    if (!picture) {
        return;
    }
    Texture2D result(destination.width(), destination.height());
    Apply(*picture, result, settings);
    destination.WritePixels(result);
}

std::shared_ptr<Texture2D> Blur::Reduced(const Texture2D& source, const Settings& settings) {
    const Plane plane = Blurred(source, settings);
    // The texture has the plane's own size, so WriteScaled samples at pixel centres and in effect
    // only converts the pixels back to straight alpha.
    auto texture = Texture2D::Create(plane.w, plane.h);
    WriteScaled(plane, *texture);
    return texture;
}

}  // namespace platform
