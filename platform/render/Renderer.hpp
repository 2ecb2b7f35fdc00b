#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/render/Bounds.hpp"

namespace platform {

class Material;
class RenderContext;

/// Base of everything that draws (sprites, meshes, lines, trails, particles, text, and the UI's graphics).
///
/// The drawing hook: each frame, every enabled camera collects the renderers that are enabled, on an active
/// object whose layer is in its culling mask, and whose sorting position lies between its clip planes and
/// whose bounds touch its view; it sorts them by sorting layer (SortingLayers order), sortingOrder,
/// distance (farther first) and creation; then calls Draw(context) on each in that order. Draw emits
/// geometry through the context (DrawSprite, DrawQuad, DrawMesh, or Submit for ready target pixels); the
/// context runs the material's shader effect and batches the result. A renderer that answers
/// DrawsOnScreenOverlay() is skipped by cameras and drawn after all of them, in screen pixels (one world
/// unit = one pixel, origin bottom-left), sorted the same way: that is where a screen-space UI canvas draws.
/// A canvas may be one renderer that draws its graphics in hierarchy order inside its own Draw.
class Renderer : public Component {
  public:
    ~Renderer() override;

    /// A SortingLayers id.
    int sortingLayerID = 0;
    /// Higher draws later (on top) within the sorting layer.
    int sortingOrder = 0;
    /// Shared with other renderers; null draws with Material::Default().
    std::shared_ptr<Material> sharedMaterial;

    std::string sortingLayerName() const;
    /// An unknown name logs a warning and selects "Default".
    void SetSortingLayerName(std::string_view name);

    /// This renderer's own material: on first use, a copy of the shared one replaces it, so changes reach
    /// this renderer only.
    const std::shared_ptr<Material>& material();
    /// Uses the material as this renderer's own.
    void SetMaterial(std::shared_ptr<Material> material);
    /// The material Draw uses: sharedMaterial, or the default one.
    const Material& drawMaterial() const;

    /// World box of what it draws. A zero-size box (the default) is never culled.
    virtual Bounds bounds() const;
    /// True when some camera drew it in the last frame drawn.
    bool isVisible() const;

    /// Emits this renderer's geometry (see above).
    virtual void Draw(RenderContext& context) = 0;
    /// True to be drawn in screen pixels after all cameras instead of by cameras.
    virtual bool DrawsOnScreenOverlay() const { return false; }
    /// The world point distance sorting and the clip planes use: the centre of bounds() by default (for
    /// most renderers the object's position; for world-space lines and particles, where they are).
    virtual Vector3 SortingPosition() const;

    /// Every renderer that exists, in creation order (the frame renderer filters them).
    static const std::vector<Renderer*>& Registered();

  protected:
    Renderer();

  private:
    friend class FrameRenderer;

    const Material* ownMaterial_ = nullptr;  // the copy material() made, while it is still in use
    long long lastDrawnFrame_ = -1;
};

}  // namespace platform
