/*
 * Checks what the controller sets up when its scene is loaded, from the start mode, the settings
 * and the stored preferences, and what it leaves when it is destroyed. The timing has three steps:
 * Load runs the creation step (masks, framing, instance), the first Frame the start step (home
 * panel, mix, start line), and the next one sets the door playing. What a step reads must
 * therefore be stored before it. Game's flags, the preferences and realScreen outlive a scene, so
 * several tests load more than once to see what carries over.
 */
#include "game/core/EnvironmentController.hpp"

#include "game/savedata/SecurePlayerPrefs.hpp"
#include "platform/render/Screen.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "tests/game/core/EnvironmentControllerScene.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

namespace {

using Resolution = EnvironmentController::Resolution;

class EnvironmentControllerStartUpTest : public EnvironmentControllerScene {};

struct StartModeCase {
    const char* name;
    std::optional<std::string> mode;
    platform::Vector3 cameraPosition;
    float cameraSize;
    // 0 hides the game until the long door's event restores the mask; the modes with a short door
    // leave it at kGame.
    std::uint32_t maskAfterCreation;
    const char* door;  // the door that plays, and its animation
    const char* doorAnimation;
    bool runStarts;  // start line shown, pausing allowed, home panel hidden, music stopped, mix in play
    bool inGameAfterDoor;
};

class EnvironmentControllerStartModeTest : public EnvironmentControllerScene,
                                           public ::testing::WithParamInterface<StartModeCase> {};

TEST_P(EnvironmentControllerStartModeTest, FramesTheCameraPlaysItsDoorAndStartsWhatTheModeStarts) {
    const StartModeCase& c = GetParam();
    EnvironmentController& controller = Load({.mode = c.mode});

    EXPECT_EQ(EnvironmentController::GetInstance(), &controller);
    EXPECT_FLOAT_EQ(mainCamera->transform()->position().y, c.cameraPosition.y);
    EXPECT_FLOAT_EQ(mainCamera->transform()->position().z, c.cameraPosition.z);
    EXPECT_FLOAT_EQ(mainCamera->orthographicSize, c.cameraSize);
    EXPECT_EQ(mainCamera->cullingMask, c.maskAfterCreation);
    // Noted before the main camera's mask is cleared: in the FirstLaunch row the camera holds 0
    // while this is still kGameMask, and that is what makes the mask recoverable.
    EXPECT_EQ(controller.normalAllowedLayersMask, kGameMask);
    EXPECT_EQ(controller.uiNormalAllowedLayersMask, kUiMask);
    EXPECT_FALSE(renderCamera->activeSelf());
    EXPECT_FALSE(freezeQuad->activeSelf());
    EXPECT_FALSE(uiFreezeQuad->activeSelf());

    Frame();
    EXPECT_EQ(home->activeSelf(), !c.runStarts);
    EXPECT_EQ(Game::canPause, c.runStarts);
    EXPECT_EQ(line->gameObject()->activeSelf(), c.runStarts);
    EXPECT_EQ(Mix("MENU"), c.runStarts ? 0.0f : 1.0f);
    EXPECT_EQ(Mix("AMBIENCE"), c.runStarts ? 1.0f : 0.0f);
    const platform::InstanceRecord& music = Sound("event:/Music/Music");
    // A restart cuts the menu music at once, while StartGame lets it go through its TRANSITION
    // parameter.
    EXPECT_EQ(music.Count(platform::LifecycleStep::StoppedImmediately), c.runStarts ? 1 : 0);
    EXPECT_EQ(music.released, c.runStarts);

    // The door waits one frame, so the long door destroyed at creation is gone when it looks.
    Frame();
    // Wrapped in std::string so that the text is compared; two const char pointers would compare
    // addresses.
    platform::GameObject* door = c.door == std::string("DoorScreen") ? doorScreen.Get() : doorScreen2.Get();
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(door->GetComponent<platform::Animator>()->enabled());
    EXPECT_EQ(StateOf(*door), c.doorAnimation);
    if (c.door == std::string("DoorScreen2")) {
        EXPECT_FALSE(doorScreen);
    }

    // The two waits bracket the delay from both sides: no run after 0.9 s, a run after 1.05 s,
    // while the 2 s door clip is still playing.
    RunRealSeconds(0.9f);
    EXPECT_FALSE(Game::inGame);
    RunRealSeconds(0.15f);
    EXPECT_EQ(Game::inGame, c.inGameAfterDoor);
    EXPECT_EQ(controller.calculateFps, c.inGameAfterDoor);
}

constexpr std::uint32_t kGame = EnvironmentControllerScene::kGameMask;
// The menu's camera stands 2.9 units lower and covers a height of 6 units, twice its size of 3.0;
// in play the size 6.4 covers 12.8.
constexpr platform::Vector3 kMenuFraming{0.0f, -2.9f, -10.0f};
constexpr platform::Vector3 kPlayFraming{0.0f, 0.0f, -10.0f};

// clang-format off
const StartModeCase kStartModes[] = {
    {"FirstLaunch",  std::nullopt, kMenuFraming, 3.0f, 0u,    "DoorScreen",  "StartHomeLong", false, false},
    {"Home",         "Home",       kMenuFraming, 3.0f, kGame, "DoorScreen2", "StartHome",     false, false},
    {"Restart",      "Restart",    kPlayFraming, 6.4f, kGame, "DoorScreen2", "StartRestart",  true,  true},
    {"AnyOtherText", "Elsewhere",  kMenuFraming, 3.0f, 0u,    "DoorScreen",  "StartHomeLong", false, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Modes, EnvironmentControllerStartModeTest, ::testing::ValuesIn(kStartModes),
                         [](const ::testing::TestParamInfo<StartModeCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

TEST_F(EnvironmentControllerStartUpTest, RestartDoorWaitsInRealTimeWhileTheGameIsFrozen) {
    Load({.mode = "Restart"});
    // Set after the creation and before the first frame, so the whole door wait runs with game
    // time stopped.
    platform::Time::SetTimeScale(0.0f);
    Frame();
    Frame();
    EXPECT_EQ(StateOf(*doorScreen2), "StartRestart");
    RunRealSeconds(0.9f);
    EXPECT_FALSE(Game::inGame);
    RunRealSeconds(0.15f);
    EXPECT_TRUE(Game::inGame);
    // Still 0, so the second that passed was counted in real time.
    EXPECT_EQ(platform::Time::time(), 0.0f);
}

TEST_F(EnvironmentControllerStartUpTest, RestartWithTheTutorialKeepsTheStartLineHiddenAndStartsTheTutorial) {
    LoadAndStart({.mode = "Restart", .tutorial = true});
    // The tutorial takes the place of the start line, though the mode alone would show it.
    EXPECT_FALSE(line->gameObject()->activeSelf());
    EXPECT_TRUE(tutorial->activeSelf());
    EXPECT_TRUE(Game::inTutorial);
}

TEST_F(EnvironmentControllerStartUpTest, TutorialNeedsItsObjectAndTheSetting) {
    LoadAndStart({.mode = "Restart", .tutorial = false});
    EXPECT_FALSE(tutorial->activeSelf());
    EXPECT_FALSE(Game::inTutorial);

    // Now the setting is on and the object is missing, so the two conditions are seen to fail one
    // at a time.
    LoadAndStart({.mode = "Restart", .tutorial = true, .withTutorialObject = false});
    EXPECT_FALSE(Game::inTutorial);
}

// A death in mid-tutorial or mid head start leaves these set across the reload; kept, they would hold
// the hazard schedule and the gear spawning back in every later run.
TEST_F(EnvironmentControllerStartUpTest, EveryRunStartClearsTheTutorialAndHeadStartFlagsLeftBehind) {
    struct Case {
        const char* mode;
        bool tutorial;
        bool inTutorialAfter;
    };
    for (const Case c :
         {Case{"Restart", false, false}, Case{"Restart", true, true}, Case{"Home", false, false}}) {
        EnvironmentController& controller = Load({.mode = c.mode, .tutorial = c.tutorial});
        // Raised after creation, so clearing them in the creation step would not pass: the start
        // of the run itself has to do it. With the tutorial setting on, inTutorial ends true
        // because the tutorial has started anew.
        Game::inTutorial = true;
        Game::headStart = true;
        Frame();
        if (std::string_view(c.mode) == "Home") {
            controller.StartGame();  // the home screen's tap-to-play
        }
        EXPECT_EQ(Game::inTutorial, c.inTutorialAfter) << c.mode << " " << c.tutorial;
        EXPECT_FALSE(Game::headStart) << c.mode << " " << c.tutorial;
    }
}

TEST_F(EnvironmentControllerStartUpTest, CreationResetsTheRunFlagAndPicksTheLanguage) {
    Game::inGame = true;
    platform::Device::SetSystemLanguage(platform::SystemLanguage::Portuguese);
    Load();
    EXPECT_FALSE(Game::inGame);
    EXPECT_EQ(platform::Localisation::Language(), "pt");

    platform::Device::SetSystemLanguage(platform::SystemLanguage::English);
    Load();
    EXPECT_EQ(platform::Localisation::Language(), "en-US");
}

TEST_F(EnvironmentControllerStartUpTest, StageIndexStartsAtTheFirstThresholdOrNone) {
    // The -1 marks that there is no threshold to wait for; with four of them the index starts at
    // 0, the one at 100.
    EXPECT_EQ(Load().currentStageMetersIndex, -1);
    EXPECT_EQ(Load({.stageMeters = {100.0f, 250.0f, 450.0f, 700.0f}}).currentStageMetersIndex, 0);
}

TEST_F(EnvironmentControllerStartUpTest, StoresTheAnalyserRecordsOnlyWhenAbsent) {
    PrepareSavedData();
    // Stored after the first load, so that the next one finds a count already there and must keep
    // its 3.
    SecurePlayerPrefs::SetInt(Constants::SETTINGS_IDS_ANALYZER_COUNT, 3, 0);
    LoadAndStart();
    EXPECT_TRUE(platform::PlayerPrefs::HasKey(Constants::SETTINGS_IDS_FPS_ANALYZER));
    EXPECT_TRUE(SecurePlayerPrefs::GetBoolean(Constants::SETTINGS_IDS_FPS_ANALYZER));
    EXPECT_EQ(SecurePlayerPrefs::GetInt(Constants::SETTINGS_IDS_ANALYZER_COUNT), 3);

    // A stored false switches the sampling off for a restart.
    SecurePlayerPrefs::SetBoolean(Constants::SETTINGS_IDS_FPS_ANALYZER, false);
    EnvironmentController& controller = LoadAndStart({.mode = "Restart"});
    RunRealSeconds(1.2f);
    EXPECT_TRUE(Game::inGame);
    // In the start mode table a restart turns this on together with inGame; the stored false is
    // what keeps it off.
    EXPECT_FALSE(controller.calculateFps);
    EXPECT_FALSE(SecurePlayerPrefs::GetBoolean(Constants::SETTINGS_IDS_FPS_ANALYZER));
}

struct ResolutionCase {
    const char* name;
    Resolution screen;
    std::optional<Resolution> stored;
    bool graphics;
    Resolution applied;
    Resolution record;  // what the preferences hold afterwards
};

class EnvironmentControllerResolutionTest : public EnvironmentControllerScene,
                                            public ::testing::WithParamInterface<ResolutionCase> {};

// The preferences keep the full size and not the halved one, so the setting can be undone. In
// OddSizeTruncates, 1081 * 0.5 = 540.5 gives 540 and 1921 * 0.5 = 960.5 gives 960, while the
// record stays 1081 x 1921.
TEST_P(EnvironmentControllerResolutionTest, AppliesTheStoredSizeClampedAndHalvedWithoutGraphics) {
    const ResolutionCase& c = GetParam();
    platform::Graphics::InitHeadless(c.screen.width, c.screen.height);
    PrepareSavedData();
    if (c.stored) {
        SecurePlayerPrefs::SetInt(Constants::KEYS_SETTINGS_GRAPHICS_QUALITY_WIDTH, c.stored->width, 0);
        SecurePlayerPrefs::SetInt(Constants::KEYS_SETTINGS_GRAPHICS_QUALITY_HEIGHT, c.stored->height, 0);
    }
    LoadAndStart({.graphics = c.graphics});

    EXPECT_EQ(platform::Screen::width(), c.applied.width);
    EXPECT_EQ(platform::Screen::height(), c.applied.height);
    EXPECT_TRUE(platform::Screen::fullScreen());
    EXPECT_EQ(SecurePlayerPrefs::GetInt(Constants::KEYS_SETTINGS_GRAPHICS_QUALITY_WIDTH), c.record.width);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(Constants::KEYS_SETTINGS_GRAPHICS_QUALITY_HEIGHT), c.record.height);

    // Four separate snapshot targets that follow the applied screen: the sharp picture at its size, the
    // blurred one at the blur's reduced size.
    std::set<const platform::RenderTexture*> targets;
    for (BlurOptimized1* blur :
         {renderCamera->GetComponent<BlurOptimized1>(), uiCamera->GetComponent<BlurOptimized1>()}) {
        for (std::size_t i = 0; i < blur->textures.size(); ++i) {
            const auto& texture = blur->textures[i];
            // Index 0 is the sharp picture and is not reduced. Index 1 is divided by 2 to the
            // power of downsample: a downsample of 1 would make 1080 into 540. The max below keeps
            // a tiny screen from giving a size of 0.
            const int shift = i == 0 ? 0 : blur->downsample;
            ASSERT_NE(texture, nullptr);
            EXPECT_EQ(texture->width(), std::max(1, c.applied.width >> shift));
            EXPECT_EQ(texture->height(), std::max(1, c.applied.height >> shift));
            EXPECT_EQ(texture->depth(), 16);
            // The set drops repeats, so a target shared by two places would leave fewer than 4. A
            // dialog over a pause needs both cameras' pictures to exist apart.
            targets.insert(texture.get());
        }
    }
    EXPECT_EQ(targets.size(), 4u);
}

// clang-format off
const ResolutionCase kResolutions[] = {
    {"FirstStartRecordsTheScreen",       {1080, 1920}, std::nullopt,           true,  {1080, 1920}, {1080, 1920}},
    {"GraphicsOffHalves",                {1080, 1920}, Resolution{1080, 1920}, false, {540, 960},   {1080, 1920}},
    {"OddSizeTruncates",                 {1081, 1921}, std::nullopt,           false, {540, 960},   {1081, 1921}},
    {"LargerRecordIsClampedToTheScreen", {540, 960},   Resolution{1080, 1920}, true,  {540, 960},   {1080, 1920}},
    {"SmallerRecordIsKept",              {1080, 1920}, Resolution{720, 1280},  true,  {720, 1280},  {720, 1280}},
    {"ZeroRecordIsReplaced",             {360, 640},   Resolution{0, 0},       true,  {360, 640},   {360, 640}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Sizes, EnvironmentControllerResolutionTest, ::testing::ValuesIn(kResolutions),
                         [](const ::testing::TestParamInfo<ResolutionCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

TEST_F(EnvironmentControllerStartUpTest, RecordThatFailsItsCheckIsReplacedByTheScreen) {
    platform::Graphics::InitHeadless(360, 640);
    PrepareSavedData();
    // Both are stored with their check entries and are smaller than the screen. The width then
    // loses its match and falls back to the screen's 360; the height of 300 still matches and is
    // kept, so the two are judged separately.
    SecurePlayerPrefs::SetInt(Constants::KEYS_SETTINGS_GRAPHICS_QUALITY_WIDTH, 200, 0);
    SecurePlayerPrefs::SetInt(Constants::KEYS_SETTINGS_GRAPHICS_QUALITY_HEIGHT, 300, 0);
    // Edited by hand: the value no longer matches its check entry.
    platform::PlayerPrefs::SetInt(Constants::KEYS_SETTINGS_GRAPHICS_QUALITY_WIDTH, 100);
    LoadAndStart();
    EXPECT_EQ(platform::Screen::width(), 360);
    EXPECT_EQ(platform::Screen::height(), 300);
    // The replacement was written with a fresh check entry, so the next load can accept it.
    EXPECT_TRUE(SecurePlayerPrefs::VerifyInt(Constants::KEYS_SETTINGS_GRAPHICS_QUALITY_WIDTH, 0));
}

TEST_F(EnvironmentControllerStartUpTest, GraphicsBackOnAfterAHalvedLoadRestoresTheFullSize) {
    platform::Graphics::InitHeadless(1080, 1920);
    LoadAndStart({.graphics = false});
    ASSERT_EQ(platform::Screen::width(), 540);
    // The settings screen reloads the scene after the change.
    LoadAndStart({.graphics = true});
    // Clamping to the screen's present 540 x 960 would keep the game at half size. The load has to
    // measure against the real size from before the first change.
    EXPECT_EQ(platform::Screen::width(), 1080);
    EXPECT_EQ(platform::Screen::height(), 1920);
}

TEST_F(EnvironmentControllerStartUpTest, FractionTruncatesTowardZeroAndKeepsTheRefreshRate) {
    const Resolution half = EnvironmentController::GetFraqResolution({1081, 1921, 75}, 0.5f);
    EXPECT_EQ(half.width, 540);
    EXPECT_EQ(half.height, 960);
    EXPECT_EQ(half.refreshRate, 75);
}

TEST_F(EnvironmentControllerStartUpTest, TabletFramingShowsOnWideScreensOnly) {
    struct Case {
        int width;
        int height;
        bool shown;
    };
    // The width to height ratios are 0.75 and 0.5625; the limit lies somewhere between them.
    for (const Case c : {Case{1536, 2048, true}, Case{1080, 1920, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        platform::Graphics::InitHeadless(c.width, c.height);
        // The size measured for the first case outlives its scene, and so does its record in the
        // preferences. Both must go, or the second case would still work with 1536 x 2048.
        EnvironmentController::realScreen.reset();
        platform::PlayerPrefs::DeleteAll();
        LoadAndStart();
        EXPECT_EQ(tablet->activeSelf(), c.shown);
    }
}

TEST_F(EnvironmentControllerStartUpTest, BatteryModeSetsFrameRateAndSleep) {
    EnvironmentController& controller = LoadAndStart({.battery = true});
    EXPECT_EQ(platform::Device::targetFrameRate(), 30);
    EXPECT_EQ(platform::Device::sleepTimeout(), platform::SleepTimeout::SystemSetting);

    OptionsManager::GetInstance()->GetSettingByID(Constants::SETTINGS_IDS_BATTERY).active = false;
    controller.SetBatteryMode();
    EXPECT_EQ(platform::Device::targetFrameRate(), 60);
    EXPECT_EQ(platform::Device::sleepTimeout(), platform::SleepTimeout::NeverSleep);
}

TEST_F(EnvironmentControllerStartUpTest, FreezeQuadsAndSnapshotCamerasCoverTheMainView) {
    platform::Graphics::InitHeadless(90, 160);
    EnvironmentController& controller = LoadAndStart({.mode = "Home"});
    const float aspect = 90.0f / 160.0f;
    for (const platform::GameObject* quad : {freezeQuad.Get(), uiFreezeQuad.Get()}) {
        // An orthographic size is half the view's height: 2 * 3 = 6 high and 6 * 0.5625 = 3.375
        // wide, so the quad fills the view exactly.
        EXPECT_FLOAT_EQ(quad->transform()->localScale.x, aspect * 3.0f * 2.0f);
        EXPECT_FLOAT_EQ(quad->transform()->localScale.y, 6.0f);
        EXPECT_FLOAT_EQ(quad->transform()->position().y, -2.9f);
    }
    // The camera stands at z -10, so the UI quad is 1.5 units in front of it and the game quad 2:
    // a dialog's picture covers the pause's.
    EXPECT_FLOAT_EQ(freezeQuad->transform()->position().z, -8.0f);
    EXPECT_FLOAT_EQ(uiFreezeQuad->transform()->position().z, -8.5f);

    mainCamera->orthographicSize = 6.4f;
    mainCamera->transform()->SetPosition({0.0f, 1.0f, -10.0f});
    // Needed after the main camera has moved or zoomed: it passes the size and position on to the
    // snapshot cameras, or a picture would show the old framing.
    controller.ResizeFreezeBackground();
    EXPECT_FLOAT_EQ(freezeQuad->transform()->localScale.y, 12.8f);
    EXPECT_FLOAT_EQ(renderCamera->GetComponent<platform::Camera>()->orthographicSize, 6.4f);
    EXPECT_FLOAT_EQ(uiCamera->orthographicSize, 6.4f);
    EXPECT_FLOAT_EQ(renderCamera->transform()->position().y, 1.0f);
    EXPECT_FLOAT_EQ(uiCamera->transform()->position().y, 1.0f);
    EXPECT_FLOAT_EQ(uiCamera->transform()->position().z, -10.0f);
}

TEST_F(EnvironmentControllerStartUpTest, DestructionResetsTheStageAndTheInstance) {
    Load();
    Game::gameStage = GameStage::SKY;
    // Moved out so that Load finds no scene to destroy and the old controller is still alive when
    // the new one registers.
    auto old = std::move(scene);
    EnvironmentController& fresh = Load();
    old.reset();
    // An old scene destroyed after the new one was made leaves the new controller registered.
    EXPECT_EQ(EnvironmentController::GetInstance(), &fresh);
    EXPECT_EQ(Game::gameStage, GameStage::UNDERGROUND);
    // This time the registered controller is the one destroyed, so the instance is cleared.
    scene.reset();
    EXPECT_EQ(EnvironmentController::GetInstance(), nullptr);
}

}  // namespace
