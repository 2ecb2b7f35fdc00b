/*
 * Draws flat geometry through SDL in batches. The sprite and quad calls build world-space
 * triangles and end in DrawMesh, which moves them to target pixels, folds repeating uv back into
 * the picture and hands them to the material's shader. Submit takes target-space triangles and
 * collects them for as long as texture and blend mode stay the same; Flush sends the batch to the
 * device. Whatever changes the device state a batch relies on must flush first, as Submit,
 * SetClipRect and the destructor do. Working vectors come from a shared free list without a lock,
 * so contexts must be made and destroyed on one thread.
 */
#include "platform/render/RenderContext.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "platform/engine/Log.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Shader.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/Texture.hpp"

namespace platform {

// Reused between passes so a frame allocates nothing once the vectors have grown.
struct RenderContext::Buffers {
    // Filled by Transformed with target-space vertices and read by Shade; the next DrawMesh
    // overwrites it.
    std::vector<RenderVertex> vertices;
    // Shade's repeating parts. Kept apart from vertices, which is being read while this is filled.
    std::vector<RenderVertex> wrapped;
    std::vector<int> wrappedIndices;
    std::vector<RenderVertex> effectVertices;
    std::vector<int> effectIndices;
    // World-space corners built by DrawQuad and DrawSlicedSprite. It cannot share storage with
    // vertices, because DrawMesh reads the one while it writes the other.
    std::vector<RenderVertex> shape;
    std::vector<int> shapeIndices;
    // polygon and clipped are a pair: each clipping step reads one and writes the other.
    std::vector<RenderVertex> polygon;
    std::vector<RenderVertex> clipped;
    // Submit's own output, separate from wrapped because the span given to Submit may point into
    // that.
    std::vector<RenderVertex> clampedVertices;
    std::vector<int> clampedIndices;
    // Unlike the scratch vectors above, the batch lives on from one Submit to the next until Flush
    // empties it.
    std::vector<SDL_Vertex> batch;
    std::vector<int> batchIndices;
};

// Grows to the largest number of contexts alive at the same time; the set given back last is
// handed out first.
std::vector<std::unique_ptr<RenderContext::Buffers>>& RenderContext::FreeBuffers() {
    static std::vector<std::unique_ptr<Buffers>> free;
    return free;
}

namespace {

SDL_BlendMode ToSdl(BlendMode mode) {
    switch (mode) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MUL;
        // Alpha shares the return below, so a value outside the enumeration blends as alpha too.
        case BlendMode::Alpha:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

std::uint8_t Byte(float v) {
    // Written as a negation so that NaN also gives 0; converting NaN to an integer is undefined.
    if (!(v > 0.0f)) {
        return 0;
    }
    // Adding 0.5 rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. Anything from 1 up is
    // cut to 255 before the conversion could overflow.
    return v >= 1.0f ? 255 : static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}

RenderVertex Lerp(const RenderVertex& a, const RenderVertex& b, float t) {
    return {Vector3::LerpUnclamped(a.position, b.position, t), Vector2::LerpUnclamped(a.uv, b.uv, t),
            Color::LerpUnclamped(a.color, b.color, t)};
}

// Keeps the part of a convex polygon where keep >= 0.
template <class Keep>
void ClipPolygon(const std::vector<RenderVertex>& in, std::vector<RenderVertex>& out, const Keep& keep) {
    // in and out must be different vectors, as out is emptied before in is read. An empty polygon
    // skips the loop and stays empty.
    out.clear();
    const std::size_t n = in.size();
    for (std::size_t i = 0; i < n; ++i) {
        const RenderVertex& a = in[i];
        // The remainder closes the outline: the last corner's edge runs back to the first.
        const RenderVertex& b = in[(i + 1) % n];
        const float ka = keep(a);
        const float kb = keep(b);
        if (ka >= 0.0f) {
            out.push_back(a);
        }
        if ((ka >= 0.0f) != (kb >= 0.0f)) {
            // The edge crosses the border, and the new corner sits where keep would be 0: with ka
            // = 2 and kb = -1 that is 2 / 3 of the way from a to b. The divisor cannot be 0
            // because exactly one of the two is negative.
            out.push_back(Lerp(a, b, ka / (ka - kb)));
        }
    }
}

void EmitFan(const std::vector<RenderVertex>& polygon, std::vector<RenderVertex>& outVertices,
             std::vector<int>& outIndices) {
    // Clipping may leave nothing, a point or a line, none of which has any area to draw.
    if (polygon.size() < 3) {
        return;
    }
    // The output is appended to, so indices start behind the vertices already there.
    const int base = static_cast<int>(outVertices.size());
    outVertices.insert(outVertices.end(), polygon.begin(), polygon.end());
    // n corners give n - 2 triangles around the first one: a quad becomes 0 1 2 and 0 2 3. This
    // holds only for convex polygons, which clipping a triangle by straight lines always leaves.
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
        outIndices.push_back(base);
        outIndices.push_back(base + i);
        outIndices.push_back(base + i + 1);
    }
}

// Goes through the whole list before anything is drawn, so the loops behind it may index without
// tests of their own.
void CheckIndices(std::span<const int> indices, std::size_t vertexCount) {
    if (indices.size() % 3 != 0) {
        throw std::logic_error("RenderContext: triangle indices must come in threes");
    }
    for (int index : indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertexCount) {
            throw std::logic_error("RenderContext: a triangle index is out of range");
        }
    }
}

// Counted per triangle: 32 by 32 cells are still drawn, 33 by 32 (1056) are not.
constexpr int kMaxRepeatCells = 1024;
// A uv this close past a cell's edge makes no cell of its own (float noise of the mesh builders).
constexpr float kUvTolerance = 1e-4f;
// A clamped far edge is sampled just inside it: at exactly 1 the device reads past the last texel.
constexpr float kClampedFarEdge = 1.0f - 1e-6f;

// Geometry whose every vertex reaches the device with alpha 0: alpha and additive blending leave the
// target as it was (multiplying does not).
bool Invisible(std::span<const RenderVertex> vertices, BlendMode blend) {
    // Tests the rounded byte rather than the float, so an alpha of 0.001 counts as invisible as
    // well.
    return blend != BlendMode::Multiply &&
           std::all_of(vertices.begin(), vertices.end(),
                       [](const RenderVertex& v) { return Byte(v.color.a) == 0; });
}

// Strict: the device refuses the smallest overshoot.
bool OutsideUnit(const RenderVertex& v) {
    return v.uv.x < 0.0f || v.uv.x > 1.0f || v.uv.y < 0.0f || v.uv.y > 1.0f;
}

// The device samples only uv in [0, 1]. Each triangle is cut into the whole-number uv cells it covers;
// repeating, every part moves back into [0, 1]; clamping, the cells beyond an edge (one band each side)
// take the edge's uv, as a clamping sampler reads there.
void CutIntoUvCells(std::span<const RenderVertex> vertices, std::span<const int> indices, bool repeat,
                    std::vector<RenderVertex>& polygon, std::vector<RenderVertex>& clipped,
                    std::vector<RenderVertex>& out, std::vector<int>& outIndices) {
    constexpr float kOpen = 1e30f;  // a band reaching without end
    // Comparing t + 2 with the size avoids a subtraction that would wrap on an empty list.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const RenderVertex* tri[3] = {&vertices[static_cast<std::size_t>(indices[t])],
                                      &vertices[static_cast<std::size_t>(indices[t + 1])],
                                      &vertices[static_cast<std::size_t>(indices[t + 2])]};
        float u0 = kOpen, u1 = -kOpen, v0 = kOpen, v1 = -kOpen;
        for (const RenderVertex* v : tri) {
            u0 = std::min(u0, v->uv.x);
            u1 = std::max(u1, v->uv.x);
            v0 = std::min(v0, v->uv.y);
            v1 = std::max(v1, v->uv.y);
        }
        // First and last cell the triangle touches. For u from 0.5 to 2.25 that is 0 and
        // ceil(2.2499) - 1 = 2, so three cells; a u that ends exactly at 1 stays in cell 0. The
        // max matters when the triangle has no width in u: at u = 2 throughout, the last cell
        // would come out as 1, below the first.
        int cu0 = static_cast<int>(std::floor(u0 + kUvTolerance));
        int cu1 = std::max(cu0, static_cast<int>(std::ceil(u1 - kUvTolerance)) - 1);
        int cv0 = static_cast<int>(std::floor(v0 + kUvTolerance));
        int cv1 = std::max(cv0, static_cast<int>(std::ceil(v1 - kUvTolerance)) - 1);
        // Clamping needs just three bands per axis: -1 before the picture, 0 inside and 1 beyond.
        // That is at most nine cells, so the limit below can only stop repeating triangles.
        if (!repeat) {
            cu0 = std::clamp(cu0, -1, 1);
            cu1 = std::clamp(cu1, -1, 1);
            cv0 = std::clamp(cv0, -1, 1);
            cv1 = std::clamp(cv1, -1, 1);
        }
        if ((cu1 - cu0 + 1) * (cv1 - cv0 + 1) > kMaxRepeatCells) {
            continue;  // a runaway offset: skipping beats freezing the frame
        }
        for (int cu = cu0; cu <= cu1; ++cu) {
            for (int cv = cv0; cv <= cv1; ++cv) {
                // The cell's bounds; clamping, the outer bands have no far bound.
                const float uLo = !repeat && cu < 0 ? -kOpen : static_cast<float>(cu);
                const float uHi = !repeat && cu > 0 ? kOpen : static_cast<float>(cu) + 1.0f;
                const float vLo = !repeat && cv < 0 ? -kOpen : static_cast<float>(cv);
                const float vHi = !repeat && cv > 0 ? kOpen : static_cast<float>(cv) + 1.0f;
                // Every cell starts again from the whole triangle, since the cuts for the last
                // cell used polygon up.
                polygon.assign({*tri[0], *tri[1], *tri[2]});
                // Four cuts, one per side of the cell, going back and forth between the two
                // vectors. Their even number is what leaves the result in polygon, where the loop
                // below expects it; a fifth cut would move it.
                ClipPolygon(polygon, clipped, [uLo](const RenderVertex& v) { return v.uv.x - uLo; });
                ClipPolygon(clipped, polygon, [uHi](const RenderVertex& v) { return uHi - v.uv.x; });
                ClipPolygon(polygon, clipped, [vLo](const RenderVertex& v) { return v.uv.y - vLo; });
                ClipPolygon(clipped, polygon, [vHi](const RenderVertex& v) { return vHi - v.uv.y; });
                const float shiftU = repeat ? static_cast<float>(cu) : 0.0f;
                const float shiftV = repeat ? static_cast<float>(cv) : 0.0f;
                const float far = repeat ? 1.0f : kClampedFarEdge;
                for (RenderVertex& v : polygon) {
                    // Repeating, u = 2.25 in cell 2 becomes 0.25. Clamping there is no shift, and
                    // u = 1.7 is pulled to the far edge. When repeating, the clamp also takes off
                    // rounding left by the cuts, which the device would refuse.
                    v.uv.x = std::clamp(v.uv.x - shiftU, 0.0f, far);
                    v.uv.y = std::clamp(v.uv.y - shiftV, 0.0f, far);
                }
                EmitFan(polygon, out, outIndices);
            }
        }
    }
}

}  // namespace

