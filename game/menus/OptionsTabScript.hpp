#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/models/SettingsOption.hpp"
#include "game/store/ScrollRowView.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class Animator;
class Button;
class Camera;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace platform
class ModalOptionsManager;

/// One row of the settings screen: the setting's icon and title and an on/off button coloured by its
/// state. The row holds the settings list's own record, so a change is seen by every reader at once. Its
/// first child holds the visuals, shown only inside the screen's band while the panel's switcher is in.
class OptionsTabScript : public platform::Component {
  public:
    static constexpr platform::Color kOnColour{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr platform::Color kOffColour{1.0f, 0.0f, 0.0f, 1.0f};
    /// The button's face, tinted by the state colour.
    static constexpr const char* kToggleSprite = "options_toggle";

    /// The record in the saved-data owner's list, found by its id each time: the list may grow or be
    /// rebuilt, so a pointer kept from the set-up could dangle. Null before the set-up or once it is gone.
    Models::SettingsOption* option() const;
    /// Called after a tap with the setting's new state; none unless set.
    std::function<void(bool)> toggleCallback;
    /// Whether the row's visuals are shown.
    bool active = false;

    // Parts of the row template. The button's first child shows the state colour.
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Image> tab;
    platform::Ref<platform::Text> title;
    platform::Ref<platform::Animator> anim;
    platform::Ref<platform::Camera> uiCamera;
    /// The screen whose band the row culls against.
    platform::Ref<ModalOptionsManager> screen;
    platform::Subscription buttonClick;

    /// Sets a new row up under content at position (scale 1): title, background when given, button colour;
    /// its visuals start hidden. The icon and the button's face are painted when the row first shows.
    void RearrangeTabs(Models::SettingsOption& setting, platform::RectTransform* content,
                       platform::Vector3 position, const std::shared_ptr<platform::Sprite>& background);
    /// The button's action: the press pop and its sound, the toggle, the new colour, the callback.
    void Icon();
    /// Green when the setting is on, red when it is off.
    void UpdateCogs();
    void SetToggleListener(std::function<void(bool)> callback);

    /// The visibility band.
    void Update() override;
    const platform::MethodTable& Methods() const override;

  private:
    std::string optionId_;
    void SetVisualsShown(bool shown);
    void PaintPictures();

    ScrollRowView view_;
    bool painted_ = false;
};
