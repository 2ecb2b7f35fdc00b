#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Subscription.hpp"

#include <string>

namespace platform {
class Animator;
class Button;
class Camera;
class Text;
}  // namespace platform

/// The game-over panel: the run's height and the best, and the way out of the run (home or a new run)
/// through the fade to black.
class endGameController : public platform::Component {
  public:
    /// The run's height, "12.34m".
    platform::Ref<platform::Text> scoreText;
    /// The best height, bestCaption then "12.34m".
    platform::Ref<platform::Text> bestText;
    std::string bestCaption;
    platform::Ref<platform::Button> homeButton;
    platform::Ref<platform::Button> restartButton;
    /// The fade to black; its "fadeToBlackReset" ends by reloading the scene.
    platform::Ref<platform::Animator> blackScreen;
    /// The camera that draws the fade.
    platform::Ref<platform::Camera> doorCamera;

    void Start() override;
    const platform::MethodTable& Methods() const override;

    /// Fills the panel with the run's result and stores the best.
    void endAnim();
    /// How the reloaded scene begins: "Home" or "Restart".
    void SetEndString(std::string mode);
    /// Leaves: the fade to black, which reloads the scene.
    void endAnimOut();
    /// The panel was filled and its buttons answer.
    bool IsShown() const { return shown_; }

  private:
    bool shown_ = false;
    bool leaving_ = false;
    // The buttons' listeners end with this controller.
    platform::Subscription homeClick_;
    platform::Subscription restartClick_;
};
