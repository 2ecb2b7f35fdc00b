#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/Color.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/engine/Rect.hpp"
#include "platform/engine/Vector3.hpp"
#include "platform/render/BlendMode.hpp"
#include "platform/render/Bounds.hpp"
#include "platform/render/RenderVertex.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class Camera;
class Material;
class Sprite;
class Texture;
class Transform;
struct FrameStats;

/// The drawing side of one camera (or of the screen overlay) for one pass: renderers draw through it in
/// world units, it maps their geometry to target pixels, runs each material's shader effect and batches
/// the result into the device. Made by the frame renderer; a Renderer only meets it inside Draw.
/// SDL's software renderer (headless) samples textured geometry up to one texel off; the window's
/// accelerated renderer is exact. Pictures of real size do not show it; tests use textures of 64 pixels.
class RenderContext {
  public:
    /// Where the pass looks: an orthographic box around position, looking down the rotated +z axis.
    struct View {
        Vector3 position;
        Quaternion rotation;
        float halfWidth = 1.0f;   ///< world units
        float halfHeight = 1.0f;  ///< world units
        int targetWidth = 1;      ///< pixels
        int targetHeight = 1;     ///< pixels
        float nearClip = -1e9f;
        float farClip = 1e9f;
    };

    /// The view of a camera (target size from its target texture or the screen).
    static View ViewOf(const Camera& camera);
    /// The screen overlay: one world unit is one screen pixel, origin bottom-left, y up.
    static View OverlayView(int width, int height);

    RenderContext(const View& view, const Camera* camera, FrameStats& stats);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    /// The camera drawing, or null for the screen overlay.
    const Camera* camera() const { return camera_; }
    const View& view() const { return view_; }
    /// Target pixels (x right, y down) and, in z, the distance in front of the camera.
    Vector3 WorldToTarget(Vector3 world) const;
    /// Target pixels per world unit.
    float pixelsPerUnit() const { return static_cast<float>(view_.targetHeight) / (2.0f * view_.halfHeight); }
    /// False when a world box lies wholly outside the view.
    bool IsVisible(const Bounds& bounds) const;

    /// Triangles given in world units (three indices each) drawn with a material; texture overrides the
    /// material's main texture when not null.
    void DrawMesh(std::span<const RenderVertex> worldVertices, std::span<const int> indices,
                  const Material& material, Texture* texture = nullptr);
    /// A quad with corners bottom-left, bottom-right, top-right, top-left (world units) showing uv (from
    /// uv.x, uv.y at the first corner to uv.x + width, uv.y + height at the third: negative sizes mirror).
    void DrawQuad(const std::array<Vector3, 4>& corners, Rect uv, Color color, const Material& material,
                  Texture* texture);
    /// A sprite placed by a transform (world units from the sprite's pixels per unit), flipped around its
    /// pivot.
    void DrawSprite(const Sprite& sprite, const Transform& transform, Color color, const Material& material,
                    bool flipX = false, bool flipY = false);
    /// A 9-slice sprite stretched to size (world units), keeping its borders; placed by its pivot.
    void DrawSlicedSprite(const Sprite& sprite, const Transform& transform, Vector2 size, Color color,
                          const Material& material);

    /// For shader effects: geometry in target pixels straight into the device batch.
    void Submit(Texture* texture, std::span<const RenderVertex> targetVertices, std::span<const int> indices,
                BlendMode blend);
    /// Scratch storage an effect may fill and submit (emptied by the effect, kept between draws).
    std::vector<RenderVertex>& EffectVertices();
    std::vector<int>& EffectIndices();

    /// Limits later drawing to a world rectangle (nullopt: the whole target).
    void SetClipRect(std::optional<Rect> worldRect);
    /// Sends the pending batch to the device.
    void Flush();

    /// True when some vertex's uv lies outside [0, 1].
    static bool UvOutsideTexture(std::span<const RenderVertex> vertices);
    /// Clamp-to-edge sampling for uv past [0, 1], which the device refuses: triangles are cut along u and
    /// v = 0 and 1, and the parts outside take the edge's uv. Appends to out.
    static void ClampUvToEdges(std::span<const RenderVertex> vertices, std::span<const int> indices,
                               std::vector<RenderVertex>& outVertices, std::vector<int>& outIndices);
    /// Cuts triangles to the part where keep(vertex) >= 0 (interpolating every attribute); appends to out.
    static void ClipTriangles(std::span<const RenderVertex> vertices, std::span<const int> indices,
                              const std::function<float(const RenderVertex&)>& keep,
                              std::vector<RenderVertex>& outVertices, std::vector<int>& outIndices);

  private:
    struct Buffers;
    static std::vector<std::unique_ptr<Buffers>>& FreeBuffers();

    void Transformed(std::span<const RenderVertex> worldVertices, const Material& material);
    void Shade(const Material& material, Texture* texture, std::span<const int> indices);

    View view_;
    const Camera* camera_;
    FrameStats& stats_;
    SDL_Renderer* device_;
    Buffers* buffers_;
    Quaternion inverseRotation_;
    SDL_Texture* batchTexture_ = nullptr;
    BlendMode batchBlend_ = BlendMode::Alpha;
    bool clipped_ = false;
    struct ClipPixels {
        int x = 0, y = 0, w = 0, h = 0;
    } clipRect_;  // target pixels, while clipped_
};

}  // namespace platform
