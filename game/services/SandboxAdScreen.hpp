#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Subscription.hpp"

namespace platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace platform

/// The sandbox ad on the screen: while the ad service on this machine plays an ad, this shows it full
/// screen over everything, with its kind, its placement, how long it has left and a skip control.
class SandboxAdScreen : public platform::Component {
  public:
    /// Scene data: the overlay (hidden while no ad plays) and its parts.
    platform::Ref<platform::GameObject> screen;
    platform::Ref<platform::Text> kind;
    platform::Ref<platform::Text> placement;
    platform::Ref<platform::Text> countdown;
    platform::Ref<platform::Text> hint;
    platform::Ref<platform::Image> progress;
    platform::Ref<platform::RectTransform> spinner;
    platform::Ref<platform::Button> skipButton;
    platform::Ref<platform::Text> skipLabel;

    void Start() override;
    void Update() override;

    /// Whether an ad is on the screen.
    bool showing() const { return showing_; }

  private:
    void Refresh();

    bool showing_ = false;
    float turn_ = 0.0f;
    platform::Subscription skipClick_;
};