RenderContext::View RenderContext::ViewOf(const Camera& camera) {
    View view;
    const Transform* t = camera.transform();
    view.position = t->position();
    view.rotation = t->rotation();
    // orthographicSize is half the visible height. The lower limit keeps WorldToTarget from
    // dividing by 0.
    view.halfHeight = std::max(camera.orthographicSize, 1e-4f);
    view.halfWidth = view.halfHeight * camera.aspect();
    view.targetWidth = camera.pixelWidth();
    view.targetHeight = camera.pixelHeight();
    view.nearClip = camera.nearClipPlane;
    view.farClip = camera.farClipPlane;
    return view;
}

// A view in which one world unit is one pixel. Without rotation, world (0, 0) lands in the
// target's bottom left corner, since the centre is at half the size and y points up.
RenderContext::View RenderContext::OverlayView(int width, int height) {
    View view;
    view.position = {static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f, 0.0f};
    view.halfWidth = static_cast<float>(width) * 0.5f;
    view.halfHeight = static_cast<float>(height) * 0.5f;
    view.targetWidth = width;
    view.targetHeight = height;
    return view;
}

RenderContext::RenderContext(const View& view, const Camera* camera, FrameStats& stats)
    : view_(view),
      camera_(camera),
      stats_(stats),
      device_(Graphics::Device()),
      inverseRotation_(Quaternion::Inverse(view.rotation)) {
    auto& free = FreeBuffers();
    if (free.empty()) {
        // The context owns this set through a plain pointer until its destructor puts it back in
        // the free list.
        buffers_ = new Buffers();
    } else {
        buffers_ = free.back().release();
        free.pop_back();
    }
}

