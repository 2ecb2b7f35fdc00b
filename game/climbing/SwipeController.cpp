/*
 * Turns touches or mouse drags into sideways pushes on the character's body, and a press in the
 * teleport area into a teleport. Update picks one rule set by device type; both store the world
 * point where the press began and compare it with the point of release. The horizontal travel goes
 * into gestureDist, which Push reads for its impulse, so it has to be written before Push is
 * called. While canSwipe is false neither rule set accepts a new press; the end of a touch or the
 * release of the button sets it again.
 */
#include "game/climbing/SwipeController.hpp"

#include <cmath>

#include "game/climbing/RacoonAnim.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/menus/TutorialHelpBird.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Device.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Camera.hpp"

namespace {

// A mouse drag counts as sideways while its direction stays within this of the horizontal.
constexpr float kMouseSidewaysY = 0.5f;

// The edges themselves are outside, so an area whose edges are all still 0 contains no point.
bool StrictlyInside(platform::Vector3 p, float left, float right, float top, float bottom) {
    return left < p.x && p.x < right && bottom < p.y && p.y < top;
}

}  // namespace

void SwipeController::Start() {
    GetNewRaccoonScript();
    if (racoonAnim) {
        racoonAnim->swipe = this;
    }
    // The environment's camera comes first; one on this object is used only when that gives none.
    if (EnvironmentController* env = EnvironmentController::GetInstance()) {
        mainCamera = env->mainCamera;
    }
    if (!mainCamera) {
        mainCamera = GetComponent<platform::Camera>();
    }
}

void SwipeController::GetNewRaccoonScript() {
    racoonAnim = racoon ? racoon->GetComponentInChildren<RacoonAnim>(true) : nullptr;
}

bool SwipeController::InTouchArea(platform::Vector3 point) const {
    return StrictlyInside(point, touchAreaLeft, touchAreaRight, touchAreaTop, touchAreaBottom);
}

bool SwipeController::InTeleportArea(platform::Vector3 point) const {
    return StrictlyInside(point, teleportAreaLeft, teleportAreaRight, teleportAreaTop, teleportAreaBottom);
}

// With no camera the screen coordinates pass through unchanged, so areas and distances are then
// measured in pixels.
platform::Vector3 SwipeController::ToWorld(platform::Vector2 screen) const {
    return mainCamera ? mainCamera->ScreenToWorldPoint({screen.x, screen.y, 0.0f})
                      : platform::Vector3(screen.x, screen.y, 0.0f);
}

bool SwipeController::Stunned() const {
    return racoonAnim && racoonAnim->isUnconscious;
}

void SwipeController::Update() {
    // A frozen game ignores input. The check on racoon also covers Push, which uses it without
    // another test.
    if (!racoon || platform::Time::timeScale() == 0.0f) {
        return;
    }
    switch (platform::Device::deviceType()) {
        case platform::DeviceType::Desktop:
            MouseRules();
            break;
        case platform::DeviceType::Handheld:
            TouchRules();
            break;
        case platform::DeviceType::Unknown:
            break;
    }
}

