/*
 * Turns the registered cameras and renderers into the finished picture of a frame. RenderAll
 * counts the frame, clears the screen, sorts the enabled cameras and passes them one by one to
 * RenderCamera, then ends with RenderOverlay. Both of these collect renderers into the same reused
 * list, sort it and call Draw on what is left. Because the list is shared, one pass must be over
 * before the next begins: a Draw that started another pass would empty the list being walked.
 */
#include "platform/render/FrameRenderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Color32.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/SortingLayers.hpp"

namespace platform {
namespace {

// The sort keys are copied when a renderer is collected, so sorting compares plain values. The
// pointer is not owned and must stay valid until the pass has drawn.
struct Item {
    int layerValue;
    int order;
    // For a camera, the depth along its view axis; for the overlay, the plain z of the sorting
    // position.
    float distance;
    int id;
    Renderer* renderer;
};

// RenderAll raises this before drawing, so it reads 1 during the first frame. A camera drawn
// outside RenderAll marks its renderers with the number of the latest frame.
long long& FrameCount() {
    static long long count = 0;
    return count;
}

// Lists kept between frames so drawing allocates nothing once they have grown.
std::vector<Item>& ItemList() {
    static std::vector<Item> items;
    return items;
}

std::vector<Camera*>& CameraList() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Back to front: what is drawn later covers what came before. Layer value 0 goes before layer
// value 1 at whatever distance; with layer and order equal, distance 10 is drawn before distance
// 4.
void Sort(std::vector<Item>& items) {
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layerValue != b.layerValue) {
            return a.layerValue < b.layerValue;
        }
        if (a.order != b.order) {
            return a.order < b.order;
        }
        if (a.distance != b.distance) {
            return a.distance > b.distance;  // farther first, nearer on top
        }
        // std::sort does not keep the order of equal items, so without this last key two
        // overlapping renderers could swap places between frames.
        return a.id < b.id;
    });
}

// Points the device back at the screen however the camera's drawing ends (a renderer may throw).
class BackToScreen {
  public:
    BackToScreen() = default;
    ~BackToScreen() { Graphics::SetRenderTarget(Graphics::ScreenTarget()); }
    BackToScreen(const BackToScreen&) = delete;
    BackToScreen& operator=(const BackToScreen&) = delete;
};

// Compares exactly, since zero extents mean a renderer without a size, which skips the visibility
// test in RenderCamera.
bool IsZero(const Vector3& v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

void DrawItems(std::vector<Item>& items, RenderContext& context, FrameStats& stats) {
    Sort(items);
    for (const Item& item : items) {
        item.renderer->Draw(context);
        ++stats.renderers;
    }
}

}  // namespace

long long FrameRenderer::frameNumber() {
    return FrameCount();
}

void FrameRenderer::RenderCamera(Camera& camera, FrameStats& stats) {
    SDL_Renderer* device = Graphics::Device();
    if (device == nullptr) {
        return;
    }
    SDL_Texture* target = Graphics::ScreenTarget();
    // A camera with a texture whose native side is null draws nothing, rather than falling back to
    // the screen.
    if (camera.targetTexture) {
        target = camera.targetTexture->NativeTexture();
        if (target == nullptr) {
            return;
        }
    }
    // Made before the switch, so the early return below also ends on the screen target.
    const BackToScreen restore;
    if (!Graphics::SetRenderTarget(target)) {
        return;  // what it draws would land in another camera's picture
    }
    // With other clear flags the target keeps its content, and this camera draws over what earlier
    // ones left.
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        const Color32 c = Color32::FromColor(camera.backgroundColor);
        SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(device, c.r, c.g, c.b, c.a);
        SDL_RenderClear(device);
    }
    ++stats.cameras;
    {
        // The inner block ends the context before restore switches the target back, so whatever
        // its destructor does still applies to this camera's target.
        RenderContext context(RenderContext::ViewOf(camera), &camera, stats);
        const RenderContext::View& view = context.view();
        const Quaternion inverse = Quaternion::Inverse(view.rotation);
        std::vector<Item>& items = ItemList();
        items.clear();
        for (Renderer* renderer : Renderer::Registered()) {
            if (renderer->DrawsOnScreenOverlay() || !renderer->isActiveAndEnabled()) {
                continue;
            }
            const int layer = renderer->gameObject()->layer();
            // Layer 3 tests the bit with value 8. The shift needs a layer from 0 to 31.
            if ((camera.cullingMask & (1u << layer)) == 0) {
                continue;
            }
            // Turns the offset from the camera into view axes and keeps the depth: an unrotated
            // view at z -10 sees a position at z 0 at distance 10. The clip test uses this single
            // point, so an object is kept or dropped whole.
            const float distance = (inverse * (renderer->SortingPosition() - view.position)).z;
            if (distance < view.nearClip || distance > view.farClip) {
                continue;
            }
            const Bounds bounds = renderer->bounds();
            if (!IsZero(bounds.extents) && !context.IsVisible(bounds)) {
                continue;
            }
            renderer->lastDrawnFrame_ = FrameCount();
            items.push_back({SortingLayers::GetLayerValueFromID(renderer->sortingLayerID),
                             renderer->sortingOrder, distance, renderer->GetInstanceID(), renderer});
        }
        DrawItems(items, context, stats);
    }
}

// Culling mask, clip range and visibility are not tested here; being enabled is enough.
void FrameRenderer::RenderOverlay(FrameStats& stats) {
    SDL_Renderer* device = Graphics::Device();
    if (device == nullptr) {
        return;
    }
    std::vector<Item>& items = ItemList();
    items.clear();
    for (Renderer* renderer : Renderer::Registered()) {
        if (renderer->DrawsOnScreenOverlay() && renderer->isActiveAndEnabled()) {
            renderer->lastDrawnFrame_ = FrameCount();
            // A larger z counts as farther, so the renderer with the smaller z ends up on top.
            items.push_back({SortingLayers::GetLayerValueFromID(renderer->sortingLayerID),
                             renderer->sortingOrder, renderer->SortingPosition().z, renderer->GetInstanceID(),
                             renderer});
        }
    }
    // Leaving here saves a target switch when there is no overlay.
    if (items.empty()) {
        return;
    }
    if (!Graphics::SetRenderTarget(Graphics::ScreenTarget())) {
        return;
    }
    RenderContext context(RenderContext::OverlayView(Screen::width(), Screen::height()), nullptr, stats);
    DrawItems(items, context, stats);
}

void FrameRenderer::RenderAll(FrameStats& stats) {
    // Counted before the device check, so frames advance even when nothing can be drawn.
    ++FrameCount();
    SDL_Renderer* device = Graphics::Device();
    if (device == nullptr) {
        return;
    }
    if (!Graphics::SetRenderTarget(Graphics::ScreenTarget())) {
        return;
    }
    // Areas that no camera clears or covers come out opaque black instead of showing the previous
    // frame.
    SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(device, 0, 0, 0, 255);
    SDL_RenderClear(device);
    std::vector<Camera*>& cameras = CameraList();
    cameras.clear();
    for (Camera* camera : Camera::Registered()) {
        if (camera->isActiveAndEnabled()) {
            cameras.push_back(camera);
        }
    }
    // Sorts a copy, leaving the registry alone. Stability keeps registration order for equal
    // depths: 0, -1, 0 is drawn as second, first, third.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (Camera* camera : cameras) {
        RenderCamera(*camera, stats);
    }
    RenderOverlay(stats);
}

}  // namespace platform
