/*
 * Keeps a list of backdrop layers in step with the stage and the graphics setting. Start acts only
 * when graphics are off: it hides layers without a low-quality form and repaints the tiles of the
 * rest. InvalidateStage runs later, on stage changes, and passes the news down the list. Both skip
 * empty entries.
 */
#include "game/hazards/BackgroundLevel.hpp"

#include "game/hazards/background.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/SpriteRenderer.hpp"

void BackgroundLevel::InvalidateStage() {
    const bool graphicsOn = background::GraphicsOn();
    for (const platform::Ref<background>& layer : layers) {
        if (!layer) {
            continue;
        }
        // Waking comes before the layer's own InvalidateStage, so a transition layer is already
        // active when it handles the change.
        if (layer->hasTransition && !layer->gameObject()->activeSelf() && graphicsOn) {
            layer->gameObject()->SetActive(true);
        }
        layer->InvalidateStage();
    }
}

void BackgroundLevel::Start() {
    if (background::GraphicsOn()) {
        return;
    }
    for (const platform::Ref<background>& layer : layers) {
        if (!layer) {
            continue;
        }
        if (!layer->lowQualitySetting) {
            layer->gameObject()->SetActive(false);
            continue;
        }
        // Runs before the front sprite is read below, so the tiles take their picture from the set
        // this call leaves behind.
        layer->UseLowQualitySets();
        platform::Transform* own = layer->transform();
        const auto& first = layer->tilesSpritesUnderground;
        for (int i = 0; i < own->childCount(); ++i) {
            if (auto* renderer = own->GetChild(i)->gameObject()->GetComponent<platform::SpriteRenderer>()) {
                renderer->sprite = first.empty() ? nullptr : first.front();
                renderer->color = platform::Color::white();
            }
        }
        // Comes after the tile loop, which would otherwise paint over the start sprite.
        if (layers.front() && layers.front()->transform()->childCount() > 2) {
            if (auto* renderer = layers.front()
                                     ->transform()
                                     ->GetChild(2)
                                     ->gameObject()
                                     ->GetComponent<platform::SpriteRenderer>()) {
                renderer->sprite = startSprite;
            }
        }
        layer->slowMotionColor = false;
    }
}