RenderContext::~RenderContext() {
    // Must come first: the waiting triangles belong under the clip that is still set, and the
    // batch lies in the buffers given back below. Flush also leaves the batch empty for the next
    // owner.
    Flush();
    if (clipped_ && device_ != nullptr) {
        // The clip belongs to the device, not to this context, and would otherwise cut whatever is
        // drawn next.
        SDL_RenderSetClipRect(device_, nullptr);
    }
    FreeBuffers().emplace_back(buffers_);
}

// Turns a world point into the view's own axes, then scales -half..half to 0..size. With a half
// width of 8 and a 1920 pixel target, x = 4 gives (4 / 8 * 0.5 + 0.5) * 1920 = 1440. y is turned
// over, as target rows count downwards. z is passed on unscaled: distance does not shrink
// anything.
Vector3 RenderContext::WorldToTarget(Vector3 world) const {
    const Vector3 v = inverseRotation_ * (world - view_.position);
    return {(v.x / view_.halfWidth * 0.5f + 0.5f) * static_cast<float>(view_.targetWidth),
            (0.5f - v.y / view_.halfHeight * 0.5f) * static_cast<float>(view_.targetHeight), v.z};
}

bool RenderContext::IsVisible(const Bounds& bounds) const {
    const Vector3 lo = bounds.min();
    const Vector3 hi = bounds.max();
    float x0 = 1e30f;
    float y0 = 1e30f;
    float x1 = -1e30f;
    float y1 = -1e30f;
    for (int i = 0; i < 4; ++i) {
        // The two low bits of i pick the corner, so 0 to 3 visit all four. Going through
        // WorldToTarget gives the box around a turned rectangle too, which may be larger than what
        // is drawn: the answer can be a needless yes. All corners use the centre's depth, and
        // depth itself is not tested.
        const Vector3 p = WorldToTarget({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, bounds.center.z});
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Bounds that only touch the target's edge count as visible.
    return x1 >= 0.0f && y1 >= 0.0f && x0 <= static_cast<float>(view_.targetWidth) &&
           y0 <= static_cast<float>(view_.targetHeight);
}

void RenderContext::Transformed(std::span<const RenderVertex> worldVertices, const Material& material) {
    auto& out = buffers_->vertices;
    out.resize(worldVertices.size());
    const Vector2 scale = material.mainTextureScale;
    const Vector2 offset = material.mainTextureOffset;
    for (std::size_t i = 0; i < worldVertices.size(); ++i) {
        const RenderVertex& v = worldVertices[i];
        // Scale goes before offset: u = 1 with scale 2 and offset 0.5 becomes 2.5. The uv may
        // therefore leave the picture, which Shade and Submit deal with.
        out[i] = {
            WorldToTarget(v.position), {v.uv.x * scale.x + offset.x, v.uv.y * scale.y + offset.y}, v.color};
    }
}

void RenderContext::Shade(const Material& material, Texture* texture, std::span<const int> indices) {
    std::span<RenderVertex> vertices = buffers_->vertices;
    // Repeating has to be settled here, because Submit pulls any uv still outside to the picture's
    // edge. Other wrap modes pass through and are left to that clamp.
    if (texture != nullptr && texture->wrapMode == TextureWrapMode::Repeat) {
        if (UvOutsideTexture(vertices)) {
            auto& out = buffers_->wrapped;
            auto& outIndices = buffers_->wrappedIndices;
            out.clear();
            outIndices.clear();
            CutIntoUvCells(vertices, indices, true, buffers_->polygon, buffers_->clipped, out, outIndices);
            // The draw may hold only views into buffers_, so what it refers to is good until the
            // next DrawMesh on this context.
            ShaderDraw draw{*this, material, texture, out, outIndices};
            material.shader().Apply(draw);
            return;
        }
    }
    ShaderDraw draw{*this, material, texture, vertices, indices};
    material.shader().Apply(draw);
}

void RenderContext::DrawMesh(std::span<const RenderVertex> worldVertices, std::span<const int> indices,
                             const Material& material, Texture* texture) {
    if (worldVertices.empty() || indices.empty()) {
        return;
    }
    // Bad indices throw here, before the shared vectors are touched or the shader runs.
    CheckIndices(indices, worldVertices.size());
    // A texture given by the caller goes before the material's own. Both may be null, which Submit
    // draws as plain colour.
    if (texture == nullptr) {
        texture = material.mainTexture().get();
    }
    Transformed(worldVertices, material);
    Shade(material, texture, indices);
}

void RenderContext::DrawQuad(const std::array<Vector3, 4>& corners, Rect uv, Color color,
                             const Material& material, Texture* texture) {
    // The corners must run round the outline, starting where u and v are smallest: DrawSprite
    // passes bottom left, bottom right, top right, top left. Both triangles share the diagonal
    // from 0 to 2.
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    auto& shape = buffers_->shape;
    // uv may have a negative width or height: a mirrored picture.
    const float u0 = uv.x;
    const float u1 = uv.x + uv.width;
    const float v0 = uv.y;
    const float v1 = uv.y + uv.height;
    shape.assign({{corners[0], {u0, v0}, color},
                  {corners[1], {u1, v0}, color},
                  {corners[2], {u1, v1}, color},
                  {corners[3], {u0, v1}, color}});
    DrawMesh(shape, kQuad, material, texture);
}

void RenderContext::DrawSprite(const Sprite& sprite, const Transform& transform, Color color,
                               const Material& material, bool flipX, bool flipY) {
    const Vector3 position = transform.position();
    const Quaternion rotation = transform.rotation();
    const Vector3 scale = transform.lossyScale();
    const float ppu = sprite.pixelsPerUnit();
    const Vector2 pivot = sprite.pivot();
    // The pivot is in pixels here and becomes the local origin. A 100 pixel wide sprite with pivot
    // 50 at 100 pixels per unit runs from -0.5 to 0.5.
    const float x0 = -pivot.x / ppu;
    const float x1 = x0 + sprite.rect().width / ppu;
    const float y0 = -pivot.y / ppu;
    const float y1 = y0 + sprite.rect().height / ppu;
    // Flipping mirrors the picture inside its own rectangle; the rectangle stays where the pivot puts it.
    Rect uv = sprite.uvRect();
    if (flipX) {
        // Starts at the far side and walks back: x 0.25 with width 0.5 becomes x 0.75 with width
        // -0.5, so DrawQuad reads u from 0.75 down to 0.25.
        uv = Rect(uv.x + uv.width, uv.y, -uv.width, uv.height);
    }
    if (flipY) {
        uv = Rect(uv.x, uv.y + uv.height, uv.width, -uv.height);
    }
    auto world = [&](float x, float y) {
        // Scale, then rotation, then position; another order would skew the sprite or swing it
        // round the world's origin.
        return position + rotation * Vector3(x * scale.x, y * scale.y, 0.0f);
    };
    DrawQuad({world(x0, y0), world(x1, y0), world(x1, y1), world(x0, y1)}, uv, color, material,
             sprite.texture().get());
}

void RenderContext::DrawSlicedSprite(const Sprite& sprite, const Transform& transform, Vector2 size,
                                     Color color, const Material& material) {
    const Vector3 position = transform.position();
    const Quaternion rotation = transform.rotation();
    const Vector3 scale = transform.lossyScale();
    const float ppu = sprite.pixelsPerUnit();
    const Vector4 border = sprite.border();
    // The normalized pivot, as the drawn size replaces the sprite's own rectangle.
    const Vector2 pivot = sprite.normalizedPivot();
    // Borders shrink together when the size is smaller than both of them.
    float left = border.x / ppu;
    float right = border.z / ppu;
    float bottom = border.y / ppu;
    float top = border.w / ppu;
    // Borders of 1 + 1 in a width of 1 give 0.5, so they meet in the middle instead of crossing.
    // The second test prevents a division by 0 when there are no borders and the size is negative.
    const float kx = left + right > size.x && left + right > 0.0f ? size.x / (left + right) : 1.0f;
    const float ky = bottom + top > size.y && bottom + top > 0.0f ? size.y / (bottom + top) : 1.0f;
    left *= kx;
    right *= kx;
    bottom *= ky;
    top *= ky;
    const float x0 = -pivot.x * size.x;
    const float y0 = -pivot.y * size.y;
    const float xs[4] = {x0, x0 + left, x0 + size.x - right, x0 + size.x};
    const float ys[4] = {y0, y0 + bottom, y0 + size.y - top, y0 + size.y};
    const Rect uv = sprite.uvRect();
    const float tw = static_cast<float>(sprite.texture()->width());
    const float th = static_cast<float>(sprite.texture()->height());
    // These use the full borders, not the shrunk ones: a narrow box squeezes its whole corner
    // picture rather than cutting it off.
    const float us[4] = {uv.xMin(), uv.xMin() + border.x / tw, uv.xMax() - border.z / tw, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + border.y / th, uv.yMax() - border.w / th, uv.yMax()};
    auto& shape = buffers_->shape;
    auto& indices = buffers_->shapeIndices;
    shape.clear();
    indices.clear();
    // Sixteen shared corners, row by row from the bottom, so column i of row j has index j * 4 +
    // i.
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            shape.push_back({position + rotation * Vector3(xs[i] * scale.x, ys[j] * scale.y, 0.0f),
                             {us[i], vs[j]},
                             color});
        }
    }
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // a is the cell's lower left corner, a + 1 its right neighbour and a + 4 the one
            // above. The middle cell has a = 5 and gives 5 6 10 and 5 10 9.
            const int a = j * 4 + i;
            indices.insert(indices.end(), {a, a + 1, a + 5, a, a + 5, a + 4});
        }
    }
    DrawMesh(shape, indices, material, sprite.texture().get());
}

