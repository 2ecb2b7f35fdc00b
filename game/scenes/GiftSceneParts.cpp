/*
 * Builds the gift machine of the home menu: a claw that lowers a gift, a platform that catches it,
 * the button that opens it all and the badge with the count. The work is sequenced by clip events:
 * the menu's GiftsIn state slides the machine in and calls for the claw, the claw's clip times the
 * platform and the drop, and the gift's own clips shake it, burst it and end it. Build loads the
 * texts and registers the gift's animated field first, makes the parts, and hands them to the
 * GiftsManager at the end. AddMenuStates supplies the slides, which reach their targets by object
 * path.
 */
#include "game/scenes/GiftSceneParts.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/art/ArtPalette.hpp"
#include "game/art/GiftArt.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "game/menus/specialBackground.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/scenes/DialogSceneParts.hpp"
#include "game/scenes/MenuSceneParts.hpp"
#include "game/scenes/SceneKit.hpp"
#include "game/store/GiftController.hpp"
#include "game/store/GiftTexts.hpp"
#include "game/store/GiftsManager.hpp"
#include "game/store/clawController.hpp"
#include "game/store/giftImage.hpp"
#include "platform/anim/AnimatedProperties.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace {

using Art::ArtPalette;
using Art::GiftArt;
using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::AnimatorController;
using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

// Paths below the menu object, for the home animations.
constexpr const char* kMachine = "HomePanel/GiftSlot/GiftMachine";
// The slot stays in place and the child inside it moves, so 0 is the resting position in these
// tracks whatever the slot's own place on the screen.
constexpr const char* kMissions = "HomePanel/MissionsSlot/Missions";
constexpr const char* kButtons = "HomePanel/ButtonsSlot/Buttons";
// Where the missions wait while the machine is in. GiftsIn ends here and GiftsOut starts here, so
// one constant keeps the two clips joined.
constexpr float kMissionsOutY = -700.0f;
constexpr float kButtonsOutY = -620.0f;

// Heights in the machine (canvas units from its centre): the claw at rest and where it lets go, the
// platform lowered and raised, and where an opening gift rises to.
constexpr float kClawTopY = 250.0f;
// At this height the spot below the claw is at 70 - 80 = -10, and a gift of 150 centred on it
// reaches down to -85. The raised platform, 90 high at -130, has its top at -85 as well, so the
// gift lands without a visible fall. Change one of these heights and the others need a look.
constexpr float kClawDropY = 70.0f;
constexpr float kBaseDownY = -210.0f;
constexpr float kBaseUpY = -130.0f;
constexpr float kGiftSpotY = -80.0f;
constexpr float kGiftRaisedY = 40.0f;
// Four corner pieces of half this size make up the gift, their centres a quarter of it from the
// middle: 75 units wide at plus and minus 37.5.
constexpr float kGiftSize = 150.0f;

// The prize weights by id (nothing, acorns, head start, revive, gifts, common, rare, golden gifts, ultra
// rare, diamond acorns, legendary): golden gifts are kinder.
const std::vector<float> kGiftWeights = {5.0f, 40.0f, 12.0f, 12.0f, 6.0f, 12.0f,
                                         6.0f, 1.0f,  3.0f,  2.0f,  1.0f};
// Both lists add up to 100, so a weight reads as a percentage: nothing goes from 5 to 0 and
// legendary from 1 to 2. The position is the prize id, so the lists must keep the same length and
// order.
const std::vector<float> kGoldenWeights = {0.0f,  30.0f, 12.0f, 12.0f, 10.0f, 8.0f,
                                           10.0f, 4.0f,  7.0f,  5.0f,  2.0f};

AnimationCurve Ease(float t0, float v0, float t1, float v1) {
    return AnimationCurve::EaseInOut(t0, v0, t1, v1);
}

// A single key gives the same value at any time, for clips that put a part into a pose at once.
AnimationCurve Hold(float value) {
    return AnimationCurve({{0.0f, value}});
}

std::shared_ptr<AnimationClip> Clip(std::string name, float length) {
    return std::make_shared<AnimationClip>(std::move(name), length, false);
}

