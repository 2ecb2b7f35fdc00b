/*
 * Lays out, draws and hit-tests a UI tree from its root canvas. Drawing and collecting share one
 * recursive Walk, which carries alpha and clip down the tree and reports to a Visit, so hit depths
 * follow the drawing order. Draw refreshes the layout before it walks; Raycast does not, so its
 * caller must have run UpdateLayout. Nested canvases hand layout to their root and take size,
 * scale and camera from it. A shared list of existing canvases is kept by the constructor and
 * destructor.
 */
#include "platform/ui/Canvas.hpp"

#include <algorithm>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/RectTransformUtility.hpp"

namespace platform {

namespace {

// Built on first use, so it exists whenever a canvas is constructed. It holds plain pointers,
// which stay valid because the destructor removes each canvas.
std::vector<Canvas*>& Canvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// No clip means unlimited, so the first mask's rectangle is taken as it is. Rectangles that don't
// overlap give an empty one instead of a negative size: for x ranges 0..10 and 20..30, xMin is 20
// and xMax is max(20, 10) = 20.
std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& rect) {
    if (!clip) {
        return rect;
    }
    const float xMin = std::max(clip->xMin(), rect.xMin());
    const float yMin = std::max(clip->yMin(), rect.yMin());
    const float xMax = std::max(xMin, std::min(clip->xMax(), rect.xMax()));
    const float yMax = std::max(yMin, std::min(clip->yMax(), rect.yMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

}  // namespace

// What a walk over the tree does at each shown graphic and at each change of clip.
struct Canvas::Visit {
    virtual ~Visit() = default;
    virtual void Graphic(platform::Graphic& graphic, float alpha) = 0;
    // Does nothing by default, so a visitor that ignores clips, such as the one in
    // CollectGraphics, also receives graphics lying outside their masks.
    virtual void Clip(const std::optional<Rect>& clip) { (void)clip; }
};

Canvas::Canvas() {
    Canvases().push_back(this);
}

Canvas::~Canvas() {
    std::erase(Canvases(), this);
}

const std::vector<Canvas*>& Canvas::Registered() {
    return Canvases();
}

std::vector<Canvas*> Canvas::ShownRootCanvases() {
    std::vector<Canvas*> result;
    for (Canvas* canvas : Canvases()) {
        if (canvas->IsShown()) {
            result.push_back(canvas);
        }
    }
    return result;
}

void Canvas::Awake() {
    if (GetComponent<RectTransform>() == nullptr) {
        gameObject()->AddComponent<RectTransform>();
    }
    // Children built before the first frame lay out against the real canvas size.
    UpdateLayout();
}

bool Canvas::isRootCanvas() const {
    const GameObject* parent = gameObject()->ParentObject();
    return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

// Climbs all the way up and keeps overwriting the result, so the topmost canvas wins rather than
// the nearest. Whether a canvas on the way is enabled makes no difference.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const GameObject* object = gameObject()->ParentObject(); object != nullptr;
         object = object->ParentObject()) {
        if (Canvas* canvas = object->GetComponent<Canvas>()) {
            root = canvas;
        }
    }
    return root;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    const CanvasScaler* scaler = root->GetComponent<CanvasScaler>();
    return scaler != nullptr ? scaler->ScaleFor(root->pixelSize()) : 1.0f;
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    // Camera mode without a camera yields null here, and the other methods then treat the canvas
    // as an overlay.
    return root->renderMode == RenderMode::ScreenSpaceCamera ? root->worldCamera.Get() : nullptr;
}

Vector2 Canvas::pixelSize() const {
    const Canvas* root = rootCanvas();
    if (const Camera* camera = root->eventCamera()) {
        return {static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight())};
    }
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

bool Canvas::DrawsOnScreenOverlay() const {
    return eventCamera() == nullptr;
}

bool Canvas::IsShown() const {
    if (!isActiveAndEnabled() || !isRootCanvas()) {
        return false;
    }
    const Camera* camera = eventCamera();
    return camera == nullptr || camera->isActiveAndEnabled();
}

// Gives the root its size in canvas units, then a placement and scale that make those units cover
// the screen or the camera's view, and finally lays out the tree below. Called on a nested canvas,
// it restarts from the root, since the nested rect depends on those above it.
void Canvas::UpdateLayout() {
    if (!isRootCanvas()) {
        rootCanvas()->UpdateLayout();
        return;
    }
    RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        rect = gameObject()->AddComponent<RectTransform>();
    }
    const Vector2 pixels = pixelSize();
    const float scale = scaleFactor();
    // At scale 2, a screen 1080 pixels wide becomes 540 canvas units.
    rect->DriveAsCanvasRoot(pixels / scale);

    Transform* placement = transform();
    float unitsPerCanvasUnit = 1.0f;
    if (const Camera* camera = eventCamera()) {
        const Transform* view = camera->transform();
        placement->SetPositionAndRotation(view->position() + view->forward() * planeDistance,
                                          view->rotation());
        // The view is 2 * orthographicSize world units high. With size 5, 1000 pixels and scale 2,
        // one canvas unit is 10 / 1000 * 2 = 0.02 world units. The max avoids dividing by a height
        // of zero.
        unitsPerCanvasUnit = 2.0f * camera->orthographicSize / std::max(1.0f, pixels.y) * scale;
    } else {
        // An overlay uses pixels as world units and sits at the middle of the screen: (540, 960)
        // for 1080 x 1920.
        placement->SetPositionAndRotation({pixels.x * 0.5f, pixels.y * 0.5f, 0.0f}, Quaternion::identity());
        unitsPerCanvasUnit = scale;
    }
    Vector3 parentScale = Vector3::one();
    if (const Transform* parent = placement->parent()) {
        parentScale = parent->lossyScale();
    }
    // Cancels the scale inherited from the parent: to reach 0.02 under a parent scaled by 2, the
    // local scale is 0.01. A parent scale of zero can't be cancelled, so the value is used
    // undivided.
    auto divide = [](float value, float by) { return by != 0.0f ? value / by : value; };
    placement->localScale = {divide(unitsPerCanvasUnit, parentScale.x),
                             divide(unitsPerCanvasUnit, parentScale.y),
                             divide(unitsPerCanvasUnit, parentScale.z)};

    rect->ApplyLayout();  // the children trust their parent's layout to be current
    LayOutChildren(*placement);
}

// Parents first, so each child reads its parent's rect after the parent moved. Walks the children in
// place: the layout never changes the tree, and this runs every frame.
void Canvas::LayOutChildren(const Transform& node) {
    for (const Transform* child : node.children()) {
        // A switched-off subtree is neither drawn nor hit; it is laid out in the pass after it is switched
        // on, before it is drawn.
        if (!child->gameObject()->activeSelf()) {
            continue;
        }
        if (RectTransform* rect = child->GetComponent<RectTransform>()) {
            rect->ApplyLayoutInPass();
        }
        // Goes on below objects that have no RectTransform too, so rects further down are still
        // laid out.
        LayOutChildren(*child);
    }
}

// Visits an object's own graphics before its children, which gives back-to-front order. Alpha and
// clip are passed by value, so changes made for one subtree don't leak into its siblings.
void Canvas::Walk(Transform& node, float alpha, std::optional<Rect> clip, Visit& visit) {
    GameObject* object = node.gameObject();
    if (!object->activeSelf()) {
        return;
    }
    // The starting canvas is exempt from this test. A disabled nested canvas hides its subtree
    // even though its object is active.
    if (object != gameObject()) {
        if (const Canvas* nested = object->GetComponent<Canvas>(); nested != nullptr && !nested->enabled()) {
            return;
        }
    }
    for (const CanvasGroup* group : object->GetComponents<CanvasGroup>()) {
        if (group->enabled()) {
            // A group that ignores its parents replaces the inherited alpha instead of multiplying
            // it: with 0.5 above and 0.8 here, the result is 0.8 rather than 0.4.
            alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        }
    }
    bool clipped = false;
    for (const RectMask2D* mask : object->GetComponents<RectMask2D>()) {
        if (mask->enabled()) {
            clip = Intersect(clip, mask->WorldClipRect());
            clipped = true;
        }
    }
    if (clipped) {
        // Reported once per object, after all its masks are combined, to pair with the single
        // report after the children; a visitor that keeps a stack relies on this pairing. The clip
        // also applies to the graphics on the mask's own object.
        visit.Clip(clip);
    }
    for (Graphic* graphic : object->GetComponents<Graphic>()) {
        if (graphic->enabled()) {
            visit.Graphic(*graphic, alpha);
        }
    }
    // By index: a graphic's mesh building may not change the tree, but stay safe if it does.
    for (int i = 0; i < node.childCount(); ++i) {
        Walk(*node.GetChild(i), alpha, clip, visit);
    }
    if (clipped) {
        visit.Clip(std::nullopt);  // the caller's clip is restored below
    }
}

// Appends without clearing the vector first. Alpha is ignored, so fully transparent graphics are
// listed and can still be hit.
void Canvas::CollectGraphics(std::vector<Graphic*>& graphics) {
    struct Collect : Visit {
        std::vector<platform::Graphic*>* out;
        void Graphic(platform::Graphic& graphic, float alpha) override {
            (void)alpha;
            out->push_back(&graphic);
        }
    } collect;
    collect.out = &graphics;
    if (IsShown()) {
        Walk(*transform(), 1.0f, std::nullopt, collect);
    }
}

void Canvas::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    if (!IsShown()) {
        return;
    }
    std::vector<Graphic*> graphics;
    CollectGraphics(graphics);
    Camera* camera = eventCamera();
    // Depth is the index among all collected graphics, including those skipped below, so it can
    // have gaps but still compares correctly within the canvas.
    for (std::size_t depth = 0; depth < graphics.size(); ++depth) {
        Graphic* graphic = graphics[depth];
        if (!graphic->raycastTarget || !graphic->Raycast(screenPoint, camera)) {
            continue;
        }
        RaycastResult hit;
        hit.gameObject = graphic->gameObject();
        hit.canvas = this;
        hit.depth = static_cast<int>(depth);
        hit.sortingOrder = sortingOrder;
        hit.screenPosition = screenPoint;
        if (const RectTransform* rect = graphic->GetComponent<RectTransform>()) {
            RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, screenPoint, camera,
                                                                     hit.worldPosition);
        }
        results.push_back(std::move(hit));
    }
}