void RenderContext::Submit(Texture* texture, std::span<const RenderVertex> targetVertices,
                           std::span<const int> indices, BlendMode blend) {
    if (device_ == nullptr || targetVertices.empty() || indices.empty()) {
        return;
    }
    CheckIndices(indices, targetVertices.size());
    if (Invisible(targetVertices, blend)) {
        return;  // a faded-out veil would still cost a full-screen pass
    }
    SDL_Texture* native = texture != nullptr ? texture->NativeTexture() : nullptr;
    if (texture != nullptr && native == nullptr) {
        return;  // already logged by the texture
    }
    // Untextured geometry is left alone, since its uv is not sampled.
    if (native != nullptr && UvOutsideTexture(targetVertices)) {
        // Refused by the device, uv past the picture would take the whole batch with it: clamp instead.
        auto& clamped = buffers_->clampedVertices;
        auto& clampedIndices = buffers_->clampedIndices;
        // The cut appends, so triangles from an earlier Submit have to go first.
        clamped.clear();
        clampedIndices.clear();
        ClampUvToEdges(targetVertices, indices, clamped, clampedIndices);
        targetVertices = clamped;
        indices = clampedIndices;
    }
    if (native != batchTexture_ || blend != batchBlend_) {
        // Flush draws with the stored texture and blend mode, so it must run before they are
        // replaced.
        Flush();
        batchTexture_ = native;
        batchBlend_ = blend;
    }
    auto& batch = buffers_->batch;
    auto& batchIndices = buffers_->batchIndices;
    // Indices count from the start of the batch: with 8 vertices already waiting, index 2 becomes
    // 10.
    const int base = static_cast<int>(batch.size());
    for (const RenderVertex& v : targetVertices) {
        // Depth is dropped, so what is submitted later covers what came before. v is turned over
        // because it counts upwards here and downwards in SDL.
        batch.push_back({{v.position.x, v.position.y},
                         {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)},
                         {v.uv.x, 1.0f - v.uv.y}});
    }
    for (int index : indices) {
        batchIndices.push_back(base + index);
    }
}

