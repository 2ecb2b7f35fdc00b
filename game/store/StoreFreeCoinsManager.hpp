#pragma once

#include <memory>
#include <vector>

#include "game/menus/ScreenManager.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class Image;
class RawImage;
class RectTransform;
class Sprite;
class Text;
}  // namespace platform
class FreeCoinsTabScript;
class MainMenuManager;

/// The store's free-acorns screen: one row per free offer (likes get none), built once per scene load.
/// While it is shown the rows' countdowns are refreshed once a second of real time, so they run while the
/// game is frozen behind the menus; the refresh is one chain however often the screen is shown, and it
/// stops when the screen or the store is left. A badge outside the screen tells whether an offer is ready.
class StoreFreeCoinsManager : public platform::Component, public ScreenManager {
  public:
    static constexpr float kRowHeight = 195.0f;
    static constexpr float kRowLift = 100.0f;
    static constexpr float kContentPadding = 230.0f;
    /// Real seconds between two refreshes of the countdowns.
    static constexpr float kRefreshSeconds = 1.0f;

    int inicialPosition = 600;
    platform::Ref<platform::RectTransform> content;
    platform::Template rowTemplate;
    /// The tab sprite of the rows of even index.
    std::shared_ptr<platform::Sprite> darkerTab;
    float topLimit = 1.0f;
    float bottomLimit = 0.0f;
    platform::Ref<platform::Image> cog1;
    platform::Ref<platform::Image> cog2;
    platform::Ref<platform::RawImage> rope;
    platform::Vector3 rot;
    platform::Vector2 offset;
    /// The badge's label; the badge is its parent object.
    platform::Ref<platform::Text> BadgeText;
    platform::Ref<MainMenuManager> mainMenu;

    std::vector<platform::Ref<FreeCoinsTabScript>> freeCoinsScripts;
    /// The once-a-second refresh is running.
    bool updateWaitLabels = false;
    float rpmTemp = 0.0f;

    /// Builds the rows under content in the offers' order, hides the screen and draws the badge.
    void Setup();
    /// The badge shown exactly when an offer is available.
    void UpdateBadges();
    /// The list back at its top, the badge, and the refresh (re)started: one chain.
    void WillBecomeActive() override;
    /// Ticks every row, then comes back after a second of real time while the refresh runs.
    void UpdateWaitLabels();
    /// Ends the refresh.
    void StopUpdatingLabels();

    /// The scroll decoration.
    void Update() override;
    /// Leaving the screen, or the store with it, ends the refresh.
    void OnDisable() override;
    const platform::MethodTable& Methods() const override;
};