void Canvas::DrawGraphic(Graphic& graphic, float alpha, RenderContext& context) {
    // mesh_ and world_ are members so their storage is reused from one graphic to the next; both
    // must be cleared before they are filled.
    mesh_.Clear();
    graphic.PopulateMesh(mesh_);
    if (mesh_.indices.empty()) {
        return;
    }
    // The graphic's local plane in world units: origin plus one step along each local axis.
    const Transform* placement = graphic.transform();
    // Three transformed points are enough to place every vertex by addition. If the origin lands
    // at x = 10 and one step right at x = 12, xAxis.x is 2 and a vertex at 3 lands at 16 when the
    // axes are unrotated.
    const Vector3 origin = placement->TransformPoint(Vector3::zero());
    const Vector3 xAxis = placement->TransformPoint(Vector3::right()) - origin;
    const Vector3 yAxis = placement->TransformPoint(Vector3::up()) - origin;
    world_.clear();
    for (const UIMesh::Vertex& vertex : mesh_.vertices) {
        Color color = vertex.color;
        color.a *= alpha;
        world_.push_back({origin + xAxis * vertex.position.x + yAxis * vertex.position.y, vertex.uv, color});
    }
    const Material& material = graphic.material ? *graphic.material : *Material::Default();
    context.DrawMesh(world_, mesh_.indices, material, graphic.mainTexture());
}

