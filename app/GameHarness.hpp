#pragma once

#include "app/GameApp.hpp"
#include "platform/engine/Vector2.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace app {

/// The whole game under test: a temporary data folder (kept across Restart, removed at the end), a seeded
/// random source, fixed 60 fps frames, headless drawing and recorded sound, and the player's hands.
class GameHarness {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    /// The game starts as a returning player's does, with the first-run tutorial already done (switched
    /// off before any run), unless `firstRunTutorial`: then a fresh start plays the tutorial.
    explicit GameHarness(std::uint64_t seed = 1, bool firstRunTutorial = false);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    /// Starts the game process (loader scene first).
    void Start();
    /// Ends this process and starts a new one on the same data folder, as a player relaunching would.
    void Restart();

    void RunFrames(int frames);
    /// Frames until this much real time has passed (60 fps).
    void RunRealSeconds(float seconds);
    /// Frames until this much game time has passed; gives up after `maxRealSeconds` of frames (e.g. when
    /// the game is frozen) and returns false then.
    bool RunGameSeconds(float seconds, float maxRealSeconds = 60.0f);

    /// A touch that begins and ends at a screen point (pixels, origin bottom-left).
    void TapScreen(platform::Vector2 screenPoint);
    /// A touch at a world point, seen through the main camera.
    void TapWorld(platform::Vector2 worldPoint);
    /// A finger moved from one screen point to another over `seconds` of frames.
    void Swipe(platform::Vector2 from, platform::Vector2 to, float seconds = 0.15f);
    /// The phone's back key.
    void PressBack();
    /// Switches the first-run tutorial off and stores it, as a player can on the settings screen, for
    /// tests whose runs are not about the tutorial. Needs the game scene loaded.
    static void SwitchTutorialOff();

    const std::filesystem::path& dataFolder() const { return folder_; }
    /// Where the game's painted art is kept for every test process of this user, so the tests start as a
    /// player's later start does, without writing into the player's own cache.
    static std::filesystem::path ArtCacheFolder();

  private:
    static void SkipTutorial();

    std::uint64_t seed_;
    bool firstRunTutorial_ = false;
    std::filesystem::path folder_;
    std::unique_ptr<GameApp> app_;
};

}  // namespace app
