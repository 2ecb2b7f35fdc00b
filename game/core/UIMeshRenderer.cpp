/*
 * Copies the pixels of each sprite's rect into a new texture and sets it on the image's material
 * under the name at the same index. The copy is needed because a sprite may cover only part of its
 * texture, while the material slot takes a whole one.
 */
#include "game/core/UIMeshRenderer.hpp"

#include <cmath>
#include <stdexcept>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/Texture2D.hpp"
#include "platform/ui/Image.hpp"

std::shared_ptr<platform::Texture2D> UIMeshRenderer::textureFromSprite(const platform::Sprite* sprite) {
    if (sprite == nullptr) {
        throw std::logic_error("UIMeshRenderer: no sprite to copy");
    }
    // Only a Texture2D offers GetPixel32, so any other texture kind, or none, ends in the
    // exception below.
    const auto* source = dynamic_cast<const platform::Texture2D*>(sprite->texture().get());
    if (source == nullptr) {
        throw std::logic_error("UIMeshRenderer: the sprite's texture keeps no pixels to copy");
    }
    const platform::Rect& rect = sprite->rect();
    // Rect edges are floats; rounding instead of truncating keeps 63.9999 from becoming 63.
    const int x0 = static_cast<int>(std::lround(rect.xMin()));
    const int y0 = static_cast<int>(std::lround(rect.yMin()));
    const int width = static_cast<int>(std::lround(rect.width));
    const int height = static_cast<int>(std::lround(rect.height));
    auto copy = platform::Texture2D::Create(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            copy->SetPixel32(x, y, source->GetPixel32(x0 + x, y0 + y));
        }
    }
    return copy;
}

void UIMeshRenderer::Start() {
    // Checked before the image is looked up, so mismatched lists throw even on an object without a
    // material.
    if (ShaderInputs.size() != sprites.size()) {
        throw std::logic_error("UIMeshRenderer on " + gameObject()->name() + ": one sprite per texture name");
    }
    auto* image = GetComponent<platform::Image>();
    if (image == nullptr || !image->material) {
        platform::Log::Warning("UIMeshRenderer on {}: no image material to feed", gameObject()->name());
        return;
    }
    // A null sprite throws from here, with the slots before it already set.
    for (std::size_t i = 0; i < ShaderInputs.size(); ++i) {
        image->material->SetTexture(ShaderInputs[i], textureFromSprite(sprites[i].get()));
    }
}