// Handed out as the last user left it, so whoever fills it must clear it first.
std::vector<RenderVertex>& RenderContext::EffectVertices() {
    return buffers_->effectVertices;
}
std::vector<int>& RenderContext::EffectIndices() {
    return buffers_->effectIndices;
}

void RenderContext::SetClipRect(std::optional<Rect> worldRect) {
    if (device_ == nullptr) {
        // Without a device Flush only empties the batch.
        Flush();
        return;
    }
    if (!worldRect) {
        if (clipped_) {
            Flush();
            SDL_RenderSetClipRect(device_, nullptr);
            clipped_ = false;
        }
        return;
    }
    // The y axis turns over on the way to the target and a view may be rotated, so which corner is
    // the smaller is found out afterwards.
    const Vector3 a = WorldToTarget({worldRect->xMin(), worldRect->yMin(), 0.0f});
    const Vector3 b = WorldToTarget({worldRect->xMax(), worldRect->yMax(), 0.0f});
    // Rounded outwards so that partly covered pixels stay inside: 10.3 to 20.2 becomes 10 to 21, a
    // width of 11.
    const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x)));
    const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y)));
    const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x)));
    const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
    const SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    // Nested masks often repeat their parent's rectangle: the batch goes on under the same clip.
    if (clipped_ && rect.x == clipRect_.x && rect.y == clipRect_.y && rect.w == clipRect_.w &&
        rect.h == clipRect_.h) {
        return;
    }
    // What is waiting was submitted under the old clip and has to be drawn before the new one is
    // set.
    Flush();
    SDL_RenderSetClipRect(device_, &rect);
    clipped_ = true;
    clipRect_ = {rect.x, rect.y, rect.w, rect.h};
}