void SwipeController::TouchRules() {
    touchCount = platform::Input::touchCount();
    // All fingers share one start point, start time and isSwipe; the latest accepted touch sets
    // them.
    for (int i = 0; i < touchCount; ++i) {
        touch = platform::Input::GetTouch(i);
        switch (touch.phase) {
            case platform::TouchPhase::Began:
                if (!canSwipe) {
                    break;
                }
                fingerStartTime = platform::Time::time();
                fingerStartPos = ToWorld(touch.position);
                // The teleport happens on contact, not on release, and the same touch can still
                // become a swipe if it also lies in the touch area.
                if (Game::canTeleport && InTeleportArea(fingerStartPos) && racoonAnim) {
                    racoonAnim->teleport(fingerStartPos);
                }
                isSwipe = InTouchArea(fingerStartPos);
                break;
            case platform::TouchPhase::Moved:
            case platform::TouchPhase::Stationary:
                break;
            case platform::TouchPhase::Ended: {
                if (!canSwipe) {
                    // This touch worked a gear.
                    canSwipe = true;
                    break;
                }
                const platform::Vector3 d = ToWorld(touch.position) - fingerStartPos;
                gestureDist = std::fabs(d.x) * kGestureScale;
                // With the default limits a touch must travel more than 50 / 170, about 0.29 world
                // units, sideways in under 0.5 game seconds. A move of (0.4, 0.1) gives 68 and
                // pushes right; (0.4, 0.5) gives 68 too but is steeper than it is wide, so it does
                // nothing.
                if (isSwipe && platform::Time::time() - fingerStartTime < maxSwipeTime &&
                    gestureDist > minSwipeDist && std::fabs(d.x) > std::fabs(d.y) && !Stunned()) {
                    Push(d.x > 0.0f);
                }
                break;
            }
            case platform::TouchPhase::Canceled:
                isSwipe = false;
                canSwipe = true;
                break;
        }
    }
}

// Unlike a touch, a drag has no time limit and no minimum length; a short one just pushes weakly.
void SwipeController::MouseRules() {
    if (platform::Input::GetMouseButtonDown(0) && canSwipe) {
        const platform::Vector3 mouse = platform::Input::mousePosition();
        firstPressPos = ToWorld({mouse.x, mouse.y});
        isSwipe2 = InTouchArea(firstPressPos);
        if (Game::canTeleport && InTeleportArea(firstPressPos) && racoonAnim) {
            racoonAnim->teleport(firstPressPos);
        }
    }
    if (platform::Input::GetMouseButtonUp(0)) {
        canSwipe = true;
        if (isSwipe2 && !Stunned()) {
            isSwipe2 = false;
            const platform::Vector3 mouse = platform::Input::mousePosition();
            secondPressPos = ToWorld({mouse.x, mouse.y});
            const platform::Vector3 d = secondPressPos - firstPressPos;
            gestureDist = std::fabs(d.x) * kGestureScale;
            // A click without a drag normalises to zero and swings nothing.
            currentSwipe = platform::Vector2(d.x, d.y).Normalized();
            // The normalised y is the sine of the drag's angle, so 0.5 accepts less than 30
            // degrees from the horizontal: (2, 1) gives about 0.45 and swings, (1, 1) gives about
            // 0.71 and does not.
            const bool sideways = -kMouseSidewaysY < currentSwipe.y && currentSwipe.y < kMouseSidewaysY;
            if (currentSwipe.x < 0.0f && sideways) {
                Push(false);
            } else if (currentSwipe.x > 0.0f && sideways) {
                Push(true);
            }
        }
    }
}

// The impulse grows with the drag: 0.4 world units sideways make gestureDist 68 and the impulse 68
// * swipePower. Without a body the swing animation still plays.
void SwipeController::Push(bool right) {
    if (auto* body = racoon->GetComponent<platform::Rigidbody2D>()) {
        const platform::Vector2 direction = right ? platform::Vector2::right() : platform::Vector2::left();
        body->AddForce(direction * gestureDist * swipePower, platform::ForceMode2D::Impulse);
    }
    if (racoonAnim) {
        if (right) {
            racoonAnim->SwipeRightAnim();
        } else {
            racoonAnim->SwipeLeftAnim();
        }
    }
    if (TutorialHelpBird* tutorial = tutorialScript.Get();
        Game::inTutorial && tutorial != nullptr && tutorial->gameObject()->activeInHierarchy()) {
        tutorial->AddToSwipeCount();
    }
}

const platform::MethodTable& SwipeController::Methods() const {
    static const auto table = platform::MethodTable::Of<SwipeController>(
        {{"GetNewRaccoonScript", &SwipeController::GetNewRaccoonScript}});
    return table;
}