void Canvas::Draw(RenderContext& context) {
    if (!isRootCanvas() || context.camera() != eventCamera()) {
        return;  // nested canvases draw with their root; a camera canvas only for its camera
    }
    // The walk reads the placed transforms, so they must match the current screen size first.
    UpdateLayout();
    struct Draw : Visit {
        Canvas* canvas;
        RenderContext* context;
        // Stack of active clips. Walk has already intersected each with those above it, so the
        // last entry alone is the full clip, and popping brings back the enclosing one.
        std::vector<std::optional<Rect>> clips;
        void Graphic(platform::Graphic& graphic, float alpha) override {
            // Invisible graphics are skipped before their mesh is built.
            if (alpha > 0.0f) {
                canvas->DrawGraphic(graphic, alpha, *context);
            }
        }
        void Clip(const std::optional<Rect>& clip) override {
            // Walk reports a new clip on the way down and nullopt on the way back up.
            if (clip) {
                clips.push_back(clip);
            } else if (!clips.empty()) {
                clips.pop_back();
            }
            context->SetClipRect(clips.empty() ? std::nullopt : clips.back());
        }
    } draw;
    draw.canvas = this;
    draw.context = &context;
    Walk(*transform(), 1.0f, std::nullopt, draw);
    if (!draw.clips.empty()) {
        context.SetClipRect(std::nullopt);
    }
}

}  // namespace platform
