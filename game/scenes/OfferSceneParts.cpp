/*
 * Assembles the two tappable offers of a climb from sprites, labels, particles and animation
 * clips, and links them to the run. The two Add methods follow one plan: register the art and the
 * animated field, stack the face parts, append the use effects, add the button's component, attach
 * a switched-off animator and hide the object. Build calls both and stores the results in the
 * controller. Child order and names matter, because the effects are placed by child index and the
 * clips reach the glow ring by its path.
 */
#include "game/scenes/OfferSceneParts.hpp"

#include "game/art/AcornArt.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/OfferButtonArt.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/climbing/CogGen.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/progression/ReviveButton.hpp"
#include "game/progression/headStartButton.hpp"
#include "game/scenes/SceneKit.hpp"
#include "platform/anim/AnimatedProperties.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextLabel.hpp"

#include <memory>
#include <string>

using Art::OfferButtonArt;
using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::Color;
using platform::GameObject;

namespace {

// Sorting orders on the "Game" layer: above the gears, the character and the hazards.
constexpr int kOrderFlight = 50;
constexpr int kOrderWind = 52;
constexpr int kOrderGlow = 61;
constexpr int kOrderFace = 62;
constexpr int kOrderIcon = 63;
constexpr int kOrderLabel = 64;
constexpr int kOrderBurst = 66;

// The round button's centre and the plate's, in face units (the face picture is centred on its object).
constexpr float kPixels = 100.0f;
// Picture rows count down from the top while local y points up, so the row is taken from the half
// height. In a picture 300 pixels high, a centre at row 100 gives (150 - 100) / 100 = 0.5 units
// above the middle.
constexpr float kButtonY = (OfferButtonArt::kFaceHeight * 0.5f - OfferButtonArt::kButtonCenterY) / kPixels;
constexpr float kPlateY = (OfferButtonArt::kFaceHeight * 0.5f - OfferButtonArt::kPlateCenterY) / kPixels;
constexpr int kLabelSize = 40;
// The head-start face is drawn smaller; its labels keep a readable size.
constexpr int kSmallFaceLabelSize = 52;
// The head-start button is smaller: its tap square is about the size of its round button.
constexpr float kHeadStartScale = 0.62f;
// The view the flight's background covers (world units).
constexpr float kViewWidth = 7.2f;
constexpr float kViewHeight = 12.8f;

// The picture is looked up by name at once, so the art must be registered before this runs; both
// offers therefore call Register first.
platform::SpriteRenderer* AddSprite(GameObject& object, std::string_view sprite, int order) {
    auto* renderer = object.AddComponent<platform::SpriteRenderer>();
    renderer->sprite = Art::SpriteLibrary::Get(sprite);
    renderer->SetSortingLayerName("Game");
    renderer->sortingOrder = order;
    return renderer;
}

platform::TextLabel* AddLabel(GameObject& face, std::string name, float x, int size) {
    GameObject* object = SceneKit::Child(face, std::move(name), {x, kPlateY, -0.01f});
    return SceneKit::AddWorldLabel(*object, "", size, Color::white(), kOrderLabel);
}

// The price label with its acorn to the left.
platform::TextLabel* AddPriceLabel(GameObject& face, int size) {
    platform::TextLabel* label = AddLabel(face, "Price", 0.16f, size);
    GameObject* acorn = SceneKit::Child(*label->gameObject(), "Acorn", {-0.62f, 0.0f, 0.0f});
    AddSprite(*acorn, Art::AcornArt::kIcon, kOrderLabel);
    acorn->transform()->localScale = {0.34f, 0.34f, 1.0f};
    return label;
}

// The ring behind the button that the offer tints (its material's colour) and the animations swell.
void AddEffect(GameObject& face) {
    // The name is part of the path Face/Effect that FadeIn animates; renaming the object or moving
    // it out of the face would leave those tracks without a target.
    GameObject* object = SceneKit::Child(face, "Effect", {0.0f, kButtonY, 0.01f});
    platform::SpriteRenderer* glow = AddSprite(*object, OfferButtonArt::kGlow, kOrderGlow);
    glow->SetMaterial(platform::Material::Create("Sprites/Additive"));
}

platform::ParticleSystem* AddSparks(GameObject& object, std::string_view sprite, Color color, int order) {
    auto* particles = object.AddComponent<platform::ParticleSystem>();
    auto material = platform::Material::Create("Sprites/Additive");
    material->SetMainTexture(Art::SpriteLibrary::Get(sprite)->texture());
    particles->SetMaterial(material);
    particles->SetSortingLayerName("Game");
    particles->sortingOrder = order;
    particles->main.simulationSpace = platform::ParticleSystemSimulationSpace::World;
    particles->main.startColor = color;
    particles->main.startRotation = {0.0f, 360.0f};
    particles->shape.shapeType = platform::ParticleSystemShapeType::Circle;
    particles->overLifetime.enabled = true;
    particles->overLifetime.endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    particles->overLifetime.endSize = 0.3f;
    return particles;
}

// A burst of sparks on use: one short cycle that plays when its object is switched on.
void AddUseSparks(GameObject& offer, std::string_view sprite, Color color) {
    GameObject* object = SceneKit::Child(offer, "Sparks", {0.0f, 0.0f, -0.2f});
    platform::ParticleSystem* sparks = AddSparks(*object, sprite, color, kOrderBurst);
    sparks->main.loop = false;
    sparks->main.duration = 0.15f;
    sparks->main.startLifetime = {0.45f, 0.8f};
    sparks->main.startSpeed = {3.0f, 6.5f};
    sparks->main.startSize = {0.18f, 0.4f};
    // At 260 a second over a 0.15 second cycle, one burst gives about 39 sparks, and the last is
    // gone by 0.15 + 0.8 = 0.95 seconds.
    sparks->emission.rateOverTime = 260.0f;
    sparks->shape.radius = 0.4f;
    object->SetActive(false);
}

// A ring of light that swells out and fades when its object is switched on.
void AddUseRing(GameObject& offer, Color color) {
    GameObject* object = SceneKit::Child(offer, "Ring", {0.0f, 0.0f, -0.1f});
    platform::SpriteRenderer* ring = AddSprite(*object, OfferButtonArt::kGlow, kOrderBurst);
    ring->color = color;
    ring->SetMaterial(platform::Material::Create("Sprites/Additive"));
    constexpr float kLength = 0.5f;
    auto clip = std::make_shared<AnimationClip>("ring", kLength);
    const AnimationCurve scale{{0.0f, 0.8f}, {kLength, 2.6f}};
    clip->AddTrack("", AnimatedProperty::LocalScaleX, scale);
    clip->AddTrack("", AnimatedProperty::LocalScaleY, scale);
    // Only alpha is animated, from the given colour's own value (0.9 for both offers) to zero, so
    // the red, green and blue set above last through the fade.
    clip->AddTrack("", AnimatedProperty::ColorA, AnimationCurve{{0.0f, color.a}, {kLength, 0.0f}});
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->AddState("ring", std::move(clip));
    object->AddComponent<platform::Animator>()->controller = std::move(controller);
    object->SetActive(false);
}

// The fade of the colours through alphaButton, the stopFade after it and, for the hide, the end event.
template <class Offer>
std::shared_ptr<AnimationClip> FadeIn(float length, float pulseTo) {
    // The length has to reach past 0.30 seconds, where the end of the pop and the stopFade event
    // (0.25 + 0.05) fall.
    auto clip = std::make_shared<AnimationClip>("headStart", length);
    clip->AddFieldTrack<Offer>("", "alphaButton",
                               AnimationCurve{{0.0f, 0.0f}, {OfferSceneParts::kFadeInSeconds, 1.0f}});
    // After the curve has settled, so the last frame of the fade is copied too.
    clip->AddEvent(OfferSceneParts::kFadeInSeconds + 0.05f, "stopFade");
    // Overshoots to 1.12 and rests at exactly 1, the scale from which the grow curve in Hide
    // starts, so the change of clip shows no jump.
    const AnimationCurve pop{{0.0f, 0.6f}, {0.18f, 1.12f}, {0.3f, 1.0f}};
    clip->AddTrack("", AnimatedProperty::LocalScaleX, pop);
    clip->AddTrack("", AnimatedProperty::LocalScaleY, pop);
    // The ring closes in on the button while the offer waits.
    const AnimationCurve ring{{0.0f, 1.2f}, {length, pulseTo}};
    clip->AddTrack("Face/Effect", AnimatedProperty::LocalScaleX, ring);
    clip->AddTrack("Face/Effect", AnimatedProperty::LocalScaleY, ring);
    return clip;
}

template <class Offer>
std::shared_ptr<AnimationClip> Hide() {
    // The extra 0.05 seconds lets the last alpha value, zero, be applied before the two events
    // fire at 0.40.
    constexpr float kLength = OfferSceneParts::kHideSeconds + 0.05f;
    auto clip = std::make_shared<AnimationClip>("headStart1", kLength);
    clip->AddFieldTrack<Offer>("", "alphaButton",
                               AnimationCurve{{0.0f, 1.0f}, {OfferSceneParts::kHideSeconds, 0.0f}});
    const AnimationCurve grow{{0.0f, 1.0f}, {OfferSceneParts::kHideSeconds, 1.3f}};
    clip->AddTrack("", AnimatedProperty::LocalScaleX, grow);
    clip->AddTrack("", AnimatedProperty::LocalScaleY, grow);
    clip->AddEvent(kLength, "stopFade");
    clip->AddEvent(kLength, "DestroyHeadStart");
    return clip;
}

// Offer must be the component type that the show clip was made for, since the hide clip drives the
// same field. No transition joins the two states, so the hide runs only when it is played by name.
template <class Offer>
void AddAnimator(GameObject& offer, std::shared_ptr<AnimationClip> show) {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->AddState("headStart", std::move(show));
    controller->AddState("headStart1", Hide<Offer>());
    auto* animator = offer.AddComponent<platform::Animator>();
    animator->controller = std::move(controller);
    // Begin switches it on.
    animator->SetEnabled(false);
}

}  // namespace

