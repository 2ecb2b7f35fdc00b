#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Rect.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/render/RenderVertex.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/ui/RaycastResult.hpp"
#include "platform/ui/UIMesh.hpp"

namespace platform {

class Camera;
class Graphic;
class RectTransform;
class Transform;

/// Where a root canvas sits and who draws it.
enum class RenderMode {
    /// Over everything, in screen pixels, after all cameras.
    ScreenSpaceOverlay,
    /// On a plane planeDistance in front of worldCamera, filling its view; drawn by that camera only and
    /// sorted with its other renderers. Without a camera it behaves as an overlay.
    ScreenSpaceCamera,
};

/// The root of a UI tree: it sizes its RectTransform to the screen (in canvas units, see CanvasScaler),
/// places itself for its render mode, and draws every Graphic below it in hierarchy order as one renderer
/// (sortingLayerID and sortingOrder place it among other renderers and canvases). Disabling the component
/// hides the whole tree and takes it out of pointer raycasts. A Canvas below another one is nested: it
/// draws with its root, and disabling it hides only its own subtree. Cameras cull by the root canvas
/// object's layer only (the layers of the objects below do not matter).
class Canvas : public Renderer {
  public:
    Canvas();
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// The camera of ScreenSpaceCamera mode.
    Ref<Camera> worldCamera;
    /// World units in front of worldCamera.
    float planeDistance = 100.0f;

    /// No canvas above this one.
    bool isRootCanvas() const;
    /// The top canvas of this tree (this one when it is the root).
    Canvas* rootCanvas() const;
    /// Screen pixels per canvas unit: the CanvasScaler's on the root, or 1.
    float scaleFactor() const;
    /// Pixels of the screen or of the camera's target the root fills.
    Vector2 pixelSize() const;
    /// The camera pointers are converted with: worldCamera in camera mode, else null (screen pixels).
    Camera* eventCamera() const;
    /// Enabled and active, a root, and its camera (if any) enabled: drawn and hit by pointers.
    bool IsShown() const;

    /// Places the root for its mode and lays out every RectTransform below. Drawing and the event system
    /// call it each frame; call it after changing the screen to see the new layout at once.
    void UpdateLayout();
    /// The shown graphics below in drawing order (back to front).
    void CollectGraphics(std::vector<Graphic*>& graphics);
    /// Appends the raycast-target graphics under the point (pixels) that the filters let through, each with
    /// its depth (drawing position; higher is in front). Nothing when the canvas is not shown.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results);

    void Draw(RenderContext& context) override;
    bool DrawsOnScreenOverlay() const override;

    void Awake() override;

    /// Every canvas that exists, in creation order.
    static const std::vector<Canvas*>& Registered();
    /// Root canvases that are shown, in creation order.
    static std::vector<Canvas*> ShownRootCanvases();

  private:
    struct Visit;
    static void LayOutChildren(const Transform& node);
    void Walk(Transform& node, float alpha, std::optional<Rect> clip, Visit& visit);
    void DrawGraphic(Graphic& graphic, float alpha, RenderContext& context);

    UIMesh mesh_;
    std::vector<RenderVertex> world_;
};

}  // namespace platform