void RenderContext::Flush() {
    auto& batch = buffers_->batch;
    auto& batchIndices = buffers_->batchIndices;
    if (batch.empty() || device_ == nullptr) {
        batch.clear();
        batchIndices.clear();
        return;
    }
    const SDL_BlendMode mode = ToSdl(batchBlend_);
    // SDL keeps the blend mode on the texture for textured geometry and on the renderer for plain
    // colour, so only the one in use is set.
    if (batchTexture_ != nullptr) {
        SDL_SetTextureBlendMode(batchTexture_, mode);
    } else {
        SDL_SetRenderDrawBlendMode(device_, mode);
    }
    if (SDL_RenderGeometry(device_, batchTexture_, batch.data(), static_cast<int>(batch.size()),
                           batchIndices.data(), static_cast<int>(batchIndices.size())) != 0) {
        static std::uint64_t loggedFor = 0;  // once per device: a refusal repeats every frame
        if (loggedFor != Graphics::DeviceGeneration()) {
            loggedFor = Graphics::DeviceGeneration();
            Log::Error("RenderContext: the device refused geometry: {}", SDL_GetError());
        }
    }
    // Counted and emptied even when the device refused the batch, so bad geometry is dropped and
    // not sent again.
    ++stats_.batches;
    stats_.triangles += static_cast<int>(batchIndices.size() / 3);
    batch.clear();
    batchIndices.clear();
}