ReviveButton& OfferSceneParts::AddReviveOffer(platform::Scene& scene) {
    SceneKit::RegisterShared();
    OfferButtonArt::Register();
    // Ties the member to the name that the field tracks in FadeIn and Hide use, so it comes before
    // the clips are made.
    platform::AnimatedProperties::Register<ReviveButton>("alphaButton", &ReviveButton::alphaButton);

    GameObject* offer = scene.CreateGameObject("ReviveButton");
    // The button sits kButtonY away from the offer's origin, so the origin is shifted back by that
    // much to bring the button itself to kReviveY.
    offer->transform()->localPosition = {0.0f, kReviveY - kButtonY, 0.0f};
    GameObject* face = SceneKit::Child(*offer, "Face");
    AddSprite(*face, OfferButtonArt::kReviveFace, kOrderFace);
    GameObject* icon = SceneKit::Child(*face, "Icon", {0.0f, kButtonY, -0.01f});
    AddSprite(*icon, OfferButtonArt::kReviveIcon, kOrderIcon);
    AddLabel(*face, "Count", 0.0f, kLabelSize);
    AddPriceLabel(*face, kLabelSize);
    AddEffect(*face);
    // An empty marker that draws nothing: it gives the component the round button's centre as a
    // transform that follows the face.
    GameObject* centre = SceneKit::Child(*face, "Centre", {0.0f, kButtonY, 0.0f});

    AddUseRing(*offer, Color(1.0f, 0.55f, 0.45f, 0.9f));
    AddUseSparks(*offer, "fx_star", Color(1.0f, 0.85f, 0.5f, 1.0f));
    // The helpers put the effects at the offer's origin; here they move to the button. The indices
    // count creation order (0 face, 1 ring, 2 sparks), so a child added in between would shift
    // them.
    offer->transform()->GetChild(1)->localPosition = {0.0f, kButtonY, -0.1f};
    offer->transform()->GetChild(2)->localPosition = {0.0f, kButtonY, -0.2f};

    auto* revive = offer->AddComponent<ReviveButton>();
    revive->button = centre->transform();
    AddAnimator<ReviveButton>(*offer, FadeIn<ReviveButton>(ReviveButton::kShowSeconds, 0.72f));
    offer->SetActive(false);
    return *revive;
}

