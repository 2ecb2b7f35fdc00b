#include "app/AutoPlayer.hpp"

#include "game/climbing/CogController.hpp"
#include "game/climbing/CogGen.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "game/progression/ReviveButton.hpp"
#include "game/progression/endGameController.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/RectTransformUtility.hpp"

namespace app {
namespace {

constexpr platform::Input::PointerId kFinger = 0;
// A person needs a moment between taps; this keeps the demo readable and the chain window real.
constexpr float kTapInterval = 0.22f;
constexpr float kHomeTapInterval = 1.5f;
constexpr float kResultReadSeconds = 2.5f;
// Below this the gears are off the bottom of the screen.
constexpr float kOffScreenY = -5.0f;
constexpr float kSwipeInterval = 5.0f;
constexpr int kSwipeFrames = 8;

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

std::optional<platform::Vector2> AutoPlayer::RestartButtonOnScreen() {
    const EnvironmentController* env = EnvironmentController::GetInstance();
    if (env == nullptr) {
        return std::nullopt;
    }
    const EnvironmentController& controller = *env;
    if (!controller.overPanel || !controller.overPanel->activeInHierarchy()) {
        return std::nullopt;
    }
    const auto* panel = controller.overPanel->GetComponent<endGameController>();
    if (panel == nullptr || !panel->IsShown() || !panel->restartButton) {
        return std::nullopt;
    }
    const auto* rect = panel->restartButton->GetComponent<platform::RectTransform>();
    const auto* canvas = panel->restartButton->GetComponentInParent<platform::Canvas>();
    if (rect == nullptr || canvas == nullptr) {
        return std::nullopt;
    }
    const std::array<platform::Vector3, 4> corners = rect->GetWorldCorners();
    const platform::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    return platform::RectTransformUtility::WorldToScreenPoint(canvas->rootCanvas()->eventCamera(), centre);
}

bool AutoPlayer::TapNextGear() {
    const std::optional<platform::Vector2> target = NextGearToTap();
    if (target) {
        TapWorld(target->x, target->y);
    }
    return target.has_value();
}

void AutoPlayer::Decide() {
    EnvironmentController* controller = EnvironmentController::GetInstance();
    if (controller == nullptr) {
        return;
    }
    if (const std::optional<platform::Vector2> restart = RestartButtonOnScreen()) {
        // Game over: a look at the result, then into the next run, as a player chasing a best would.
        if (!readingResult_) {
            readingResult_ = true;
            cooldown_ = kResultReadSeconds;
            return;
        }
        readingResult_ = false;
        fromX_ = toX_ = restart->x;
        fromY_ = toY_ = restart->y;
        gesture_ = Gesture::Tap;
        gestureFrame_ = 0;
        cooldown_ = kHomeTapInterval;
        return;
    }
    const auto* menu = controller->mainMenu ? controller->mainMenu->GetComponent<MainMenuManager>() : nullptr;
    const bool atHome =
        !Game::inGame && menu != nullptr && !menu->disableInput && controller->mainMenu->activeSelf();
    if (atHome) {
        // Empty screen below the title: the home screen's tap-to-play.
        fromX_ = toX_ = static_cast<float>(platform::Screen::width()) * 0.5f;
        fromY_ = toY_ = static_cast<float>(platform::Screen::height()) * 0.3f;
        gesture_ = Gesture::Tap;
        gestureFrame_ = 0;
        cooldown_ = kHomeTapInterval;
        return;
    }
    if (const ReviveButton* offer = controller->reviveButton.Get(); offer != nullptr && offer->IsOffering()) {
        const platform::Vector3 at = offer->transform()->position();
        TapWorld(at.x, at.y);
        cooldown_ = kTapInterval;
        return;
    }
    if (!Game::inGame) {
        cooldown_ = 0.25f;
        return;
    }
    if (sinceSwipe_ > kSwipeInterval && random_.Range(0, 4) == 0) {
        const float w = static_cast<float>(platform::Screen::width());
        const float y = static_cast<float>(platform::Screen::height()) * 0.45f;
        const bool right = random_.Range(0, 2) == 0;
        fromX_ = w * (right ? 0.35f : 0.65f);
        toX_ = w * (right ? 0.65f : 0.35f);
        fromY_ = toY_ = y;
        gesture_ = Gesture::Swipe;
        gestureFrame_ = 0;
        sinceSwipe_ = 0;
        cooldown_ = kTapInterval;
        return;
    }
    cooldown_ = TapNextGear() ? kTapInterval : 0.1f;
}

void AutoPlayer::Pump(float realDt) {
    sinceSwipe_ += realDt;
    switch (gesture_) {
        case Gesture::Tap:
            if (gestureFrame_++ == 0) {
                platform::Input::InjectTouchDown(kFinger, platform::Vector2(fromX_, fromY_));
            } else {
                platform::Input::InjectTouchUp(kFinger, platform::Vector2(toX_, toY_));
                gesture_ = Gesture::None;
            }
            return;
        case Gesture::Swipe: {
            const float t = static_cast<float>(gestureFrame_) / kSwipeFrames;
            const platform::Vector2 at(fromX_ + (toX_ - fromX_) * t, fromY_ + (toY_ - fromY_) * t);
            if (gestureFrame_ == 0) {
                platform::Input::InjectTouchDown(kFinger, at);
            } else if (gestureFrame_ < kSwipeFrames) {
                platform::Input::InjectTouchMove(kFinger, at);
            } else {
                platform::Input::InjectTouchUp(kFinger, at);
                gesture_ = Gesture::None;
            }
            ++gestureFrame_;
            return;
        }
        case Gesture::None:
            break;
    }
    cooldown_ -= realDt;
    if (cooldown_ <= 0) {
        Decide();
    }
}

}  // namespace app
