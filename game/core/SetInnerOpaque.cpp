/*
 * Cuts the borders off the sprite of the image on this object and draws what is left as a sprite
 * of its own. Awake starts the work at once unless waitForCall leaves it to an explicit LateStart,
 * which branches on isIcon. The icon path swaps the image's sprite for the cut one. The panel path
 * keeps the bordered sprite on the own image and hands the cut one to a child named "Inner", which
 * it finds again on later calls.
 */
#include "game/core/SetInnerOpaque.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/Texture.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"

// With xMin 10, width 100, left border 20 and right border 30, x is 30 and the width is 110 - 30 -
// 30 = 50.
platform::Rect SetInnerOpaque::InnerRect(const platform::Sprite& sprite) {
    const platform::Rect& r = sprite.rect();
    const platform::Vector4 border = sprite.border();  // left, bottom, right, top
    const float x = r.xMin() + border.x;
    const float y = r.yMin() + border.y;
    return {x, y, r.xMax() - border.z - x, r.yMax() - border.w - y};
}

void SetInnerOpaque::Awake() {
    if (!waitForCall) {
        LateStart();
    }
}

void SetInnerOpaque::LateStart() {
    if (isIcon) {
        SetIcon();
    } else {
        SetPanel();
    }
}

// Fills image even when it returns null. The new sprite shares the source's texture and pixels per
// unit, so no pixels are copied and the scale stays the same.
std::shared_ptr<platform::Sprite> SetInnerOpaque::InnerSprite(platform::Image*& image) {
    image = GetComponent<platform::Image>();
    if (image == nullptr || !image->sprite) {
        platform::Log::Warning("SetInnerOpaque on {}: no picture to split", gameObject()->name());
        return nullptr;
    }
    const platform::Sprite& sprite = *image->sprite;
    return platform::Sprite::Create(sprite.texture(), InnerRect(sprite), {0.5f, 0.5f},
                                    sprite.pixelsPerUnit());
}

void SetInnerOpaque::SetIcon() {
    platform::Image* image = nullptr;
    if (std::shared_ptr<platform::Sprite> inner = InnerSprite(image)) {
        image->sprite = std::move(inner);
    }
}

void SetInnerOpaque::SetPanel() {
    platform::Image* own = nullptr;
    std::shared_ptr<platform::Sprite> inner = InnerSprite(own);
    if (!inner) {
        return;
    }
    // Size, position and layer are set only when the child is created; a later call renews just
    // its sprite, material and colour.
    platform::Transform* innerTransform = transform()->Find("Inner");
    if (innerTransform == nullptr) {
        platform::GameObject* object = gameObject()->scene()->CreateGameObject("Inner", transform());
        object->SetLayer(gameObject()->layer());
        auto* rect = object->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta({inner->rect().width, inner->rect().height});
        innerTransform = object->transform();
        innerTransform->localScale = {1.0f, 1.0f, 1.0f};
        innerTransform->localPosition = Offsets;
        innerTransform->localRotation = platform::Quaternion::identity();
    }
    auto* image = innerTransform->GetComponent<platform::Image>();
    if (image == nullptr) {
        image = innerTransform->gameObject()->AddComponent<platform::Image>();
    }
    // The range is given as fractions of the texture width: a rect from 256 to 512 in a 1024 wide
    // texture gives 0.25 and 0.5. It must be written before the colour is copied to the centre
    // below, so that both images carry it.
    if (specialMaterial) {
        const platform::Rect& r = own->sprite->rect();
        const auto width = static_cast<float>(own->sprite->texture()->width());
        own->color = {r.xMin() / width, r.xMax() / width, 0.0f, 0.0f};
    }
    image->sprite = std::move(inner);
    image->material = opaqueMaterial;
    image->color = own->color;
    // Drawn first, under the border; the border no longer draws a centre of its own.
    innerTransform->SetAsFirstSibling();
    own->fillCenter = false;
}