headStartButton& OfferSceneParts::AddHeadStartOffer(platform::Scene& scene) {
    SceneKit::RegisterShared();
    OfferButtonArt::Register();
    platform::AnimatedProperties::Register<headStartButton>("alphaButton", &headStartButton::alphaButton);

    GameObject* offer = scene.CreateGameObject("HeadStartButton");
    // Only the face is scaled, so the button's distance from the origin shrinks as well and is
    // multiplied by 0.62 before it is subtracted.
    offer->transform()->localPosition = {0.0f, kHeadStartY - kButtonY * kHeadStartScale, 0.0f};
    GameObject* face = SceneKit::Child(*offer, "Face");
    // The scale sits on the face and not on the offer, because the clips write the offer's own
    // scale and would overwrite it, and because the wind and the background are sized in world
    // units.
    face->transform()->localScale = {kHeadStartScale, kHeadStartScale, 1.0f};
    AddSprite(*face, OfferButtonArt::kHeadStartFace, kOrderFace);
    AddLabel(*face, "Count", 0.0f, kSmallFaceLabelSize);
    AddPriceLabel(*face, kSmallFaceLabelSize);
    AddEffect(*face);
    GameObject* centre = SceneKit::Child(*face, "Centre", {0.0f, kButtonY, 0.0f});

    // The wind of the flight: streaks rushing down past the character from above the view.
    GameObject* windObject = SceneKit::Child(*offer, "Wind", {0.0f, kViewHeight * 0.5f + 0.5f, 0.0f});
    windObject->transform()->localRotation = platform::Quaternion::Euler(0.0f, 0.0f, 180.0f);
    platform::ParticleSystem* wind = AddSparks(*windObject, "wind_streak", Color::white(), kOrderWind);
    // The wind neither starts by itself nor emits, as its rate is zero too: it needs both a start
    // and a higher rate to show.
    wind->main.playOnAwake = false;
    wind->main.duration = 1.0f;
    wind->main.startLifetime = {0.9f, 1.3f};
    // Speed times lifetime gives a streak a path between 11 x 0.9 = 9.9 and 16 x 1.3 = 20.8 units,
    // in a view 12.8 high.
    wind->main.startSpeed = {11.0f, 16.0f};
    wind->main.startSize = {0.5f, 1.1f};
    wind->main.startRotation = 90.0f;
    wind->emission.rateOverTime = 0.0f;
    wind->shape.shapeType = platform::ParticleSystemShapeType::Cone;
    wind->shape.angle = 3.0f;
    wind->shape.radius = kViewWidth * 0.5f;
    // Undoes the shrink to 0.3 from AddSparks, so the streaks keep their size and only fade.
    wind->overLifetime.endSize = 1.0f;

    // The flight's background, over the whole view; shown and tinted with the climb's speed.
    GameObject* flight = SceneKit::Child(*offer, "FlightBackground", {0.0f, 0.0f, 0.5f});
    platform::SpriteRenderer* streaks = AddSprite(*flight, OfferButtonArt::kStreaks, kOrderFlight);
    streaks->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    streaks->SetEnabled(false);
    // One factor for both axes keeps the picture's proportions and fits the width: a picture 360
    // pixels wide is 3.6 units, which gives 7.2 / 3.6 = 2.
    const float cover = kViewWidth / (static_cast<float>(OfferButtonArt::kStreaksWidth) / kPixels);
    flight->transform()->localScale = {cover, cover, 1.0f};

    AddUseRing(*offer, Color(0.55f, 0.85f, 1.0f, 0.9f));
    AddUseSparks(*offer, "fx_spark", Color(0.6f, 0.9f, 1.0f, 1.0f));
    // The children here are 0 face, 1 wind, 2 background, 3 ring, 4 sparks. The effects hang from
    // the unscaled offer, so the button's height needs the face's scale.
    offer->transform()->GetChild(3)->localPosition = {0.0f, kButtonY * kHeadStartScale, -0.1f};
    offer->transform()->GetChild(4)->localPosition = {0.0f, kButtonY * kHeadStartScale, -0.2f};

    auto* headStart = offer->AddComponent<headStartButton>();
    headStart->button = centre->transform();
    // It waits as long as the player does; the ring breathes instead of closing in.
    auto show = FadeIn<headStartButton>(1.2f, 1.0f);
    AddAnimator<headStartButton>(*offer, std::move(show));
    offer->SetActive(false);
    return *headStart;
}

// The controller's cogGen, mainCamera and lava must be set before this call: they are read once,
// and a later change of those fields does not reach the head start.
void OfferSceneParts::Build(platform::Scene& scene, EnvironmentController& controller) {
    controller.reviveButton = &AddReviveOffer(scene);
    headStartButton& headStart = AddHeadStartOffer(scene);
    headStart.cogGen = controller.cogGen;
    headStart.mainCamera = controller.mainCamera;
    // The kill floor is the object that carries the lava, its parent. With no lava, or a lava
    // without a parent, killFloor keeps its default.
    if (controller.lava && controller.lava->transform()->parent() != nullptr) {
        headStart.killFloor = controller.lava->transform()->parent()->gameObject();
    }
    controller.headButton = &headStart;
    if (controller.cogGen) {
        controller.cogGen->HeadStartBtn = &headStart;
    }
}
