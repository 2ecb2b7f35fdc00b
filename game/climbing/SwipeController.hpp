#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"
#include "platform/input/Touch.hpp"

namespace platform {
class Camera;
}

class RacoonAnim;
class TutorialHelpBird;

/// The swipe input on the main camera: a quick sideways swipe that starts inside the play area pushes the
/// character's root sideways, swinging it on its rope; while the teleport power runs, a touch inside the
/// teleport area teleports the character there. Touches on handhelds, the mouse on desktops.
class SwipeController : public platform::Component {
  public:
    /// A swipe's length in gesture units per world unit of horizontal travel.
    static constexpr float kGestureScale = 170.0f;

    /// The live character's root; the rope system points it at every new character.
    platform::Ref<platform::GameObject> racoon;
    platform::Ref<RacoonAnim> racoonAnim;
    /// Game seconds when the current touch began.
    float fingerStartTime = 0.0f;
    /// World point where the current touch began.
    platform::Vector3 fingerStartPos;
    /// The current touch began inside the touch area.
    bool isSwipe = false;
    /// The mouse press began inside the touch area.
    bool isSwipe2 = false;
    /// Gesture units (see kGestureScale).
    float minSwipeDist = 50.0f;
    /// Game seconds.
    float maxSwipeTime = 0.5f;
    /// Length of the last swipe, gesture units.
    float gestureDist = 0.0f;
    /// Cleared by the gear field when a touch works a gear; the touch's end sets it again and swipes nothing.
    bool canSwipe = true;
    platform::Ref<TutorialHelpBird> tutorialScript;
    /// Impulse (N s) per gesture unit.
    float swipePower = 0.0f;
    /// World units; a point is inside when strictly between the edges.
    float touchAreaLeft = 0.0f;
    float touchAreaRight = 0.0f;
    float touchAreaTop = 0.0f;
    float touchAreaBottom = 0.0f;
    float teleportAreaLeft = 0.0f;
    float teleportAreaRight = 0.0f;
    float teleportAreaTop = 0.0f;
    float teleportAreaBottom = 0.0f;
    int touchCount = 0;
    platform::Touch touch;
    platform::Ref<platform::Camera> mainCamera;
    platform::Vector3 firstPressPos;
    platform::Vector3 secondPressPos;
    platform::Vector2 currentSwipe;

    void Start() override;
    void Update() override;
    const platform::MethodTable& Methods() const override;

    /// Takes the character component again from racoon (after a revive).
    void GetNewRaccoonScript();

    bool InTouchArea(platform::Vector3 point) const;
    bool InTeleportArea(platform::Vector3 point) const;

  private:
    void TouchRules();
    void MouseRules();
    platform::Vector3 ToWorld(platform::Vector2 screen) const;
    bool Stunned() const;
    /// Pushes the root left or right by the last gesture and plays the swing.
    void Push(bool right);
};
