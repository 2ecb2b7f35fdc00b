#include "app/AutoPlayer.hpp"

#include "app/GiftOpening.hpp"
#include "app/ScreenPoint.hpp"
#include "app/UpgradeShopping.hpp"
#include "game/climbing/CogController.hpp"
#include "game/climbing/CogGen.hpp"
#include "game/climbing/RacoonAnim.hpp"
#include "game/climbing/SwipeController.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "game/menus/TutorialHelpBird.hpp"
#include "game/progression/ReviveButton.hpp"
#include "game/progression/endGameController.hpp"
#include "game/progression/headStartButton.hpp"
#include "game/store/GiftsManager.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/input/Device.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/RectTransformUtility.hpp"
#include "platform/ui/Text.hpp"

#include <array>
#include <cmath>

namespace app {
namespace {

constexpr platform::Input::PointerId kFinger = 0;
// A person needs a moment between taps; this keeps the demo readable and the chain window real.
constexpr float kTapInterval = 0.22f;
constexpr float kHomeTapInterval = 1.5f;
constexpr float kResultReadSeconds = 2.5f;
// A new player reads a hint of the tutorial before tapping it away.
constexpr float kHintReadSeconds = 1.8f;
// Below this the gears are off the bottom of the screen.
constexpr float kOffScreenY = -5.0f;
constexpr int kSwipeFrames = 8;
constexpr float kSwipeSeconds = kSwipeFrames / 60.0f;
// A person looks up every few frames and needs a quarter to two fifths of a second to act on what they
// see; a second swipe in a row takes them about a third of a second.
constexpr float kLookInterval = 0.1f;
constexpr float kReactionMin = 0.25f;
constexpr float kReactionMax = 0.4f;
constexpr float kSwipeGap = 0.3f;
constexpr float kKeepInMind = 0.6f;
// Short of breath (the air meter's used part) the player swings into a bubble that would pass it by,
// deep enough inside that the bubble takes the character.
constexpr float kShortOfBreath = 0.3f;
constexpr float kInside = 0.3f;
// How far ahead the player judges paths (game seconds), and the gap it wants to keep (m).
constexpr float kHorizon = 2.0f;
// A swing is judged over the time until the next swipe could take over from it.
constexpr float kSwingHorizon = 0.8f;
constexpr float kSafeGap = 0.3f;
// How far above and below the middle of the character's outline the player minds its body (m), on top
// of the room it leaves all round.
constexpr float kBodyReach = 0.3f;
// At the last moment (game seconds before the closest approach) any swing that gains this much room
// over staying (m) is worth it.
constexpr float kLastMoment = 0.5f;
constexpr float kWorthwhile = 0.15f;
// With nothing that clears, a swing is still worth it when it cuts the time spent deep in the thing by a
// fifth.
constexpr float kCutShort = 0.8f;
// Swipe lengths a player uses, in world metres: a nudge, a push, a shove.
constexpr std::array<float, 4> kSwipeLengths{0.8f, 1.6f, 2.6f, 3.4f};

// The lowest gear on screen that a tap may use: on the wall opposite `fromLeft` when a chain runs,
// of a colour that may follow `type`.
CogController* PickGear(const CogGen& field, const CogController* inProgress) {
    CogController* best = nullptr;
    for (const auto& slot : field.gearsPool) {
        CogController* gear = slot.Get();
        if (gear == nullptr || !gear->isActive || gear->connectedCog || gear->fadingOut || !gear->gearInner ||
            !gear->gameObject()->activeInHierarchy()) {
            continue;
        }
        const platform::Vector3 p = gear->gearInner->position();
        if (p.y < kOffScreenY + 0.5f || p.y > 4.5f) {
            continue;  // off screen or about to leave it
        }
        if (inProgress != nullptr && (gear->leftSideCog == inProgress->leftSideCog ||
                                      !inProgress->VerifyIfGearTypeIsValid(gear->cogType))) {
            continue;
        }
        if (best == nullptr || p.y < best->gearInner->position().y) {
            best = gear;
        }
    }
    return best;
}

// A person at a phone plays with a finger; at a desktop, with the mouse, which the game also reads as a
// touch. The swipe input of a desktop reads only the mouse.
bool WithMouse() {
    return platform::Device::deviceType() == platform::DeviceType::Desktop;
}

void Press(platform::Vector2 at) {
    if (WithMouse()) {
        platform::Input::InjectMouseDown(0, at);
    } else {
        platform::Input::InjectTouchDown(kFinger, at);
    }
}

void Drag(platform::Vector2 at) {
    if (WithMouse()) {
        platform::Input::InjectMouseMove(at);
    } else {
        platform::Input::InjectTouchMove(kFinger, at);
    }
}

void Release(platform::Vector2 at) {
    if (WithMouse()) {
        platform::Input::InjectMouseUp(0, at);
    } else {
        platform::Input::InjectTouchUp(kFinger, at);
    }
}

}  // namespace

AutoPlayer::AutoPlayer(std::uint64_t seed) : random_(seed ^ 0xA57A11ull) {}

void AutoPlayer::TapWorld(float x, float y) {
    platform::Camera* camera = platform::Camera::main();
    if (camera == nullptr) {
        return;
    }
    const platform::Vector3 s = camera->WorldToScreenPoint(platform::Vector3(x, y, 0));
    fromX_ = toX_ = s.x;
    fromY_ = toY_ = s.y;
    gesture_ = Gesture::Tap;
    gestureFrame_ = 0;
}

std::optional<platform::Vector2> AutoPlayer::NextGearToTap() {
    EnvironmentController* controller = EnvironmentController::GetInstance();
    if (controller == nullptr || !controller->cogGen) {
        return std::nullopt;
    }
    const CogGen& field = *controller->cogGen;
    // A chain whose first gear has scrolled off the screen is out of a player's sight: start anew.
    const CogController* inProgress = field.cogBeingConnected.Get();
    if (inProgress != nullptr && inProgress->gearInner && inProgress->gearInner->position().y < kOffScreenY) {
        inProgress = nullptr;
    }
    CogController* gear = PickGear(field, inProgress);
    if (gear == nullptr && inProgress != nullptr) {
        gear = PickGear(field, nullptr);  // no partner in sight: start a new chain
    }
    if (gear == nullptr) {
        return std::nullopt;
    }
    const platform::Vector3 p = gear->gearInner->position();
    return platform::Vector2(p.x, p.y);
}

namespace {

std::optional<platform::Vector2> ScreenPointOf(const platform::Button* button) {
    return ScreenPoint::Of(button);
}

const endGameController* OverPanel() {
    const EnvironmentController* env = EnvironmentController::GetInstance();
    if (env == nullptr || !env->overPanel || !env->overPanel->activeInHierarchy()) {
        return nullptr;
    }
    return env->overPanel->GetComponent<endGameController>();
}

}  // namespace

std::optional<platform::Vector2> AutoPlayer::RestartButtonOnScreen() {
    const endGameController* panel = OverPanel();
    if (panel == nullptr || !panel->IsShown()) {
        return std::nullopt;
    }
    return ScreenPointOf(panel->restartButton.Get());
}

std::optional<platform::Vector2> AutoPlayer::PanelAnswerOnScreen(int pick) {
    const endGameController* panel = OverPanel();
    if (panel != nullptr && panel->RatingQuestionUp()) {
        const platform::Button* replies[] = {panel->rateButton.Get(), panel->remindButton.Get(),
                                             panel->neverButton.Get()};
        return ScreenPointOf(replies[((pick % 3) + 3) % 3]);
    }
    if (panel != nullptr && panel->VideoOfferUp()) {
        return ScreenPointOf(panel->closeAdButton.Get());
    }
    return std::nullopt;
}

bool AutoPlayer::TapNextGear() {
    const std::optional<platform::Vector2> target = NextGearToTap();
    if (target) {
        TapWorld(target->x, target->y);
    }
    return target.has_value();
}

AutoPlayer::DodgePlan AutoPlayer::PlanDodge(const std::vector<ThreatWatch::Sighting>& threats,
                                            platform::Vector2 position, platform::Vector2 velocity,
                                            float kick, const ThreatWatch::Figure& figure) {
    DodgePlan plan;
    const ThreatWatch::Clearance stay = ThreatWatch::Closest(threats, position, velocity, kHorizon, figure);
    if (stay.gap > kSafeGap) {
        return plan;
    }
    plan.danger = true;
    if (stay.seconds > kSwingHorizon - kSwipeSeconds) {
        return plan;  // still too far off: a swing now would be spent before it arrives
    }
    // Away from the thing first, as a person would; toward it only when no swing away clears it (a wall
    // in the way).
    const float away = stay.side > 0 ? -1.0f : 1.0f;
    // The push comes when the finger lifts, a few frames after it lands.
    const std::vector<ThreatWatch::Sighting> then = ThreatWatch::Ahead(threats, kSwipeSeconds);
    const platform::Vector2 at = ThreatWatch::SwingAt(position, velocity, kSwipeSeconds, figure.rest);
    const platform::Vector2 drift =
        (ThreatWatch::SwingAt(position, velocity, kSwipeSeconds + 0.01f, figure.rest) - at) * (1.0f / 0.01f);
    float bestGap = -1e9f;
    // When nothing clears, the swing that spends the least time the least deep in the thing is the one
    // to make: a brush beats being held against it.
    const platform::Vector2 still(drift.x, velocity.y);
    const float stayExposure = ThreatWatch::Exposure(then, at, still, kSwingHorizon, kSafeGap, figure);
    float leastExposure = stayExposure;
    std::optional<float> shortest;
    for (const float side : {away, -away}) {
        for (const float length : kSwipeLengths) {
            const platform::Vector2 swung(drift.x + side * length * kick, velocity.y);
            const float gap = ThreatWatch::Closest(then, at, swung, kSwingHorizon, figure).gap;
            const float exposure = ThreatWatch::Exposure(then, at, swung, kSwingHorizon, kSafeGap, figure);
            if (exposure < leastExposure - 0.01f) {
                leastExposure = exposure;
                shortest = side * length;
            }
            // The gentlest swing that clears wins a tie: a big one only swings the character into the
            // next thing.
            if (gap > bestGap + 0.05f) {
                bestGap = gap;
                plan.swipe = side * length;
            }
        }
        if (bestGap > kSafeGap) {
            break;
        }
    }
    // A swing dies away within a second: too early it is spent before the thing arrives, so wait for the
    // moment a swipe clears it, or make the best one when there is no time left.
    const bool clears = bestGap > kSafeGap;
    const bool lastMoment = stay.seconds < kLastMoment && bestGap > stay.gap + kWorthwhile;
    const bool cutsShort = stay.seconds < kLastMoment && shortest && leastExposure < kCutShort * stayExposure;
    if (!clears && !lastMoment) {
        plan.swipe.reset();
        if (cutsShort) {
            plan.swipe = shortest;
        }
    }
    return plan;
}

std::optional<float> AutoPlayer::PlanReach(const std::vector<ThreatWatch::Sighting>& wanted,
                                           platform::Vector2 position, platform::Vector2 velocity, float kick,
                                           const ThreatWatch::Figure& figure) {
    std::optional<float> best;
    for (const ThreatWatch::Sighting& thing : wanted) {
        const std::vector<ThreatWatch::Sighting> one{thing};
        if (ThreatWatch::Closest(one, position, velocity, kSwingHorizon, figure).gap < -kInside) {
            return std::nullopt;  // it comes to the character anyway
        }
        const std::vector<ThreatWatch::Sighting> then = ThreatWatch::Ahead(one, kSwipeSeconds);
        const platform::Vector2 at = ThreatWatch::SwingAt(position, velocity, kSwipeSeconds, figure.rest);
        float bestGap = -kInside;
        for (const float length : kSwipeLengths) {
            for (const float side : {-1.0f, 1.0f}) {
                const platform::Vector2 swung(velocity.x + side * length * kick, velocity.y);
                const float gap = ThreatWatch::Closest(then, at, swung, kSwingHorizon, figure).gap;
                if (gap < bestGap) {
                    bestGap = gap;
                    best = side * length;
                }
            }
        }
        if (best) {
            return best;
        }
    }
    return best;
}

void AutoPlayer::SwipeWorld(float length) {
    platform::Camera* camera = platform::Camera::main();
    if (camera == nullptr) {
        return;
    }
    // Across the middle of the screen, clear of the gears on the walls.
    const float w = static_cast<float>(platform::Screen::width());
    const float y = static_cast<float>(platform::Screen::height()) * 0.45f;
    const platform::Vector3 middle = camera->ScreenToWorldPoint(platform::Vector3(w * 0.5f, y, 0));
    const float half = std::abs(length) * 0.5f;
    const float sign = length > 0 ? 1.0f : -1.0f;
    const platform::Vector3 from =
        camera->WorldToScreenPoint(platform::Vector3(middle.x - sign * half, middle.y, 0));
    const platform::Vector3 to =
        camera->WorldToScreenPoint(platform::Vector3(middle.x + sign * half, middle.y, 0));
    fromX_ = from.x;
    toX_ = to.x;
    fromY_ = toY_ = y;
    gesture_ = Gesture::Swipe;
    gestureFrame_ = 0;
    sinceSwipe_ = 0;
}

bool AutoPlayer::Dodge() {
    if (lookIn_ > 0) {
        return false;
    }
    lookIn_ = kLookInterval;
    EnvironmentController* controller = EnvironmentController::GetInstance();
    platform::GameObject* character = controller != nullptr ? controller->raccoon.Get() : nullptr;
    const RacoonAnim* state = controller != nullptr ? controller->raccoonScript.Get() : nullptr;
    const platform::Camera* camera = controller != nullptr ? controller->mainCamera.Get() : nullptr;
    const SwipeController* swipe = camera != nullptr ? camera->GetComponent<SwipeController>() : nullptr;
    const platform::Rigidbody2D* body =
        character != nullptr ? character->GetComponent<platform::Rigidbody2D>() : nullptr;
    if (!Game::inGame || platform::Time::timeScale() == 0.0f || body == nullptr || swipe == nullptr ||
        (state != nullptr && state->getDead())) {
        watch_.Forget();
        reactIn_.reset();
        return false;
    }
    watch_.Look(*character->scene(), platform::Time::time());
    // One metre of swipe is kGestureScale gesture units, each worth swipePower of impulse.
    const float kick = SwipeController::kGestureScale * swipe->swipePower / std::max(body->mass(), 0.1f);
    const platform::Vector2 at = body->position();
    // A swipe's push lands as the finger lifts; the look after it shows the push, not the air.
    watch_.Follow(at, body->velocity(), platform::Time::time(), sinceSwipe_ < kSwipeSeconds + kLookInterval);
    ThreatWatch::Figure figure;
    figure.rest = watch_.rest();
    // The body hangs below the point its rope holds: the player watches the middle of its outline, and
    // minds its head and feet as well as its sides.
    if (const auto* outline = character->GetComponent<platform::Collider2D>(); outline != nullptr) {
        const platform::Rect box = outline->bounds();
        figure.centre = platform::Vector2(box.x + 0.5f * box.width, box.y + 0.5f * box.height) - at;
        figure.halfSize = platform::Vector2(0.0f, kBodyReach);
    }
    const DodgePlan plan = PlanDodge(watch_.threats(), at, body->velocity(), kick, figure);
    if (!plan.danger && sinceSwipe_ >= kSwipeGap) {
        // Nothing to fear: swing for what helps, air first when the breath runs short.
        const bool shortOfBreath =
            state != nullptr && state->isInWater && !state->isInBubble && state->airMeter > kShortOfBreath;
        std::optional<float> swing;
        if (shortOfBreath) {
            swing = PlanReach(watch_.air(), at, body->velocity(), kick, figure);
        }
        if (!swing) {
            swing = PlanReach(watch_.prizes(), at, body->velocity(), kick, figure);
        }
        if (swing) {
            SwipeWorld(*swing);
            return true;
        }
    }
    if (!plan.danger) {
        // A danger that drops out of sight for a moment is still in mind when it comes back.
        if (calmFor_ > kKeepInMind) {
            reactIn_.reset();
        }
        return false;
    }
    lookIn_ = 0;  // a danger in sight is watched closely, every frame
    calmFor_ = 0;
    if (!reactIn_) {
        reactIn_ = random_.Range(kReactionMin, kReactionMax);  // seen: the hands follow a moment later
        return false;
    }
    if (!plan.swipe || *reactIn_ > 0 || sinceSwipe_ < kSwipeGap) {
        return false;
    }
    SwipeWorld(*plan.swipe);
    return true;
}

const TutorialHelpBird* AutoPlayer::ShownTutorial(const EnvironmentController& controller) {
    const platform::GameObject* object = controller.tutorialModal.Get();
    if (object == nullptr || !object->activeInHierarchy()) {
        return nullptr;
    }
    return object->GetComponent<TutorialHelpBird>();
}

bool AutoPlayer::HintUp(const TutorialHelpBird& tutorial) {
    if (tutorial.waitingTouchInput) {
        // Read first, then a tap anywhere, away from the gears.
        if (!readingHint_) {
            readingHint_ = true;
            cooldown_ = kHintReadSeconds;
            return true;
        }
        readingHint_ = false;
        fromX_ = toX_ = static_cast<float>(platform::Screen::width()) * 0.5f;
        fromY_ = toY_ = static_cast<float>(platform::Screen::height()) * 0.5f;
        gesture_ = Gesture::Tap;
        gestureFrame_ = 0;
        cooldown_ = kHomeTapInterval;
        return true;
    }
    readingHint_ = false;
    // While the game slows for a hint, or stands still under one, the player watches the bird.
    if (platform::Time::timeScale() < 1.0f) {
        cooldown_ = 0.1f;
        return true;
    }
    return false;
}

void AutoPlayer::Decide() {
    EnvironmentController* controller = EnvironmentController::GetInstance();
    if (controller == nullptr) {
        return;
    }
    const std::optional<platform::Vector2> answer = PanelAnswerOnScreen(answers_);
    if (const std::optional<platform::Vector2> restart = answer ? answer : RestartButtonOnScreen()) {
        // Game over: a look at the question or the result, then the answer or the next run, as a player
        // chasing a best would.
        if (!readingResult_) {
            readingResult_ = true;
            cooldown_ = kResultReadSeconds;
            if (const endGameController* panel = OverPanel();
                !answer && panel->scoreTxt && panel->highScoreTxt) {
                platform::Log::Info("demo player: climbed {} ({})", panel->scoreTxt->text,
                                    panel->highScoreTxt->text);
            }
            return;
        }
        answers_ += answer ? 1 : 0;
        readingResult_ = false;
        // Now and then the gifts are opened on the home screen before the next run.
        if (!answer && ++gameOvers_ % GiftOpening::kEveryGameOvers == 0) {
            openGifts_ = GiftsManager::GiftCount() > 0;
        }
        std::optional<platform::Vector2> home;
        if (const endGameController* panel = OverPanel(); !answer && openGifts_ && panel != nullptr) {
            home = ScreenPointOf(panel->homeButton.Get());
        }
        // Acorns to spare go on power-up levels before the next run.
        const platform::Vector2 at = home ? *home : UpgradeShopping::NextTap().value_or(*restart);
        fromX_ = toX_ = at.x;
        fromY_ = toY_ = at.y;
        gesture_ = Gesture::Tap;
        gestureFrame_ = 0;
        cooldown_ = kHomeTapInterval;
        return;
    }
    if (UpgradeShopping::StoreOpen()) {
        if (const std::optional<platform::Vector2> shop = UpgradeShopping::NextTap()) {
            fromX_ = toX_ = shop->x;
            fromY_ = toY_ = shop->y;
            gesture_ = Gesture::Tap;
            gestureFrame_ = 0;
        }
        cooldown_ = kHomeTapInterval;
        return;
    }
    const auto* menu = controller->mainMenu ? controller->mainMenu->GetComponent<MainMenuManager>() : nullptr;
    const bool atHome =
        !Game::inGame && menu != nullptr && !menu->disableInput && controller->mainMenu->activeSelf();
    if (atHome) {
        if (openGifts_) {
            if (const std::optional<platform::Vector2> gift = GiftOpening::NextTap(true)) {
                fromX_ = toX_ = gift->x;
                fromY_ = toY_ = gift->y;
                gesture_ = Gesture::Tap;
                gestureFrame_ = 0;
                cooldown_ = kHomeTapInterval;
                return;
            }
            // The home screen still settling, the claw or a prize under way: the player waits.
            if (GiftOpening::MachineOpen() || (GiftsManager::GiftCount() > 0 && menu->disableTapToPlay)) {
                cooldown_ = 0.25f;
                return;
            }
            openGifts_ = false;
        }
        // Empty screen below the title: the home screen's tap-to-play.
        fromX_ = toX_ = static_cast<float>(platform::Screen::width()) * 0.5f;
        fromY_ = toY_ = static_cast<float>(platform::Screen::height()) * 0.3f;
        gesture_ = Gesture::Tap;
        gestureFrame_ = 0;
        cooldown_ = kHomeTapInterval;
        return;
    }
    if (const TutorialHelpBird* tutorial = ShownTutorial(*controller)) {
        if (HintUp(*tutorial)) {
            return;
        }
    }
    // The offers show only when they can be paid for. A head start skips the low stages' hazards and is
    // always worth taking; a bought revive is kept for a climb that has come far.
    if (const headStartButton* offer = controller->headButton.Get();
        offer != nullptr && offer->IsOffering()) {
        const platform::Vector3 at =
            offer->button ? offer->button->position() : offer->transform()->position();
        TapWorld(at.x, at.y);
        cooldown_ = kTapInterval;
        return;
    }
    if (const ReviveButton* offer = controller->reviveButton.Get();
        offer != nullptr && offer->IsOffering() &&
        UpgradeShopping::TakeRevive(offer->powerCount, Game::animPoints.GetValue(),
                                    controller->stageMeters)) {
        const platform::Vector3 at = offer->transform()->position();
        TapWorld(at.x, at.y);
        cooldown_ = kTapInterval;
        return;
    }
    if (!Game::inGame) {
        cooldown_ = 0.25f;
        return;
    }
    cooldown_ = !holdGears_ && TapNextGear() ? kTapInterval : 0.1f;
}

void AutoPlayer::Pump(float realDt) {
    sinceSwipe_ += realDt;
    lookIn_ -= realDt;
    calmFor_ += realDt;
    if (reactIn_) {
        *reactIn_ -= realDt;
    }
    switch (gesture_) {
        case Gesture::Tap:
            if (gestureFrame_++ == 0) {
                Press(platform::Vector2(fromX_, fromY_));
            } else {
                Release(platform::Vector2(toX_, toY_));
                gesture_ = Gesture::None;
            }
            return;
        case Gesture::Swipe: {
            const float t = static_cast<float>(gestureFrame_) / kSwipeFrames;
            const platform::Vector2 at(fromX_ + (toX_ - fromX_) * t, fromY_ + (toY_ - fromY_) * t);
            if (gestureFrame_ == 0) {
                Press(at);
            } else if (gestureFrame_ < kSwipeFrames) {
                Drag(at);
            } else {
                Release(at);
                gesture_ = Gesture::None;
            }
            ++gestureFrame_;
            return;
        }
        case Gesture::None:
            break;
    }
    if (Dodge()) {
        return;
    }
    cooldown_ -= realDt;
    if (cooldown_ <= 0) {
        Decide();
    }
}

}  // namespace app
