#pragma once

#include <string>

#include "game/menus/ContentSwitcher.hpp"

class MainMenuManager;

/// The vertical panel switcher of the full-screen panels with scrolling rows; the store panel switches
/// its four screens with it. Layout it relies on: the panel's first child holds the screens at indices 1
/// to 4 (the clothes store screen at 2) and the row of tab buttons at 6, whose child 1 is the clothes tab.
class ContentAnim : public ContentSwitcher {
  public:
    ContentAnim() : ContentSwitcher(true) {}

    /// For the panel's enter and exit sounds.
    platform::Ref<MainMenuManager> mainMenuScript;

    /// Nothing: the vertical switcher takes the new number in ChangeScrollView.
    void SetScrollViewNumber() override;
    void ChangeScrollView() override;
    /// The store panel's animation events: the menu's enter or exit sound.
    void animEvSoundEnterExit();
    /// Puts the store on its clothes screen at once, with the clothes tab drawn active; no animation and
    /// no WillBecomeActive (the store's opening calls that).
    void ChangeScrollViewToClothes(const std::string& category);

    /// The panel starts hidden.
    void Start() override;
    const platform::MethodTable& Methods() const override;

    static constexpr int kClothesScreen = 2;
    static constexpr int kTabRow = 6;

  protected:
    void OnTabPressed() override;
    bool IsClothesStoreScreen(const platform::GameObject* screen) const override;

  private:
    platform::Transform* Screens() const;
};