bool RenderContext::UvOutsideTexture(std::span<const RenderVertex> vertices) {
    return std::any_of(vertices.begin(), vertices.end(), OutsideUnit);
}

void RenderContext::ClampUvToEdges(std::span<const RenderVertex> vertices, std::span<const int> indices,
                                   std::vector<RenderVertex>& outVertices, std::vector<int>& outIndices) {
    std::vector<RenderVertex> polygon;
    std::vector<RenderVertex> clipped;
    // Appends to the outputs without clearing them. The scratch vectors are local, so this touches
    // no state of the context.
    CutIntoUvCells(vertices, indices, false, polygon, clipped, outVertices, outIndices);
}

void RenderContext::ClipTriangles(std::span<const RenderVertex> vertices, std::span<const int> indices,
                                  const std::function<float(const RenderVertex&)>& keep,
                                  std::vector<RenderVertex>& outVertices, std::vector<int>& outIndices) {
    // Kept between calls to save allocations, one pair per thread. keep must not call
    // ClipTriangles itself, which would overwrite the polygon being read.
    static thread_local std::vector<RenderVertex> polygon;
    static thread_local std::vector<RenderVertex> clipped;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        // The indices are not tested here, so they must already be in range.
        polygon.assign({vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]]});
        ClipPolygon(polygon, clipped, keep);
        // One straight cut leaves at most four corners, so a triangle gives none, one or two
        // triangles, appended to the outputs.
        EmitFan(clipped, outVertices, outIndices);
    }
}

}  // namespace platform
