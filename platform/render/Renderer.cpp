/*
 * Keeps the list of live renderers and the state they share: sorting layer, material and last
 * drawn frame. Constructing a renderer enters it in the list and destroying it takes it out, so
 * the raw pointers there stay usable. Materials are copied lazily, on the first request for an own
 * one.
 */
#include "platform/render/Renderer.hpp"

#include <algorithm>

#include "platform/engine/Log.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/FrameRenderer.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/SortingLayers.hpp"

namespace platform {
namespace {

// Never destroyed: scenes held by statics may destroy their renderers at exit, after this would be.
std::vector<Renderer*>& Renderers() {
    static auto* renderers = new std::vector<Renderer*>();
    return *renderers;
}

}  // namespace

Renderer::Renderer() {
    Renderers().push_back(this);
}

Renderer::~Renderer() {
    auto& renderers = Renderers();
    // std::remove keeps the remaining pointers in order, so the list stays in creation order.
    renderers.erase(std::remove(renderers.begin(), renderers.end(), this), renderers.end());
}

std::string Renderer::sortingLayerName() const {
    return SortingLayers::IDToName(sortingLayerID);
}

void Renderer::SetSortingLayerName(std::string_view name) {
    const int id = SortingLayers::NameToID(name);
    if (id < 0) {
        Log::Warning("Renderer: no sorting layer \"{}\"; using \"Default\"", name);
        sortingLayerID = 0;
        return;
    }
    sortingLayerID = id;
}

const std::shared_ptr<Material>& Renderer::material() {
    // ownMaterial_ matches only while sharedMaterial still holds this renderer's own material.
    // Assigning another one to sharedMaterial breaks the match, and the next call copies again; a
    // null one is replaced by a copy of the default.
    if (!sharedMaterial || sharedMaterial.get() != ownMaterial_) {
        sharedMaterial = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : *Material::Default());
        ownMaterial_ = sharedMaterial.get();
    }
    return sharedMaterial;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    sharedMaterial = std::move(material);
    // Marking it as own stops material() from copying it; a null argument leaves both empty, so
    // drawing falls back to the default.
    ownMaterial_ = sharedMaterial.get();
}

const Material& Renderer::drawMaterial() const {
    return sharedMaterial ? *sharedMaterial : *Material::Default();
}

Bounds Renderer::bounds() const {
    return Bounds(transform()->position(), Vector3::zero());
}

bool Renderer::isVisible() const {
    // lastDrawnFrame_ starts at -1, so a renderer that was never drawn fails the first test
    // whatever the frame number is.
    return lastDrawnFrame_ >= 0 && lastDrawnFrame_ == FrameRenderer::frameNumber();
}

Vector3 Renderer::SortingPosition() const {
    return bounds().center;
}

const std::vector<Renderer*>& Renderer::Registered() {
    return Renderers();
}

}  // namespace platform
