#pragma once

#include <array>
#include <string>

#include "platform/engine/Vector2.hpp"

namespace platform {
class Button;
class Camera;
class GameObject;
class Scene;
class Text;
class Transform;
}  // namespace platform
class MainMenuManager;
class PopulateMissionStars;

/// The menu shell's part of the game scene: the home screen with its buttons and sub-panels, the
/// full-screen panels (store, settings, credits) with their titles and back buttons, the pause panel with
/// its three mission slots, their animations, and the menu manager wired to all of them.
class MenuSceneParts {
  public:
    MenuSceneParts() = delete;

    /// A full-screen panel and its back button.
    struct Panel {
        platform::GameObject* panel = nullptr;
        platform::Button* back = nullptr;
    };

    struct Home {
        platform::GameObject* panel = nullptr;
        /// The mission rows, level 1 to 3: each row's child 0 is its progress image.
        std::array<platform::GameObject*, 3> missionRows{};
        std::array<platform::Text*, 3> missionTexts{};
        /// The player-level bar; its sizes come from the mission-complete screen, wired by the scene.
        PopulateMissionStars* levelBar = nullptr;
        platform::Button* missions = nullptr;
        platform::Button* store = nullptr;
        platform::Button* extras = nullptr;
        // In the extras sub-panel.
        platform::Button* settings = nullptr;
        platform::Button* credits = nullptr;
        platform::Button* achievements = nullptr;
        platform::Button* leaderboard = nullptr;
        /// The website, Facebook, Twitter and rating links.
        std::array<platform::Button*, 4> links{};
    };

    /// The menu object (the canvas's first child): the home content first, then the screen lock, which
    /// blocks the home and the world behind every panel.
    struct Menu {
        platform::GameObject* object = nullptr;
        Home home;
        platform::GameObject* lock = nullptr;
    };

    struct Pause {
        platform::GameObject* panel = nullptr;
        platform::Button* resume = nullptr;
        platform::Button* store = nullptr;
        std::array<platform::GameObject*, 3> missionSlots{};
        std::array<platform::Text*, 3> missionTexts{};
    };

    /// What the menu manager is wired to.
    struct Wiring {
        Menu menu;
        Panel store;
        Panel options;
        Panel credits;
        Pause pause;
        platform::GameObject* canvas = nullptr;
        platform::GameObject* gameOver = nullptr;
        /// The game-over panel's store button.
        platform::Button* gameOverStore = nullptr;
        platform::Camera* uiCamera = nullptr;
    };

    /// The menu object under the canvas root, with its animator (off until the home screen's entry).
    static Menu AddMenu(platform::Scene& scene, platform::Transform* canvas);
    /// A full-screen panel as the first child of a holder under the canvas root; hidden until opened.
    static Panel AddStorePanel(platform::Scene& scene, platform::Transform* canvas);
    static Panel AddOptionsPanel(platform::Scene& scene, platform::Transform* canvas);
    static Panel AddCreditsPanel(platform::Scene& scene, platform::Transform* canvas);
    /// The pause panel in its holder under the canvas root; it hides itself in its first frame.
    static Pause AddPausePanel(platform::Scene& scene, platform::Transform* canvas);
    /// The menu manager on the menu object, with every button bound to its operation.
    static MainMenuManager* AddMainMenu(const Wiring& wiring);

    /// The brass "STORE" button of the pause and game-over panels, named "StoreButton".
    static platform::Button* AddStoreButton(platform::Scene& scene, platform::Transform* parent,
                                            platform::Vector2 position);
    /// The first button named "StoreButton" under root; null when it has none.
    static platform::Button* StoreButtonIn(const platform::GameObject& root);
    /// A teal button on a brass-rimmed plate with a label.
    static platform::Button* AddButton(platform::Scene& scene, std::string name, platform::Transform* parent,
                                       platform::Vector2 position, platform::Vector2 size, std::string label,
                                       int fontSize = 44);
};
