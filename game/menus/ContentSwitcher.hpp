#pragma once

#include <vector>

#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class RectTransform;
}  // namespace platform

/// What both panel switchers share: the content of up to four screens slides in and out along one axis
/// as the animator writes the progress `t`, and tab buttons switch the screen shown. Every operation is an
/// animation event or a tab button's binding.
class ContentSwitcher : public platform::Component {
  public:
    /// The content is in (alternation state of animateContent).
    bool active = false;
    /// Alternation counter of animateContent.
    int count = 0;
    /// A slide-in travels from -destiny to +destiny, canvas units.
    float destiny = 440.0f;
    /// The slidable contents of screens 1 to 4.
    platform::Ref<platform::RectTransform> content;
    platform::Ref<platform::RectTransform> content2;
    platform::Ref<platform::RectTransform> content3;
    platform::Ref<platform::RectTransform> content4;
    /// The content (1 to 4) that slides; any other number moves nothing.
    int numberScroll = 1;
    /// Slide progress, written by the switcher's animations.
    float t = 0.0f;
    bool Out = false;
    bool In = false;
    /// The anchored position given to the sliding content: its other coordinate stays this one's.
    platform::Vector3 position;
    /// The content's position on the sliding axis when the slide-out began.
    float iniPos = 0.0f;
    platform::Ref<platform::GameObject> colorPick;
    platform::Ref<platform::GameObject> lastActiveButton;
    platform::Ref<platform::GameObject> activeButton;
    /// A tab-button change is running.
    bool changeButtons = false;
    /// A screen change is running.
    bool changeScroll = false;
    /// Tint of the active tab's two images.
    platform::Color buttonColor1 = platform::Color::white();
    /// Label colour of an inactive tab.
    platform::Color buttonColor2 = platform::Color::white();
    platform::Ref<platform::GameObject> activeScrollView;
    platform::Ref<platform::GameObject> toBeActiveScrollView;
    /// Shown only with the clothes store screen.
    platform::Ref<platform::GameObject> characterButtons;
    int toBeActiveNumber = 1;
    /// The scene's bindings of the tab buttons; they end with the switcher.
    std::vector<platform::Subscription> tabClicks;

    /// Every second call is dropped: slide in, nothing, slide out, nothing, ...
    void animateContent();
    void iniOut();
    void iniIn();
    /// A tab press: nothing while a change runs or on the active tab; else the tabs swap looks and
    /// "ChangeFrame" plays.
    void StartButtonAnimation(platform::GameObject* button);
    void IniSetScrollViewNumber(int number);
    void IniChangeScrollview(platform::GameObject* screen);
    /// Events of "ChangeFrame".
    virtual void SetScrollViewNumber() = 0;
    virtual void ChangeScrollView();
    void ButtonAnimationFinished();
    void hideColorPick();
    void showColorPick();

    void Update() override;
    const platform::MethodTable& Methods() const override;

  protected:
    explicit ContentSwitcher(bool vertical) : vertical_(vertical) {}

    /// Before a tab change takes effect (the vertical switcher clicks).
    virtual void OnTabPressed() {}
    /// The clothes store screen, which brings the character buttons with it.
    virtual bool IsClothesStoreScreen(const platform::GameObject* screen) const;
    /// Draws a tab as the active one or as an inactive one.
    void DrawTab(platform::GameObject* button, bool activeLook) const;
    platform::RectTransform* SlidingContent() const;

  private:
    void Place(float slide);

    bool vertical_;
};
