/*
 * Makes the small objects that scenes are assembled from: world sprites, particles and labels, UI
 * rectangles, images and texts, and two larger pieces, a scrolling list and a pulley. The UI
 * makers build on one another: AddRect creates and places an object, AddImage or AddText puts a
 * graphic on it, and AddPicture and AddLabel join the two steps. RegisterShared has to run before
 * the makers, because they name sorting layers and fetch pictures that it sets up. The only state
 * kept here is in the function statics of RegisterShared.
 */
#include "game/scenes/SceneKit.hpp"

#include "platform/render/ParticleSystem.hpp"
#include "platform/render/TextLabel.hpp"

#include "game/art/ArtCatalog.hpp"
#include "game/art/MenuPropsArt.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/core/startLine.hpp"
#include "platform/anim/AnimatedProperties.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/SortingLayers.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"

void SceneKit::RegisterShared() {
    // Listed from back to front. The makers below pass layer names as plain strings, so renaming
    // "Game" here means changing it in each of them too.
    platform::SortingLayers::SetOrder({"Default", "Background", "Walls", "Game", "Freeze", "UI", "Doors"});

    // Fields the clips fade: any UI graphic's alpha, and the start line's label colour.
    platform::AnimatedProperties::Register<platform::Graphic>(
        "alpha", [](platform::Graphic& graphic, float value) { graphic.color.a = value; });
    platform::AnimatedProperties::Register<platform::MeshRenderer>(
        "_Blend", [](platform::MeshRenderer& quad, float value) {
            // The id is looked up on the first fade and kept, so later frames skip the lookup by
            // name.
            static const int blend = platform::Material::PropertyToID("_Blend");
            quad.material()->SetFloat(blend, value);
        });
    platform::AnimatedProperties::Register<startLine>(
        "alpha2.a", [](startLine& line, float value) { line.alpha2.a = value; });

    // Once per process: registering a painter again would drop its painted sprite and paint it anew.
    static const bool artRegistered = [] {
        // Runs inside the initialiser of a function static, so a second call of RegisterShared
        // repeats the layer order and the property setters above but skips the painters.
        Art::ArtCatalog::RegisterAll();
        Art::MenuPropsArt::Register();
        return true;
    }();
    (void)artRegistered;
}

platform::GameObject* SceneKit::Child(platform::GameObject& parent, std::string name,
                                      platform::Vector3 local) {
    // The child is created in the parent's own scene, so callers need no scene at hand.
    platform::GameObject* child = parent.scene()->CreateGameObject(std::move(name), parent.transform());
    // Set after parenting, so the offset is measured from the parent and not from the world
    // origin.
    child->transform()->localPosition = local;
    return child;
}

platform::SpriteRenderer* SceneKit::AddGameSprite(platform::GameObject& object, std::string_view sprite,
                                                  int order) {
    auto* renderer = object.AddComponent<platform::SpriteRenderer>();
    renderer->sprite = Art::SpriteLibrary::Get(sprite);
    renderer->SetSortingLayerName("Game");
    renderer->sortingOrder = order;
    return renderer;
}

platform::ParticleSystem* SceneKit::AddGameParticles(platform::GameObject& object, std::string_view sprite,
                                                     int order, bool additive) {
    auto* particles = object.AddComponent<platform::ParticleSystem>();
    // The shader decides the blending: additive brightens what lies behind, which suits sparks and
    // glows, while the default one covers it by alpha.
    auto material = platform::Material::Create(additive ? "Sprites/Additive" : "Sprites/Default");
    // Particles are drawn from a material and not from a sprite, so only the picture's texture is
    // passed on. The name must be one the library can supply, since its result is used at once.
    material->SetMainTexture(Art::SpriteLibrary::Get(sprite)->texture());
    particles->SetMaterial(material);
    particles->SetSortingLayerName("Game");
    particles->sortingOrder = order;
    // Particles already emitted stay where they are when the object moves, so a moving emitter
    // leaves a trail.
    particles->main.simulationSpace = platform::ParticleSystemSimulationSpace::World;
    particles->shape.shapeType = platform::ParticleSystemShapeType::Circle;
    particles->overLifetime.enabled = true;
    // Only the alpha falls to zero; the end colour stays white, so the fade adds no tint of its
    // own.
    particles->overLifetime.endColor = platform::Color(1.0f, 1.0f, 1.0f, 0.0f);
    return particles;
}

