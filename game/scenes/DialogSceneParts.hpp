#pragma once

#include <memory>
#include <string>

#include "platform/engine/Template.hpp"
#include "platform/engine/Vector2.hpp"

namespace platform {
class AnimatorController;
class Button;
class GameObject;
class Scene;
class Transform;
}  // namespace platform

class ContentSwitcher;
class ModalsManager;
class specialBackground;

/// The menus' shared pieces of the game scene: the keyed dialogs the registry makes, the ray backdrop
/// behind reward moments, the panel switchers' tab change and tabs, and the canvas's drag threshold.
class DialogSceneParts {
  public:
    DialogSceneParts() = delete;

    // Real seconds of the dialogs' entry and exit.
    static constexpr float kModalIn = 0.3f;
    static constexpr float kModalOut = 0.25f;
    // "ChangeFrame": the old content slides out until kChangeOut, the screens swap and the new content
    // slides in until kChangeIn, and the change ends at kChangeEnd.
    static constexpr float kChangeOut = 0.3f;
    static constexpr float kChangeIn = 0.65f;
    static constexpr float kChangeEnd = 0.7f;
    // Real seconds of one turn of the rays, fast and slow.
    static constexpr float kRaysTurn = 8.0f;
    static constexpr float kRaysSlowTurn = 20.0f;
    static constexpr float kBackdropIn = 0.4f;
    static constexpr float kBackdropOut = 0.35f;

    /// The animated fields the dialogs and switchers use. Safe to call more than once.
    static void RegisterFields();
    /// Fills the registry with the four keyed dialogs, loads their texts and gives the canvas the drag
    /// threshold that lets lists of buttons scroll.
    static void Build(platform::GameObject& canvas, ModalsManager& registry);

    /// "BasicModal": title, message, a green positive and a red negative button.
    static platform::Template BasicModalTemplate();
    /// "LoginModal": as the basic dialog, with two teal provider buttons.
    static platform::Template LoginModalTemplate();
    /// "SmileModal": a smiling badge over the dialog, and a close button.
    static platform::Template SmileModalTemplate();
    /// "ReplayModal": the game-over panel's replay dialog, with its close button.
    static platform::Template ReplayModalTemplate();

    /// A ray backdrop stretched over parent, hidden until a caller shows and opens it.
    static specialBackground* AddRayBackdrop(platform::Scene& scene, platform::Transform* parent, int number);

    /// A switcher's own animator: "Idle" and the tab change "ChangeFrame", in real time.
    static std::shared_ptr<const platform::AnimatorController> ChangeFrameController();
    /// A tab button: its image, an inner face (first child) and a label (second child).
    static platform::Button* AddTab(platform::Scene& scene, platform::Transform* parent, std::string name,
                                    std::string label, platform::Vector2 position, platform::Vector2 size);
    /// Binds a tab to its switcher: a click picks the screen's number, the screen and the tab.
    static void BindTab(ContentSwitcher& switcher, platform::Button& tab, int number,
                        platform::GameObject* screen);
};