// One curve on both axes keeps the shape while it pops or shrinks.
void ScaleTrack(AnimationClip& clip, const std::string& path, const AnimationCurve& curve) {
    clip.AddTrack(path, AnimatedProperty::LocalScaleX, curve);
    clip.AddTrack(path, AnimatedProperty::LocalScaleY, curve);
}

// Tracks with an empty path act on the object given here; named ones act on its children.
platform::Animator* AddAnimator(GameObject& object, std::shared_ptr<const AnimatorController> states) {
    auto* animator = object.AddComponent<platform::Animator>();
    animator->controller = std::move(states);
    // The machine works over the frozen game too.
    animator->updateMode = platform::AnimatorUpdateMode::UnscaledTime;
    return animator;
}

platform::Image* AddPicture(platform::Scene& scene, std::string name, Transform* parent, Vector2 position,
                            Vector2 size, std::string_view sprite, Color color = Color::white()) {
    platform::RectTransform* rect =
        SceneKit::AddRect(scene, std::move(name), parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    platform::Image* image = SceneKit::AddImage(*rect->gameObject(), sprite, color);
    // Pictures let taps pass through, so decoration lying over a button does not block it.
    image->raycastTarget = false;
    // Callers switch this off where the picture has to fill its box exactly, as the cabinet and
    // the gift's corners do.
    image->preserveAspect = true;
    return image;
}

// Starts without text; the owner fills it in later. Like the pictures, it does not catch taps.
platform::Text* AddLabel(platform::Scene& scene, std::string name, Transform* parent, Vector2 position,
                         Vector2 size, int fontSize, Color color) {
    platform::RectTransform* rect =
        SceneKit::AddRect(scene, std::move(name), parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    platform::Text* label = SceneKit::AddText(*rect->gameObject(), "", fontSize, color);
    label->raycastTarget = false;
    return label;
}

// The claw's clip is the timetable of the whole delivery: down by 0.6 s, still until 1.0 s, back
// up by 1.6 s. The events are placed against those times, so moving a key means moving its events.
std::shared_ptr<const AnimatorController> ClawController() {
    auto start = Clip("StartGift", 1.7f);
    start->AddTrack(
        "", AnimatedProperty::LocalPositionY,
        AnimationCurve({{0.0f, kClawTopY}, {0.6f, kClawDropY}, {1.0f, kClawDropY}, {1.6f, kClawTopY}}));
    // The sway dies out at 0.8 s, so the claw hangs straight when it lets go at 0.95 s.
    start->AddTrack("", AnimatedProperty::LocalEulerZ,
                    AnimationCurve({{0.0f, 0.0f}, {0.3f, 4.0f}, {0.6f, -3.0f}, {0.8f, 0.0f}}));
    start->AddEvent(0.0f, "EnterSound");
    // The platform's WaitGift clip takes 0.4 s. Started here it arrives at 1.0 s, just as the gift
    // released at 0.95 s needs it.
    start->AddEvent(0.6f, "AnimRaiseBasePlatform");
    start->AddEvent(0.95f, "DropSound");
    // Within the still phase, so the gift leaves a claw that is not moving.
    start->AddEvent(0.95f, "AnimDropGift");
    start->AddEvent(1.1f, "ExitSound");
    // Late enough for both the drop and the platform's rise to be over.
    start->AddEvent(1.2f, "AnimActivateGift");
    auto exit = Clip("ExitGift", 0.2f);
    exit->AddTrack("", AnimatedProperty::LocalPositionY, Hold(kClawTopY));
    // Also straightens the angle, in case StartGift was cut short in the middle of its sway.
    auto restart = Clip("RestartClaw", 0.1f);
    restart->AddTrack("", AnimatedProperty::LocalPositionY, Hold(kClawTopY));
    restart->AddTrack("", AnimatedProperty::LocalEulerZ, Hold(0.0f));
    auto states = std::make_shared<AnimatorController>();
    states->AddState("Idle", nullptr);
    // The clip's own name becomes the state's name, so the two cannot drift apart.
    for (const auto& clip : {start, exit, restart}) {
        states->AddState(clip->name(), clip);
    }
    return states;
}

std::shared_ptr<const AnimatorController> BaseController() {
    // Brings the platform from its low rest up to the height where it meets the gift.
    auto wait = Clip("WaitGift", 0.4f);
    wait->AddTrack("", AnimatedProperty::LocalPositionY, Ease(0.0f, kBaseDownY, 0.4f, kBaseUpY));
    // A short dip of 8 units, to -138 and back, like a spring under a load. It starts and ends at
    // the raised height, so it can follow WaitGift without a jump.
    auto up = Clip("GetGiftUp", 0.3f);
    up->AddTrack("", AnimatedProperty::LocalPositionY,
                 AnimationCurve({{0.0f, kBaseUpY}, {0.12f, kBaseUpY - 8.0f}, {0.3f, kBaseUpY}}));
    auto down = Clip("GetGiftDown", 0.4f);
    down->AddTrack("", AnimatedProperty::LocalPositionY, Ease(0.0f, kBaseUpY, 0.4f, kBaseDownY));
    // Puts the platform down at once, whatever it was doing, ready for the next WaitGift.
    auto restart = Clip("RestartBase", 0.1f);
    restart->AddTrack("", AnimatedProperty::LocalPositionY, Hold(kBaseDownY));
    auto states = std::make_shared<AnimatorController>();
    states->AddState("Idle", nullptr);
    for (const auto& clip : {wait, up, down, restart}) {
        states->AddState(clip->name(), clip);
    }
    return states;
}

std::shared_ptr<const AnimatorController> AdButtonController() {
    // Has no track that switches the object on. Build leaves the button off, so it must be
    // activated before this state is played.
    auto in = Clip("moreButtonIn", 0.35f);
    ScaleTrack(*in, "", AnimationCurve({{0.0f, 0.0f}, {0.25f, 1.1f}, {0.35f, 1.0f}}));
    auto out = Clip("moreButtonOut", 0.25f);
    ScaleTrack(*out, "", Ease(0.0f, 1.0f, 0.25f, 0.0f));
    // Switches the button off when it has shrunk to nothing, so it cannot be tapped or selected
    // while invisible.
    out->AddActiveTrack("", {{0.25f, false}});
    auto states = std::make_shared<AnimatorController>();
    states->AddState("Idle", nullptr);
    states->AddState(in->name(), in);
    states->AddState(out->name(), out);
    return states;
}

std::shared_ptr<const AnimatorController> GiftStates() {
    auto tremble = Clip("Tremble", 1.0f);
    // Drives the controller's own field from 0 to 1 in 0.8 s, so the gift's code can follow the
    // shake with its own motion. The name must be registered first, which Build does.
    tremble->AddFieldTrack<GiftController>("", "t", Ease(0.0f, 0.0f, 0.8f, 1.0f));
    // The swings grow from 8 to 14 degrees and come to rest at 1.0 s, the moment OpenGift fires,
    // so the burst starts from an upright gift.
    tremble->AddTrack("", AnimatedProperty::LocalEulerZ,
                      AnimationCurve({{0.0f, 0.0f},
                                      {0.1f, 8.0f},
                                      {0.2f, -8.0f},
                                      {0.3f, 10.0f},
                                      {0.4f, -10.0f},
                                      {0.5f, 12.0f},
                                      {0.6f, -12.0f},
                                      {0.7f, 14.0f},
                                      {0.8f, -14.0f},
                                      {0.9f, 6.0f},
                                      {1.0f, 0.0f}}));
    tremble->AddEvent(0.0f, "PressSound");
    tremble->AddEvent(0.2f, "GrowSound");
    tremble->AddEvent(1.0f, "OpenGift");
    auto blow = Clip("Blow", 0.7f);
    blow->AddEvent(0.02f, "BlowGift");
    // Names and signs match the corner pieces made in BuildGift. A piece renamed in one place
    // would stay put while the others fly off.
    const std::pair<const char*, Vector2> corners[] = {
        {"TL", {-1.0f, 1.0f}}, {"TR", {1.0f, 1.0f}}, {"BL", {-1.0f, -1.0f}}, {"BR", {1.0f, -1.0f}}};
    for (const auto& [name, direction] : corners) {
        // The first key equals the piece's resting offset, so the burst starts without a jump. The
        // top left piece goes from (-37.5, 37.5) to (-260, 200).
        const float half = kGiftSize * 0.25f;
        blow->AddTrack(name, AnimatedProperty::LocalPositionX,
                       AnimationCurve::EaseInOut(0.0f, direction.x * half, 0.6f, direction.x * 260.0f));
        blow->AddTrack(name, AnimatedProperty::LocalPositionY,
                       AnimationCurve::EaseInOut(0.0f, direction.y * half, 0.6f, direction.y * 200.0f));
        blow->AddTrack(name, AnimatedProperty::LocalEulerZ,
                       AnimationCurve::Linear(0.0f, 0.0f, 0.6f, direction.x * 200.0f));
        // Fully visible until 0.3 s, then faded out by 0.6 s, when the pieces reach the end of
        // their flight.
        blow->AddFieldTrack<platform::Graphic>(name, "alpha", AnimationCurve::Linear(0.3f, 1.0f, 0.6f, 0.0f));
    }
    // The bow lies over the middle and does not fly, so it vanishes at the same moment as
    // BlowGift.
    blow->AddActiveTrack("Bow", {{0.02f, false}});
    // The display has left the gift by now: the gift ends with its burst.
    blow->AddEvent(0.7f, "DestroyGift");
    auto states = std::make_shared<AnimatorController>();
    states->AddState("Idle", nullptr);
    states->AddState(tremble->name(), tremble);
    states->AddState(blow->name(), blow);
    return states;
}

// Shared by the prize displays, because its clips hold nothing that differs between them.
std::shared_ptr<const AnimatorController> DisplayStates() {
    static const auto states = [] {
        auto show = Clip("ShowImage", 0.45f);
        ScaleTrack(*show, "", AnimationCurve({{0.0f, 0.0f}, {0.3f, 1.12f}, {0.45f, 1.0f}}));
        show->AddEvent(0.1f, "Burst");
        // At the peak of the overshoot, 1.12, so the steady sparkles begin when the picture is at
        // its largest; the burst has already gone off at 0.1 s.
        show->AddEvent(0.3f, "Flow");
        auto close = Clip("CloseImage", 0.3f);
        ScaleTrack(*close, "", Ease(0.0f, 1.0f, 0.3f, 0.0f));
        // The scale is zero by now, so the display disappears unseen.
        close->AddEvent(0.3f, "AnimDestroy");
        auto made = std::make_shared<AnimatorController>();
        made->AddState("Idle", nullptr);
        made->AddState(show->name(), show);
        made->AddState(close->name(), close);
        return made;
    }();
    return states;
}

// Sparkles in canvas units around the picture; hidden until the prize's Setup shows its own. Drawn over
// the canvas, in real time: the game may be frozen behind the prize.
platform::ParticleSystem* AddSparkles(platform::Scene& scene, std::string name, Transform* parent, Color tint,
                                      bool burst) {
    // A rect of no size in the middle of the parent: the emitter's position counts here, not its
    // area.
    platform::RectTransform* rect = SceneKit::AddRect(scene, std::move(name), parent, {0.5f, 0.5f},
                                                      {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* particles = rect->gameObject()->AddComponent<platform::ParticleSystem>();
    particles->SetSortingLayerName("UI");
    particles->sortingOrder = GiftSceneParts::kSparkleOrder;
    // Local space carries the particles along when the display moves or is scaled.
    particles->main.simulationSpace = platform::ParticleSystemSimulationSpace::Local;
    particles->main.useUnscaledTime = true;
    particles->main.playOnAwake = false;
    particles->main.startColor = tint;
    particles->main.startRotation = {0.0f, 360.0f};
    particles->shape.shapeType = platform::ParticleSystemShapeType::Circle;
    particles->overLifetime.enabled = true;
    particles->overLifetime.endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    particles->overLifetime.endSize = 0.35f;
    // The burst is one quick shot, 0.1 s at 420 a second, so about 42 particles. The other form
    // goes on without end, with roughly 18 alive at a time at 16 a second and an average life of
    // 1.1 s.
    if (burst) {
        particles->main.loop = false;
        particles->main.duration = 0.1f;
        particles->emission.rateOverTime = 420.0f;
        particles->main.startSpeed = {260.0f, 560.0f};
        particles->main.startSize = {22.0f, 44.0f};
        particles->main.startLifetime = {0.45f, 0.85f};
        // Large because speeds and sizes here are in canvas units, in the hundreds, rather than
        // world units.
        particles->main.gravityModifier = 40.0f;
        particles->shape.radius = 30.0f;
    } else {
        particles->main.loop = true;
        particles->main.duration = 1.0f;
        particles->emission.rateOverTime = 16.0f;
        particles->main.startSpeed = {20.0f, 70.0f};
        particles->main.startSize = {16.0f, 34.0f};
        particles->main.startLifetime = {0.8f, 1.4f};
        // A wide ring, so the steady sparkles surround the picture instead of covering it; the
        // burst starts close to the centre.
        particles->shape.radius = 150.0f;
    }
    // Since play on awake is off, switching the object on does not start it; whoever shows it has
    // to play it too.
    rect->gameObject()->SetActive(false);
    return particles;
}

// The prize display inside each gift; it leaves the gift when the gift bursts.
void AddDisplay(platform::Scene& scene, GameObject& gift, GiftController& controller) {
    // Much larger than the gift it sits in, so the title and detail have room once it is shown.
    platform::RectTransform* rect = SceneKit::AddRect(scene, "Prize", gift.transform(), {0.5f, 0.5f},
                                                      {0.5f, 0.5f}, {0.0f, 0.0f}, {520.0f, 520.0f});
    GiftSceneParts::BuildPrizeDisplay(*rect->gameObject());
    // Hidden while the gift is closed; the controller holds the object so it can bring the prize
    // out later.
    rect->gameObject()->SetActive(false);
    controller.imageWraper = rect->gameObject();
}

void BuildGift(GameObject& root) {
    platform::Scene& scene = *root.scene();
    // The rect comes before the children, so they have a sized parent to anchor to.
    auto* rect = root.AddComponent<platform::RectTransform>();
    rect->SetSizeDelta({kGiftSize, kGiftSize});
    auto* gift = root.AddComponent<GiftController>();
    gift->EndPos = {0.0f, kGiftRaisedY};
    const float half = kGiftSize * 0.25f;
    const std::pair<const char*, Vector2> corners[] = {
        {"TL", {-half, half}}, {"TR", {half, half}}, {"BL", {-half, -half}}, {"BR", {half, -half}}};
    // Runs parallel to the corner table above: entry i there fills slot i here. Reordering one
    // list alone would put the pieces into the wrong references.
    platform::Ref<platform::Image>* slots[] = {&gift->tlImg, &gift->trImg, &gift->blImg, &gift->brImg};
    for (std::size_t i = 0; i < 4; ++i) {
        platform::Image* corner = AddPicture(scene, corners[i].first, root.transform(), corners[i].second,
                                             {kGiftSize * 0.5f, kGiftSize * 0.5f}, GiftArt::kGoldenCorner);
        // The four pieces must meet in the middle; keeping the sprite's proportions could leave
        // gaps between them.
        corner->preserveAspect = false;
        *slots[i] = corner;
    }
    platform::RectTransform* bow = SceneKit::AddRect(scene, "Bow", root.transform(), {0.5f, 0.5f},
                                                     {0.5f, 0.5f}, {0.0f, 8.0f}, {110.0f, 110.0f});
    // Made with AddImage directly, because AddPicture would turn off the taps this button needs.
    SceneKit::AddImage(*bow->gameObject(), GiftArt::kBow, ArtPalette::bannerRed);
    auto* button = bow->gameObject()->AddComponent<platform::Button>();
    // A new gift cannot be opened yet: taps do nothing until the button is made interactable.
    button->interactable = false;
    // A Ref tests false once its gift is gone, which a raw pointer could not tell. The handler
    // checks it before the call.
    const platform::Ref<GiftController> self = gift;
    gift->tapClick = button->onClick.AddListener([self] {
        if (self) {
            self->TouchGift();
        }
    });
    gift->button = bow->gameObject();
    // Groups the two shines under one object, so they can be shown or hidden with a single switch.
    platform::RectTransform* shinies = SceneKit::AddStretch(scene, "Shinies", root.transform());
    AddPicture(scene, "ShineA", shinies->transform(), {-60.0f, 62.0f}, {56.0f, 56.0f}, GiftArt::kShine);
    AddPicture(scene, "ShineB", shinies->transform(), {64.0f, -40.0f}, {44.0f, 44.0f}, GiftArt::kShine);
    gift->shinies = shinies->gameObject();
    // Comes after the corners and the bow, so the prize is drawn over them.
    AddDisplay(scene, root, *gift);
    AddAnimator(root, GiftStates());
}

}  // namespace

// Can dress any display object, not just the one inside a gift. The title, detail and picture are
// not handed to giftImage the way the sparkle systems are, so look at how it finds them before
// renaming or reordering these children.
giftImage* GiftSceneParts::BuildPrizeDisplay(GameObject& display) {
    platform::Scene& scene = *display.scene();
    Transform* root = display.transform();
    platform::Text* title =
        AddLabel(scene, "Title", root, {0.0f, 190.0f}, {520.0f, 110.0f}, 40, ArtPalette::brassShine);
    // Long or translated names shrink from 40 down to 20 to stay inside the box.
    title->resizeTextForBestFit = true;
    title->resizeTextMinSize = 20;
    title->resizeTextMaxSize = 40;
    platform::Text* detail =
        AddLabel(scene, "Detail", root, {0.0f, -190.0f}, {520.0f, 110.0f}, 30, Color::white());
    // Lets the detail text carry markup, such as a colour for part of the line.
    detail->supportRichText = true;
    detail->resizeTextForBestFit = true;
    detail->resizeTextMinSize = 16;
    detail->resizeTextMaxSize = 30;
    AddPicture(scene, "Picture", root, {0.0f, 0.0f}, {80.0f, 80.0f}, "");
    auto* shown = display.AddComponent<giftImage>();
    shown->sparkleSprite = GiftArt::kSparkle;
    // Holds the sparkle systems together at the centre of the display, above the picture in
    // drawing order.
    platform::RectTransform* sparkles =
        SceneKit::AddRect(scene, "Sparkles", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    Transform* holder = sparkles->transform();
    // Cloth sparkles are tinted by rarity when shown; the others keep the colour of what they stand for.
    shown->stars = AddSparkles(scene, "Stars", holder, Color::white(), false);
    // The systems come in pairs, a steady one and a burst in the same tint. A new kind of prize
    // sparkle needs both.
    shown->starsBurst = AddSparkles(scene, "StarsBurst", holder, Color::white(), true);
    const Color legendary(0.85f, 0.55f, 1.0f, 1.0f);
    shown->starsL = AddSparkles(scene, "StarsLegendary", holder, legendary, false);
    shown->starsBurstL = AddSparkles(scene, "StarsLegendaryBurst", holder, legendary, true);
    const Color diamond(0.6f, 0.9f, 1.0f, 1.0f);
    shown->acornsD = AddSparkles(scene, "Diamonds", holder, diamond, false);
    shown->acornsBurstD = AddSparkles(scene, "DiamondsBurst", holder, diamond, true);
    shown->acornsG = AddSparkles(scene, "Acorns", holder, ArtPalette::brassShine, false);
    shown->acornsBurstG = AddSparkles(scene, "AcornsBurst", holder, ArtPalette::brassShine, true);
    const Color ribbon(1.0f, 0.55f, 0.6f, 1.0f);
    shown->gifts = AddSparkles(scene, "Gifts", holder, ribbon, false);
    shown->giftsBurst = AddSparkles(scene, "GiftsBurst", holder, ribbon, true);
    // The clips use the empty path, so title, picture and sparkles are scaled together through
    // their parent.
    AddAnimator(display, DisplayStates());
    return shown;
}

platform::Template GiftSceneParts::GiftTemplate() {
    return platform::Template("Gift", &BuildGift);
}

// Adds to the menu's own controller rather than making a new one. The paths start below the menu
// object, so these states work there and not on the machine.
void GiftSceneParts::AddMenuStates(platform::AnimatorController& controller) {
    auto in = Clip("GiftsIn", 0.5f);
    // Missions and buttons are on their way down while the machine slides in, so they clear the
    // space together.
    in->AddTrack(kMissions, AnimatedProperty::LocalPositionY, Ease(0.0f, 0.0f, 0.35f, kMissionsOutY));
    in->AddTrack(kButtons, AnimatedProperty::LocalPositionY, Ease(0.0f, 0.0f, 0.3f, kButtonsOutY));
    // Reaches -24 at 0.35 s and settles on 0 at 0.45 s, a small bounce as the machine arrives.
    in->AddTrack(kMachine, AnimatedProperty::LocalPositionX,
                 AnimationCurve({{0.0f, kMachineOutX}, {0.35f, -24.0f}, {0.45f, 0.0f}}));
    // Waits for the machine to stand still, so the claw does not start down during the slide.
    in->AddEvent(0.45f, "AnimStartClaw");
    in->AddEvent(0.5f, "EnableClickDismisser");
    auto out = Clip("GiftsOut", 0.5f);
    out->AddTrack(kMachine, AnimatedProperty::LocalPositionX, Ease(0.0f, 0.0f, 0.35f, kMachineOutX));
    // Starts 0.1 s after the machine begins to leave, so the returning panels do not run into it.
    out->AddTrack(kMissions, AnimatedProperty::LocalPositionY, Ease(0.1f, kMissionsOutY, 0.5f, 0.0f));
    out->AddTrack(kButtons, AnimatedProperty::LocalPositionY, Ease(0.1f, kButtonsOutY, 0.5f, 0.0f));
    // Just after the machine has left at 0.35 s, so the gift is removed and the claw put back out
    // of sight. The order matters too: the gift goes first, then the claw is reset.
    out->AddEvent(0.36f, "AnimDestroyGift");
    out->AddEvent(0.37f, "AnimRestartClaw");
    out->AddEvent(0.5f, "EnableClickDismisser");
    controller.AddState(in->name(), in);
    controller.AddState(out->name(), out);
}

GiftSceneParts::Machine GiftSceneParts::Build(platform::Scene& scene, MainMenuManager& menu,
                                              PersistentDataManager& data) {
    // Loaded before any part is made, so the texts are there for whatever asks for them from here
    // on.
    GiftTexts::Load();
    // Has to happen before a gift plays Tremble, whose track refers to this name.
    platform::AnimatedProperties::Register<GiftController>("t", &GiftController::t);
    // The menu must already have its main panel. The machine's path starts with "HomePanel", so
    // this object needs that name for the slides to find it.
    Transform* home = menu.MainModal->transform();
    Machine built;

    // The slot stays on, so the badge follows the balance while the machine is away.
    platform::RectTransform* slot = SceneKit::AddRect(scene, "GiftSlot", home, {0.5f, 0.0f}, {0.5f, 0.0f},
                                                      {0.0f, 640.0f}, {560.0f, 640.0f});
    // On the slot and not on the machine, so switching the machine off does not switch the manager
    // off.
    auto* manager = slot->gameObject()->AddComponent<GiftsManager>();
    built.manager = manager;
    platform::RectTransform* frame = SceneKit::AddStretch(scene, "GiftMachine", slot->transform());
    // The same position as the first key of GiftsIn, so the machine does not jump when the slide
    // begins.
    frame->SetAnchoredPosition({kMachineOutX, 0.0f});
    Transform* machine = frame->transform();
    AddPicture(scene, "Cabinet", machine, {0.0f, 0.0f}, {560.0f, 640.0f}, GiftArt::kMachine)->preserveAspect =
        false;
    specialBackground* backdrop = DialogSceneParts::AddRayBackdrop(scene, machine, 0);
    backdrop->transform()->localScale = {0.7f, 0.7f, 1.0f};

    platform::Image* claw =
        AddPicture(scene, "Claw", machine, {0.0f, kClawTopY}, {128.0f, 160.0f}, GiftArt::kClaw);
    AddAnimator(*claw->gameObject(), ClawController());
    auto* clawSteps = claw->gameObject()->AddComponent<clawController>();
    clawSteps->giftsManager = manager;
    clawSteps->mainMenuManager = &menu;
    // A child of the claw, so a gift held at this spot travels down with it.
    platform::RectTransform* spot = SceneKit::AddRect(scene, "GiftSpot", claw->transform(), {0.5f, 0.5f},
                                                      {0.5f, 0.5f}, {0.0f, kGiftSpotY}, {10.0f, 10.0f});
    // The platform comes after the claw, so a prize shown from it covers the claw.
    platform::Image* base =
        AddPicture(scene, "Base", machine, {0.0f, kBaseDownY}, {300.0f, 90.0f}, GiftArt::kPlatform);
    AddAnimator(*base->gameObject(), BaseController());

    built.moreGifts =
        MenuSceneParts::AddButton(scene, "MoreGiftsButton", machine, {0.0f, -20.0f}, {320.0f, 96.0f},
                                  SceneKit::Localised("gift_more_gifts", "3 MORE GIFTS"), 34);
    built.moreGifts->GetComponent<platform::Image>()->color = ArtPalette::brass;
    AddAnimator(*built.moreGifts->gameObject(), AdButtonController());
    // Off at first, which is also the state that moreButtonOut leaves it in.
    built.moreGifts->gameObject()->SetActive(false);
    const platform::Ref<GiftsManager> target = manager;
    // The menu keeps the binding along with its other buttons'. The handler checks the Ref first,
    // so a tap after the manager is gone does nothing.
    menu.buttonBindings.push_back(built.moreGifts->onClick.AddListener([target] {
        if (target) {
            target->MoreGiftsAdButton();
        }
    }));

    // The home button, mirroring the wardrobe's, with the count of unopened gifts on its corner.
    platform::RectTransform* buttonSlot = SceneKit::AddRect(scene, "GiftButtonSlot", home, {0.5f, 0.0f},
                                                            {0.5f, 0.0f}, {262.0f, 640.0f}, {124.0f, 124.0f});
    platform::RectTransform* open = SceneKit::AddStretch(scene, "GiftsButton", buttonSlot->transform());
    platform::Image* plate = SceneKit::AddImage(*open->gameObject(), "menu_panel", ArtPalette::buttonTeal);
    plate->type = platform::Image::Type::Sliced;
    // Doubling the pixels per unit draws the sliced border at half its thickness, which suits a
    // button this small.
    plate->pixelsPerUnitMultiplier = 2.0f;
    built.open = open->gameObject()->AddComponent<platform::Button>();
    AddPicture(scene, "Gift", open->transform(), {0.0f, 4.0f}, {92.0f, 92.0f}, GiftArt::kButton);
    // Anchored to the button's top right corner and pulled in by 6 units each way, so it stays on
    // the corner if the button changes size.
    platform::RectTransform* badge = SceneKit::AddRect(scene, "Badge", open->transform(), {1.0f, 1.0f},
                                                       {1.0f, 1.0f}, {-6.0f, -6.0f}, {56.0f, 56.0f});
    AddPicture(scene, "Disc", badge->transform(), {0.0f, 0.0f}, {56.0f, 56.0f}, GiftArt::kBadge);
    AddLabel(scene, "Count", badge->transform(), {0.0f, 1.0f}, {48.0f, 40.0f}, 28, Color::white())->text =
        "0";
    // Starts hidden, so the placeholder count of 0 is not seen before the real balance is known.
    badge->gameObject()->SetActive(false);
    built.badge = badge->gameObject();
    const platform::Ref<MainMenuManager> shell = &menu;
    menu.buttonBindings.push_back(built.open->onClick.AddListener([shell] {
        if (shell) {
            shell->Gifts();
        }
    }));

    // Wired once the parts exist, so the manager never holds a partly filled set after Build
    // returns.
    manager->claw = claw->gameObject();
    manager->giftBase = base->gameObject();
    manager->giftSpot = spot->gameObject();
    // A template rather than a gift: the machine starts empty, and gifts are made from it when
    // they are needed.
    manager->giftTemplate = GiftTemplate();
    manager->persistDataManager = &data;
    manager->mainMenuManager = &menu;
    manager->background = backdrop->gameObject();
    manager->giftSticker = built.badge;
    manager->giftAdButton = built.moreGifts->gameObject();
    manager->machine = frame->gameObject();
    manager->giftItems = kGiftWeights;
    manager->goldGiftItems = kGoldenWeights;
    // Switched off last, once the parts inside are built and linked. The slot, the manager and the
    // home button stay on.
    frame->gameObject()->SetActive(false);
    // The link back, so the menu's own code can reach the manager.
    menu.giftsManager = manager;
    return built;
}