platform::TextLabel* SceneKit::AddWorldLabel(platform::GameObject& object, std::string text, int fontSize,
                                             platform::Color color, int sortingOrder) {
    auto* label = object.AddComponent<platform::TextLabel>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->fontStyle = platform::FontStyle::Bold;
    label->color = color;
    label->SetSortingLayerName("Game");
    label->sortingOrder = sortingOrder;
    return label;
}

platform::SpriteRenderer* SceneKit::AddSprite(platform::Scene& scene, std::string name,
                                              std::string_view sprite, platform::Vector3 position,
                                              std::string_view sortingLayer, int order,
                                              platform::Transform* parent) {
    platform::GameObject* object = scene.CreateGameObject(std::move(name), parent);
    // With a parent this is an offset from it; with the default null parent the object stands at
    // the scene's root and the same numbers are world coordinates.
    object->transform()->localPosition = position;
    auto* renderer = object->AddComponent<platform::SpriteRenderer>();
    renderer->sprite = Art::SpriteLibrary::Get(sprite);
    renderer->SetSortingLayerName(sortingLayer);
    renderer->sortingOrder = order;
    return renderer;
}

platform::RectTransform* SceneKit::AddRect(platform::Scene& scene, std::string name,
                                           platform::Transform* parent, platform::Vector2 anchorMin,
                                           platform::Vector2 anchorMax, platform::Vector2 position,
                                           platform::Vector2 size) {
    platform::GameObject* object = scene.CreateGameObject(std::move(name), parent);
    // The layer is set on this object alone, so whatever is created under it by other means has to
    // be given the UI layer itself.
    object->SetLayer(kLayerUI);
    auto* rect = object->AddComponent<platform::RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    // The size is relative to the span of the anchors. With both anchors on one point it is the
    // real size; with anchors from 0 to 1, a size of 0 matches the parent and -20 would make the
    // rectangle 20 units smaller.
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

platform::RectTransform* SceneKit::AddStretch(platform::Scene& scene, std::string name,
                                              platform::Transform* parent) {
    // Anchors on opposite corners with zero size and offset keep the rectangle equal to its
    // parent, also when the parent is resized later.
    return AddRect(scene, std::move(name), parent, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
}

platform::Image* SceneKit::AddImage(platform::GameObject& object, std::string_view sprite,
                                    platform::Color color) {
    auto* image = object.AddComponent<platform::Image>();
    // An empty name skips the library, so no picture is asked for; AddScrollingList relies on this
    // for its invisible image.
    if (!sprite.empty()) {
        image->sprite = Art::SpriteLibrary::Get(sprite);
    }
    image->color = color;
    return image;
}

platform::Text* SceneKit::AddText(platform::GameObject& object, std::string text, int fontSize,
                                  platform::Color color) {
    auto* label = object.AddComponent<platform::Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->fontStyle = platform::FontStyle::Bold;
    label->alignment = platform::TextAnchor::MiddleCenter;
    // Text longer than its rectangle runs past the edges instead of wrapping or being cut, so a
    // longer translation stays readable but may overlap its neighbours.
    label->horizontalOverflow = platform::Text::HorizontalWrapMode::Overflow;
    label->verticalOverflow = platform::Text::VerticalWrapMode::Overflow;
    label->color = color;
    // Lets a tap on the words reach the button or panel behind them.
    label->raycastTarget = false;
    return label;
}

platform::Text* SceneKit::AddLabel(platform::Scene& scene, std::string name, platform::Transform* parent,
                                   platform::Vector2 position, platform::Vector2 size, std::string text,
                                   int fontSize, platform::Color color, platform::TextAnchor alignment) {
    // Both anchors sit on the parent's centre, so position counts from there and size is the real
    // size.
    platform::RectTransform* rect =
        AddRect(scene, std::move(name), parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    platform::Text* label = AddText(*rect->gameObject(), std::move(text), fontSize, color);
    // Has to follow AddText, which sets the alignment to the middle centre.
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}

platform::Image* SceneKit::AddPicture(platform::Scene& scene, std::string name, platform::Transform* parent,
                                      platform::Vector2 position, platform::Vector2 size,
                                      std::string_view sprite, platform::Color color) {
    platform::RectTransform* rect =
        AddRect(scene, std::move(name), parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    platform::Image* image = AddImage(*rect->gameObject(), sprite, color);
    // AddImage leaves the flag at its default, so an image that should take taps is made with
    // AddRect and AddImage instead.
    image->raycastTarget = false;
    return image;
}

std::string SceneKit::Localised(std::string_view key, std::string_view fallback) {
    // Has is asked first, so a missing key gives the caller's fallback and Get is not called for
    // it.
    return platform::Localisation::Has(key) ? platform::Localisation::Get(key) : std::string(fallback);
}

platform::RectTransform* SceneKit::AddScrollingList(platform::Scene& scene, platform::Transform* parent,
                                                    float contentWidth, float contentHeight, float topInset) {
    platform::RectTransform* viewport = AddStretch(scene, "Viewport", parent);
    viewport->SetOffsetMin({8.0f, 8.0f});
    // Offsets at the maximum corner are negative to move inwards. With a topInset of 40 the top
    // edge lies 48 units below the parent's, while the other three sides stay 8 units in.
    viewport->SetOffsetMax({-8.0f, -8.0f - topInset});
    viewport->gameObject()->AddComponent<platform::RectMask2D>();
    // A fully transparent image gives the viewport a graphic of its own, so a drag that starts in
    // a gap between rows has something to hit. AddPicture would not do, as it turns hits off.
    AddImage(*viewport->gameObject(), "", platform::Color(0.0f, 0.0f, 0.0f, 0.0f));
    platform::RectTransform* content = AddRect(scene, "Rows", viewport->transform(), {0.5f, 1.0f},
                                               {0.5f, 1.0f}, {0.0f, 0.0f}, {contentWidth, contentHeight});
    // Moves the pivot from the centre to the top edge, which is also where the anchors are. For a
    // content height of 600, a centred pivot would leave 300 units above the viewport's top; with
    // this one the first row starts at the top edge. The height is the caller's and is not worked
    // out from the rows.
    content->SetPivot({0.5f, 1.0f});
    auto* scroll = viewport->gameObject()->AddComponent<platform::ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->horizontal = false;
    // The list can be pulled a little past either end and springs back.
    scroll->movementType = platform::ScrollRect::MovementType::Elastic;
    return content;
}

void SceneKit::AddPulley(platform::Scene& scene, platform::Transform* parent, float width, float y,
                         float ropeRepeats, platform::Ref<platform::Image>& cog1,
                         platform::Ref<platform::Image>& cog2, platform::Ref<platform::RawImage>& rope) {
    // The rope is made before the cogs so that they are drawn over its ends. For a width of 600 it
    // is 540 long and ends at x 270, while the right cog is centred at 274 and covers 232 to 316,
    // so the cut end is hidden.
    platform::RectTransform* ropeRect =
        AddRect(scene, "Rope", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, y}, {width - 60.0f, 26.0f});
    auto* ropeImage = ropeRect->gameObject()->AddComponent<platform::RawImage>();
    ropeImage->texture = Art::SpriteLibrary::Get("pause_rope")->texture();
    // A width above 1 asks for more than one copy of the texture, so the rope's pattern repeats
    // along its length. Shifting the rectangle's x makes the rope appear to run.
    ropeImage->uvRect = {0.0f, 0.0f, ropeRepeats, 1.0f};
    ropeImage->raycastTarget = false;
    rope = ropeImage;
    const float x = width * 0.5f - 26.0f;
    cog1 = AddPicture(scene, "Cog1", parent, {-x, y}, {84.0f, 84.0f}, "brass_gear");
    cog2 = AddPicture(scene, "Cog2", parent, {x, y}, {84.0f, 84.0f}, "brass_gear");
}
