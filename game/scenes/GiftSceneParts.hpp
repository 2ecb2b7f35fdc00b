#pragma once

#include "platform/engine/Template.hpp"

namespace platform {
class AnimatorController;
class Button;
class GameObject;
class Scene;
}  // namespace platform
class GiftsManager;
class giftImage;
class MainMenuManager;
class PersistentDataManager;

/// The gifts' part of the game scene: the home screen's gift button with its badge, the claw machine that
/// slides in over the home screen (cabinet, claw, platform, the more-gifts button and the ray backdrop),
/// the gift and prize display templates with their animations, the prize tables, and the wiring to the
/// menu and the saved-data owner.
class GiftSceneParts {
  public:
    GiftSceneParts() = delete;

    /// Canvas units: where the machine waits while away, to the right of the screen.
    static constexpr float kMachineOutX = 900.0f;

    struct Machine {
        GiftsManager* manager = nullptr;
        /// The home button that opens and closes the machine, and its badge.
        platform::Button* open = nullptr;
        platform::GameObject* badge = nullptr;
        platform::Button* moreGifts = nullptr;
    };

    /// A gift: a GiftController on a 150 x 150 root with four paper corners, the bow (its button), the
    /// golden sparkles and the prize display; "Tremble" ends with OpenGift, "Blow" bursts it and ends it.
    static platform::Template GiftTemplate();
    /// Sorting order of the prize sparkles on the UI sorting layer: over the whole canvas.
    static constexpr int kSparkleOrder = 10;

    /// Builds the prize display on `display`, a 520 x 520 rect: the title (child 0), the detail (child 1),
    /// the picture (child 2), the hidden sparkles of each prize kind (under child 3) and the states
    /// "ShowImage" (bursts, then flows) and "CloseImage" (ends with the display). Used by the gifts and by
    /// the level prizes.
    static giftImage* BuildPrizeDisplay(platform::GameObject& display);
    /// The machine's states on the home screen's animator: "GiftsIn" and "GiftsOut".
    static void AddMenuStates(platform::AnimatorController& controller);
    /// Builds the machine in the menu's home content and wires it to the menu and the saved-data owner.
    static Machine Build(platform::Scene& scene, MainMenuManager& menu, PersistentDataManager& data);
};
