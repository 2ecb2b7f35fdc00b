/*
 * Runs the scene from loading to game over: it sets up camera, screen and sound, moves from menu
 * to play, tracks stages and the best-score line, and handles death and revival. Awake places the
 * camera and finds the character, then Start opens the door; a "Restart" load begins play at once,
 * while the other loads wait for StartGame and the camera move that Update carries out. After a
 * death, enableRevive may lead through initRevive to Revive, and initRestart leads to screenFade
 * and the results. Many steps are reached by name through Methods. The static Game flags and
 * GameState outlive the scene, so they are reset here or read at the start.
 */
#include "game/core/EnvironmentController.hpp"

#include "game/climbing/CogGen.hpp"
#include "game/climbing/RacoonAnim.hpp"
#include "game/climbing/RopeGen.hpp"
#include "game/climbing/SwipeController.hpp"
#include "game/core/BlurOptimized1.hpp"
#include "game/core/EnvironmentDetail.hpp"
#include "game/core/Game.hpp"
#include "game/core/GameState.hpp"
#include "game/core/OptionsManager.hpp"
#include "game/core/ScoreController.hpp"
#include "game/core/UIdismiss.hpp"
#include "game/core/raccoonDebugger.hpp"
#include "game/core/startLine.hpp"
#include "game/hazards/BackgroundLevel.hpp"
#include "game/hazards/EnemyGen.hpp"
#include "game/hazards/LavaController.hpp"
#include "game/hazards/PowerUpsGen.hpp"
#include "game/hazards/WarningSigns.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "game/models/Constants.hpp"
#include "game/models/GameStage.hpp"
#include "game/progression/MissionCompleteManager.hpp"
#include "game/progression/MissionManager.hpp"
#include "game/progression/ReviveButton.hpp"
#include "game/progression/endGameController.hpp"
#include "game/progression/headStartButton.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/savedata/SecurePlayerPrefs.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/SocialHelper.hpp"
#include "game/services/ZibAnalytics.hpp"
#include "game/store/CustomClothesManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/WaitInstruction.hpp"
#include "platform/input/Device.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/services/Economy.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/Json.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/text/NumberFormat.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/EventSystem.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

// Set in Awake and cleared in OnDestroy, so it is null while no controller exists.
EnvironmentController* EnvironmentController::instance = nullptr;
// The screen size before this class first changes the resolution. It is static so that later scene
// loads still know the full size.
std::optional<EnvironmentController::Resolution> EnvironmentController::realScreen;

namespace {

using EnvironmentDetail::PlayOn;
using EnvironmentDetail::Required;
using EnvironmentDetail::SettingOn;

constexpr std::string_view kDiamondCurrency = Constants::STORE_DIAMOND_ACORN_CURRENCY_ID;
constexpr std::string_view kDoorLong = "StartHomeLong";
constexpr std::string_view kDoorHome = "StartHome";
constexpr std::string_view kDoorRestart = "StartRestart";
// Progress of the camera move per game second: the move takes about 1.5 s.
constexpr float kCameraMoveRate = 0.667f;
// Render targets carry a 16-bit depth buffer.
constexpr int kDepthBits = 16;
// Screens taller than this over their width are phones; wider ones show the tablet framing.
constexpr float kTabletRatio = 1.7f;
// The best-score line appears this many meters below the best, at this place, and goes once below kLineGone.
constexpr float kLineLead = 8.0f;
// With one unit of travel per meter, a best of 100 m shows the line at y = 6 when the display
// reaches about 92 m. It passes y = -2 at about 100 m and drops below kLineGone at about 110 m.
constexpr platform::Vector3 kLineStart{0.0f, 6.0f, 1.0f};
constexpr float kLineGone = -12.0f;
constexpr int kLineParticles = 80;
constexpr std::string_view kScoreLineSound = "event:/Gameplay/General/ScoreLine";
// The head-start sound outlives its fade-out by this much game time.
constexpr float kHeadstartSoundLinger = 5.0f;

enum class StartMode { Unset, Home, Restart };

// Any other text in GameState::State, including an empty one, counts as Unset and gets the long
// door.
StartMode CurrentStartMode() {
    if (GameState::State == "Restart") {
        return StartMode::Restart;
    }
    if (GameState::State == "Home") {
        return StartMode::Home;
    }
    return StartMode::Unset;
}

// A stored int that fails its check counts as not stored.
int StoredInt(std::string_view key) {
    return SecurePlayerPrefs::VerifyInt(key, Constants::SECURE_INDEX_SETTINGS)
               ? SecurePlayerPrefs::GetInt(key)
               : 0;
}

MainMenuManager& MenuOf(const platform::Ref<platform::GameObject>& menuObject) {
    return Required<MainMenuManager>(*menuObject, "MainMenuManager");
}

platform::GameObject* FirstChild(const platform::GameObject& object) {
    return object.transform()->GetChild(0)->gameObject();
}

}  // namespace

// Maps the names used by Invoke and by callers outside the class to the methods. A string here and
// the string passed to Invoke, such as "screenFade" or "DestroyHeadstartSound", must change
// together. The table is built on the first call and then shared.
const platform::MethodTable& EnvironmentController::Methods() const {
    using C = EnvironmentController;
    static const auto table = platform::MethodTable::Of<C>({
        {"StartHome", &C::StartHome},
        {"InitStartLine", &C::InitStartLine},
        {"InitTutorial", &C::InitTutorial},
        {"SetBatteryMode", &C::SetBatteryMode},
        {"ResizeFreezeBackground", &C::ResizeFreezeBackground},
        {"StartGame", &C::StartGame},
        {"hideMainMenuModal", &C::hideMainMenuModal},
        {"StartDismissing", &C::StartDismissing},
        {"StartGears", &C::StartGears},
        {"enableHeadStart", &C::enableHeadStart},
        {"NextStage", &C::NextStage},
        {"AddToCurrentStageMetersIndex", &C::AddToCurrentStageMetersIndex},
        {"PlayHeadstartSound", &C::PlayHeadstartSound},
        {"EndHeadstartSound", &C::EndHeadstartSound},
        {"DestroyHeadstartSound", &C::DestroyHeadstartSound},
        {"screenFade", &C::screenFade},
        {"initOverPanelEndAnim", &C::initOverPanelEndAnim},
        {"initRevive", &C::initRevive},
        {"Revive", &C::Revive},
        {"FreezeGameScene", &C::FreezeGameScene},
        {"TakeSnapshot", &C::TakeSnapshot},
        {"iniUnfreezeGameScene", &C::iniUnfreezeGameScene},
        {"UnfreezeGameScene", &C::UnfreezeGameScene},
        {"ModalFreezeScreen", &C::ModalFreezeScreen},
        {"iniModalUnfreezeScreen", &C::iniModalUnfreezeScreen},
        {"ModalUnfreezeScreen", &C::ModalUnfreezeScreen},
        {"RestoreNormalCullingMask", &C::RestoreNormalCullingMask},
        {"SetSoundParameter", &C::SetSoundParameter},
        {"SetMusicParameter", &C::SetMusicParameter},
        {"SetMusicTransitionParameter", &C::SetMusicTransitionParameter},
        {"PreparePhotobooth", &C::PreparePhotobooth},
        {"UploadPhotoboothRaccoon", &C::UploadPhotoboothRaccoon},
    });
    return table;
}

// Creation step. The rope system's creation must come first: the character it makes joins here.
void EnvironmentController::Awake() {
    instance = this;

    mainCamera = GetComponent<platform::Camera>();
    if (!mainCamera) {
        throw std::logic_error("EnvironmentController must sit on the main camera's object");
    }
    transform()->SetPosition(startPos);
    mainCamera->orthographicSize = startSize;
    mainCamera->nearClipPlane = startNearClip;

    // An index of -1 means that no threshold is left to watch, and UpdateStage then does nothing.
    // An empty list starts in that state.
    currentStageMetersIndex = stageMeters.empty() ? -1 : 0;

    // The rope system has already handed its character to the swipe input beside this controller.
    if (const SwipeController* swipe = GetComponent<SwipeController>(); swipe != nullptr && swipe->racoon) {
        raccoon = swipe->racoon;
        raccoonScript = raccoon->GetComponentInChildren<RacoonAnim>(true);
        if (raccoonScript && mainMenu) {
            if (platform::Transform* menuParent = mainMenu->transform()->parent()) {
                raccoonScript->CanvasAnim = menuParent->GetComponent<platform::Animator>();
            }
        }
    }

    // The first call skips the background levels and reaches only the gears and the character, so
    // it has to follow the search for the character above.
    InvalidateStage(true);

    // The masks are saved before the Unset case below empties the camera's own mask. Saved any
    // later, the "normal" mask would be the empty one and restoring it would show nothing.
    normalAllowedLayersMask = mainCamera->cullingMask;
    uiNormalAllowedLayersMask = uiCamera->cullingMask;

    renderCamObj->SetActive(false);
    freezeBackgroundHolder->SetActive(false);
    uiFreezeBackgroundHolder->SetActive(false);

    switch (CurrentStartMode()) {
        case StartMode::Restart:
            // A restart skips the menu, so the camera starts in the pose that UpdateCameraMove
            // would otherwise reach at the end of its move.
            transform()->SetPosition(endPos);
            mainCamera->orthographicSize = endSize;
            mainCamera->nearClipPlane = endNearClip;
            break;
        case StartMode::Home:
            break;
        case StartMode::Unset:
            // Nothing of the game shows until the long door's event restores the mask.
            mainCamera->cullingMask = EmptyLayerMask;
            break;
    }

    platform::Localisation::SetLanguage(
        platform::Device::systemLanguage() == platform::SystemLanguage::Portuguese ? "pt" : "en-US");

    // Both handlers capture this controller, so OnDestroy has to unsubscribe them before the
    // object goes away.
    currencyBalanceChangedSubscription_ = platform::Economy::currencyBalanceChanged().Subscribe(
        [this](const platform::VirtualItem& currency, int balance, int amountAdded) {
            OnCurrencyBalanceChanged(currency, balance, amountAdded);
        });
    itemPurchasedSubscription_ = platform::Economy::itemPurchased().Subscribe(
        [this](const platform::VirtualItem& item, const std::string& payload) {
            OnItemPurchased(item, payload);
        });

    // Play is not under way yet: Loading sets this flag on a restart, and the end of the camera
    // move sets it otherwise.
    Game::inGame = false;
}

// First frame.
void EnvironmentController::Start() {
    // The resolution comes first because CreateRenderTargets sizes its textures from the current
    // screen.
    ApplyStoredResolution();
    SetBatteryMode();
    CreateRenderTargets();

    const float ratio =
        static_cast<float>(platform::Screen::height()) / static_cast<float>(platform::Screen::width());
    // A 1080 by 1920 screen has a ratio of about 1.78 and hides the extra framing; a 768 by 1024
    // screen has about 1.33 and shows it.
    extraTablet->SetActive(ratio < kTabletRatio);

    // The sound instances must exist before the switch below, since the restart case stops the
    // music and writes to the mix.
    StartAudio();

    std::string_view door = kDoorLong;
    switch (CurrentStartMode()) {
        case StartMode::Restart:
            // This comes before InitTutorial, which may set Game::inTutorial again. In the
            // opposite order the tutorial's flag would be wiped as soon as it was set.
            ClearRunFlags();
            startSigns();
            InitStartLine();
            InitTutorial();
            // Next frame: the gear field sets up its pools in its own first frame.
            Invoke("StartGears", 0.0f);
            Invoke("enableHeadStart", 0.0f);
            EnableLavaMovement();
            StartHazards();
            Game::canPause = true;
            FirstChild(*mainMenu)->SetActive(false);
            // StartAudio has just started the menu music. A restart has no menu, so the music is
            // cut without a fade and its handle is released.
            musicEv.Stop(platform::StopMode::Immediate);
            musicEv.Release();
            SetSoundMenuParameter(false);
            SetSoundAmbienceParameter(true);
            door = kDoorRestart;
            break;
        case StartMode::Home:
            door = kDoorHome;
            break;
        case StartMode::Unset:
            break;
    }
    StartCoroutine(Loading(std::string(door), 0.0f));

    ResizeFreezeBackground();

    // Defaults are written only where no record exists, so a stored choice or count survives later
    // loads.
    if (!platform::PlayerPrefs::HasKey(Constants::SETTINGS_IDS_FPS_ANALYZER)) {
        SecurePlayerPrefs::SetBoolean(Constants::SETTINGS_IDS_FPS_ANALYZER, true);
    }
    if (!platform::PlayerPrefs::HasKey(Constants::SETTINGS_IDS_ANALYZER_COUNT)) {
        SecurePlayerPrefs::SetInt(Constants::SETTINGS_IDS_ANALYZER_COUNT, 0,
                                  Constants::SECURE_INDEX_SETTINGS);
    }
}

void EnvironmentController::ApplyStoredResolution() {
    // Captured once, because SetResolution below changes what Screen reports. On a 1080 by 1920
    // screen with graphics set low, a second capture would find 540 by 960, clamp the record to
    // that and halve it again to 270 by 480.
    if (!realScreen) {
        realScreen = Resolution{platform::Screen::width(), platform::Screen::height(), 60};
    }
    // The record keeps the screen found the first time it was missing.
    if (StoredInt(Constants::KEYS_SETTINGS_GRAPHICS_QUALITY_HEIGHT) <= 0) {
        SecurePlayerPrefs::SetInt(Constants::KEYS_SETTINGS_GRAPHICS_QUALITY_HEIGHT, realScreen->height,
                                  Constants::SECURE_INDEX_SETTINGS);
    }
    if (StoredInt(Constants::KEYS_SETTINGS_GRAPHICS_QUALITY_WIDTH) <= 0) {
        SecurePlayerPrefs::SetInt(Constants::KEYS_SETTINGS_GRAPHICS_QUALITY_WIDTH, realScreen->width,
                                  Constants::SECURE_INDEX_SETTINGS);
    }

    // A record from a larger screen (another window, another machine) must not outgrow this one.
    Resolution resolution{
        std::clamp(StoredInt(Constants::KEYS_SETTINGS_GRAPHICS_QUALITY_WIDTH), 1, realScreen->width),
        std::clamp(StoredInt(Constants::KEYS_SETTINGS_GRAPHICS_QUALITY_HEIGHT), 1, realScreen->height), 60};
    // With the graphics setting off the game is drawn at half the width and height, a quarter of
    // the pixels. The stored record keeps the full size, so turning the setting on again loses
    // nothing.
    if (!SettingOn(Constants::SETTINGS_IDS_GRAPHICS)) {
        resolution = GetFraqResolution(resolution, 0.5f);
    }
    platform::Screen::SetResolution(resolution.width, resolution.height, true);
}

// Gives the game blur and the UI blur two textures each. With a 1080 by 1920 screen and a
// downsample of 2, the sharp texture is 1080 by 1920 and the blurred one 270 by 480. The shift is
// held to 0 through 8, and each side of the blurred texture to at least one pixel.
void EnvironmentController::CreateRenderTargets() {
    const int width = platform::Screen::width();
    const int height = platform::Screen::height();
    BlurOptimized1* gameBlur = &Required<BlurOptimized1>(*renderCamObj, "BlurOptimized1");
    BlurOptimized1* uiBlur = &Required<BlurOptimized1>(*uiCamera->gameObject(), "BlurOptimized1");
    for (BlurOptimized1* blur : {gameBlur, uiBlur}) {
        // The camera draws the sharp picture at full size; the blurred one is worked out at the blur's
        // reduced size and is only ever shown stretched, so it keeps that size.
        const int shift = std::clamp(blur->downsample, 0, 8);
        blur->textures[0] = platform::RenderTexture::Create(width, height, kDepthBits);
        blur->textures[1] = platform::RenderTexture::Create(std::max(1, width >> shift),
                                                            std::max(1, height >> shift), kDepthBits);
    }
}

void EnvironmentController::Update() {
    UpdateCameraMove();
    UpdateStage();
    UpdateBestLine();
    UpdateTapToPlay();
    UpdateFpsSampling();
    // The ambience gets the speed as a share of the maximum, so it is 0 at a standstill and 1 at
    // full speed.
    rpmParam.SetValue(Game::currentVelocity / Game::maxVelocity);
}

// Carries the camera from the menu pose to the play pose after StartGame sets moveCamera, and
// starts play in the frame in which it arrives.
void EnvironmentController::UpdateCameraMove() {
    if (!moveCamera) {
        return;
    }
    alpha = std::clamp(alpha + platform::Time::deltaTime() * kCameraMoveRate, 0.0f, 1.0f);
    // Half a cosine wave turns steady progress into a soft start and stop: alpha 0.25 gives about
    // 0.15, 0.5 gives 0.5 and 1 gives 1. Position, size and near plane share this value, so they
    // arrive together.
    const float eased = (1.0f - platform::Mathf::Cos(platform::Mathf::PI * alpha)) / 2.0f;
    transform()->SetPosition(platform::Vector3::LerpUnclamped(startPos, endPos, eased));
    mainCamera->orthographicSize = startSize + (endSize - startSize) * eased;
    mainCamera->nearClipPlane = startNearClip + (endNearClip - startNearClip) * eased;
    if (alpha < 1.0f) {
        return;
    }

    // The flag is cleared first, so the steps below run once per move. They arm the hazards, take
    // away the menu and its input, and only then is the game marked as running.
    moveCamera = false;
    EnableLavaMovement();
    StartHazards();
    hideMainMenuModal();
    enableInputAndCanvas(false);
    Game::canPause = true;
    Game::inGame = true;
    SetSoundMenuParameter(false);
    SetSoundAmbienceParameter(true);
    if (SecurePlayerPrefs::GetBoolean(Constants::SETTINGS_IDS_FPS_ANALYZER)) {
        calculateFps = true;
    }
}

void EnvironmentController::UpdateStage() {
    // One threshold a frame: a height already past the next one changes it in the following frame.
    if (currentStageMetersIndex == -1) {
        return;
    }
    // The comparison is strict, so standing exactly on a threshold does not change the stage.
    // NextStage runs before InvalidateStage, so the gears, backgrounds and character are refreshed
    // with the new stage already set.
    if (Game::animPoints.GetValue() > stageMeters.at(static_cast<std::size_t>(currentStageMetersIndex))) {
        NextStage();
        InvalidateStage(false);
    }
}

void EnvironmentController::NextStage() {
    ++currentStageMetersIndex;
    // Passing the last threshold still advances the game's stage, but then parks the index at -1.
    // With two thresholds the index goes 0, 1, -1 and the stage advances twice.
    if (currentStageMetersIndex >= static_cast<int>(stageMeters.size())) {
        currentStageMetersIndex = -1;
    }
    Game::NextStage();
    // Reported after Game::NextStage, so the analytics get the stage being entered and not the one
    // left behind.
    ZibAnalytics::OnLevelStarted(platform::EnumToText(Game::gameStage));
}

// Chooses directly which threshold is watched next, without changing Game::gameStage. A value of
// -1 turns the watch off; anything else outside the list throws here, before it could make the
// lookup in UpdateStage fail.
void EnvironmentController::AddToCurrentStageMetersIndex(int stage) {
    if (stage < -1 || stage >= static_cast<int>(stageMeters.size())) {
        throw std::logic_error("EnvironmentController: no stage threshold " + std::to_string(stage));
    }
    currentStageMetersIndex = stage;
}

// Shows the old best as a line that scrolls down with the climb, and celebrates when it is beaten.
// The controller sends it at most once, guarded by lineSent.
void EnvironmentController::UpdateBestLine() {
    const float shown = Game::animPoints.GetValue();
    // Only while the display still moves toward the target.
    if (Game::points.GetValue() == shown) {
        return;
    }
    if (!lineSent && scoreCtrl) {
        const float best = scoreCtrl->initHighScore.GetValue();
        // A best of 0 means there is no earlier score to mark. The line appears while the best is
        // still 8 m ahead, so that the player sees it coming.
        if (best != 0.0f && shown >= best - kLineLead) {
            PlaceBestLine(best);
        }
    }
    if (bestLine) {
        platform::Transform* line = bestLine->transform();
        pos = line->position();
        // Moves the line down by the meters gained since the last processed frame, so a gain of
        // 0.2 m lowers it by 0.2 units. This is why tempAnimPoints must be updated at the end even
        // while there is no line.
        pos.y -= shown - tempAnimPoints;
        line->SetPosition(pos);
        if (pos.y < kLineGone) {
            platform::Object::Destroy(bestLine.Get());
        }
        if (ScoreController::hasNewHighscore) {
            platform::GameObject* holder = FirstChild(*bestLine);
            platform::Animator& animator = Required<platform::Animator>(*holder, "Animator");
            // The disabled animator marks a line that has not celebrated yet.
            if (!animator.enabled()) {
                animator.SetEnabled(true);
                Required<platform::ParticleSystem>(*holder->transform()->GetChild(1)->gameObject(),
                                                   "ParticleSystem")
                    .Emit(kLineParticles);
                platform::AudioSystem::PlayOneShot(kScoreLineSound, platform::Vector3{});
            }
        }
    }
    tempAnimPoints = shown;
}

void EnvironmentController::PlaceBestLine(float best) {
    lineSent = true;
    bestLine = platform::Object::Instantiate(bestLinePrefab, kLineStart, platform::Quaternion::identity());
    // The label sits three levels down, each time as the first child. A change to the prefab's
    // child order would break this lookup.
    platform::GameObject* labelObject = FirstChild(*FirstChild(*FirstChild(*bestLine)));
    Required<platform::TextLabel>(*labelObject, "TextLabel").text = platform::FormatFixed(best, 2) + "m";
}

// Averages the frame rate in short windows while calculateFps is set. The average is the mean of
// the window results, not total frames over total time.
void EnvironmentController::UpdateFpsSampling() {
    if (!calculateFps) {
        return;
    }
    ++frameCount;
    // Real seconds: slow motion or a freeze must not make the device look faster than it is.
    dt += platform::Time::unscaledDeltaTime();
    // updateRate is the number of samples per second. At 4 a window lasts 0.25 s, so 16 frames in
    // 0.256 s give 62.5 frames per second.
    const float sample = 1.0f / updateRate;
    if (dt > sample) {
        fps = static_cast<float>(frameCount) / dt;
        frameCount = 0;
        // The overshoot, 0.006 s in that example, is carried into the next window instead of being
        // dropped.
        dt -= sample;
        ++totalFrameCount;
        totalFpsSum += fps;
        avgFps = totalFpsSum / static_cast<float>(totalFrameCount);
    }
}

// Starts the game from a tap anywhere on the open menu outside its controls. The touch count is
// checked first because GetTouch(0) needs a touch to read.
void EnvironmentController::UpdateTapToPlay() {
    if (platform::Input::touchCount() == 0) {
        return;
    }
    if (!Required<platform::Canvas>(*canvas, "Canvas").enabled()) {
        return;
    }
    const platform::Touch touch = platform::Input::GetTouch(0);
    // Only the frame in which the finger lands counts, so holding or dragging it does not dismiss
    // the menu again.
    if (touch.phase != platform::TouchPhase::Began) {
        return;
    }
    const platform::EventSystem* events = platform::EventSystem::current();
    // A touch on a button or another UI element belongs to that element and must not start the
    // game as well.
    if (events != nullptr && events->IsPointerOverGameObject(touch.fingerId)) {
        return;
    }
    StartDismissing();
}

void EnvironmentController::OnDestroy() {
    // The stage is static and would otherwise carry over into the next scene.
    Game::gameStage = GameStage::UNDERGROUND;

    currencyBalanceChangedSubscription_.Unsubscribe();
    itemPurchasedSubscription_.Unsubscribe();

    for (platform::EventInstance* sound : {&musicEv, &ambienceEv, &masterSoundSnapshotEv}) {
        // The music may have been released earlier by StartGame or by a restart, so each handle is
        // checked before use.
        if (sound->IsValid()) {
            sound->Stop(platform::StopMode::AllowFadeout);
            sound->Release();
        }
    }

    // Another controller may have registered itself in its Awake before this one is destroyed. Its
    // pointer must not be cleared.
    if (instance == this) {
        instance = nullptr;
    }
}

void EnvironmentController::StartHome() {
    MenuOf(mainMenu).StartMainMenu();
}

// The start line and the tutorial exclude each other: while the tutorial setting is on, the line
// stays hidden and InitTutorial shows its window instead.
void EnvironmentController::InitStartLine() {
    if (SettingOn(Constants::SETTINGS_IDS_TUTORIAL)) {
        StarLine->gameObject()->SetActive(false);
        return;
    }
    StarLine->gameObject()->SetActive(true);
    StarLine->StartFade();
}

void EnvironmentController::InitTutorial() {
    if (tutorialModal && SettingOn(Constants::SETTINGS_IDS_TUTORIAL)) {
        tutorialModal->SetActive(true);
        Game::inTutorial = true;
    }
}

// The tutorial begins without the starter gears, so nothing is spawned while its setting is on.
void EnvironmentController::StartGears() {
    if (SettingOn(Constants::SETTINGS_IDS_TUTORIAL) || !cogGen) {
        return;
    }
    cogGen->spawnStarterCogs();
}

void EnvironmentController::enableHeadStart() {
    if (SettingOn(Constants::SETTINGS_IDS_TUTORIAL) || !headButton) {
        return;
    }
    headButton->gameObject()->SetActive(true);
    headButton->Setup();
    headButton->Begin();
}

void EnvironmentController::startSigns() {
    if (warnings) {
        warnings->StartWarnings();
    }
}

void EnvironmentController::InvalidateStage(bool firstTime) {
    if (cogGen) {
        cogGen->InvalidateStage();
    }
    if (!firstTime) {
        for (const platform::Ref<BackgroundLevel>& level : backgroundLevels) {
            if (level) {
                level->InvalidateStage();
            }
        }
    }
    if (raccoonScript) {
        raccoonScript->InvalidateStage();
    }
}

// Battery mode halves the frame rate to 30 and lets the device sleep as usual. Otherwise the game
// aims for 60 and keeps the screen awake.
void EnvironmentController::SetBatteryMode() {
    if (SettingOn(Constants::SETTINGS_IDS_BATTERY)) {
        platform::Device::SetTargetFrameRate(30);
        platform::Device::SetSleepTimeout(platform::SleepTimeout::SystemSetting);
    } else {
        platform::Device::SetTargetFrameRate(60);
        platform::Device::SetSleepTimeout(platform::SleepTimeout::NeverSleep);
    }
}

// Fractions of a pixel are cut off, so 1125 by 2436 at 0.5 becomes 562 by 1218. The refresh rate
// is passed through unscaled.
EnvironmentController::Resolution EnvironmentController::GetFraqResolution(Resolution r, float m) {
    return {static_cast<int>(static_cast<float>(r.width) * m),
            static_cast<int>(static_cast<float>(r.height) * m), r.refreshRate};
}

// Fits the freeze pictures and the two helper cameras to the main camera as it is now. The camera
// move changes size and position, so a fit made before it no longer holds afterwards.
void EnvironmentController::ResizeFreezeBackground() {
    const float aspect = mainCamera->aspect();
    const float size = mainCamera->orthographicSize;
    const platform::Vector3 cameraPosition = transform()->position();

    // The orthographic size is half the height of the view. A size of 5 at an aspect of 0.5625
    // gives a picture 5.625 wide and 10 high.
    vecResize = {aspect * size * 2.0f, size * 2.0f, 1.0f};
    freezeBackgroundHolder->transform()->localScale = vecResize;
    uiFreezeBackgroundHolder->transform()->localScale = vecResize;
    freezeBackgroundHolder->transform()->SetPosition({0.0f, cameraPosition.y, -8.0f});
    uiFreezeBackgroundHolder->transform()->SetPosition({0.0f, cameraPosition.y, -8.5f});

    Required<platform::Camera>(*renderCamObj, "Camera").orthographicSize = size;
    uiCamera->orthographicSize = size;
    renderCamObj->transform()->SetPosition(cameraPosition);
    uiCamera->transform()->SetPosition(cameraPosition);
}

// Plays the named door animation. The name is taken by value because the coroutine runs on after
// its caller's string is gone.
platform::Routine EnvironmentController::Loading(std::string animName, float waitTime) {
    // Real time: the door runs while the game is frozen. The wait also lets the creation frame's door
    // destruction take effect, so a "Home" or "Restart" load finds the short door.
    co_await platform::WaitForSecondsRealtime(waitTime);

    // DoorScreen is preferred and DoorScreen2 is used when it is absent, so a scene needs at least
    // one of them.
    platform::GameObject* door = DoorScreen ? DoorScreen.Get() : DoorScreen2.Get();
    if (door == nullptr) {
        throw std::logic_error("EnvironmentController: the scene has no door screen");
    }
    platform::Animator& animator = Required<platform::Animator>(*door, "Animator");
    animator.SetEnabled(true);
    animator.Play(animName, 0, 0.0f);

    if (animName == kDoorRestart) {
        // Play starts one real second into the restart door, and the frame-rate sampling with it,
        // so the first second of the load is not measured.
        co_await platform::WaitForSecondsRealtime(1.0f);
        Game::inGame = true;
        if (SecurePlayerPrefs::GetBoolean(Constants::SETTINGS_IDS_FPS_ANALYZER)) {
            calculateFps = true;
        }
    }
}

void EnvironmentController::IniSpawnAirGauge() {
    SpawnAirGauge();
}

void EnvironmentController::SpawnAirGauge() {
    if (!airGauge) {
        return;
    }
    platform::GameObject* gauge = platform::Object::Instantiate(
        airGauge, {0.0f, -6.225f, -3.0f}, platform::Quaternion::Euler(0.0f, 0.0f, 90.0f));
    if (raccoonScript) {
        // The character gets the new gauge, so it has to be known before this is called; otherwise
        // the gauge stands without a link to it.
        raccoonScript->airGauge = gauge;
    }
}

void EnvironmentController::PlayHeadstartSound() {
    headstartSoundEv = platform::AudioSystem::CreateInstance(headstartSound);
    headstartParam = headstartSoundEv.GetParameter("OFFON");
    // Set before Start, so that the sound begins in its on state.
    headstartParam.SetValue(1.0f);
    headstartSoundEv.Start();
}

// Switches the sound's parameter off and leaves the instance alive to fade. The delayed call finds
// DestroyHeadstartSound by its name in Methods.
void EnvironmentController::EndHeadstartSound() {
    headstartParam.SetValue(0.0f);
    Invoke("DestroyHeadstartSound", kHeadstartSoundLinger);
}

void EnvironmentController::DestroyHeadstartSound() {
    if (headstartSoundEv.IsValid()) {
        headstartSoundEv.Stop(platform::StopMode::Immediate);
        headstartSoundEv.Release();
    }
}

void EnvironmentController::ClearRunFlags() {
    // Left over from a run that ended mid-way (a death in the tutorial or in a head start's flight),
    // they would keep the hazards unarmed and the gears from spawning in every later run.
    Game::inTutorial = false;
    Game::headStart = false;
}

// Leaves the menu. It sets moveCamera and starts the warnings, while hazards, input and the
// running flag wait until UpdateCameraMove has finished.
void EnvironmentController::StartGame() {
    ClearRunFlags();
    moveCamera = true;
    startSigns();
    // The transition is written while the handle is still held, since the next step gives it up.
    SetMusicTransitionParameter(0.5f);
    // The music plays on and is freed when it ends.
    musicEv.Release();
}

void EnvironmentController::hideMainMenuModal() {
    FirstChild(*mainMenu)->SetActive(false);
}

// Switches the menu's input and its canvas together. UpdateTapToPlay looks for an enabled canvas,
// so an invisible menu does not react to taps.
void EnvironmentController::enableInputAndCanvas(bool enableCanvas) {
    MenuOf(mainMenu).InputEnabler(enableCanvas);
    platform::Transform* menuParent = mainMenu->transform()->parent();
    if (menuParent == nullptr) {
        throw std::logic_error("EnvironmentController: mainMenu must sit under the menu canvas");
    }
    Required<platform::Canvas>(*menuParent->gameObject(), "Canvas").SetEnabled(enableCanvas);
}

void EnvironmentController::StartDismissing() {
    MainMenuManager& menu = MenuOf(mainMenu);
    // The menu can block its own dismissal, and a tap during that time is dropped and not
    // remembered.
    if (!menu.disableInput) {
        menu.OnClickDismiss();
    }
}

void EnvironmentController::PreparePhotobooth() {}

// Stages the booth, dresses the character, writes the score and shares the picture, in that order.
// The booth is active only for the length of this call.
void EnvironmentController::UploadPhotoboothRaccoon() {
    if (photobooth) {
        photobooth->SetActive(true);
    }
    if (CustomClothesManager* clothes = CustomClothesManager::GetInstance()) {
        clothes->SetCustomPhotoRaccoon();
    }
    if (canvas) {
        if (UIdismiss* dismiss = canvas->GetComponent<UIdismiss>()) {
            dismiss->CanDismiss = false;
        }
    }
    if (boothText) {
        // The best at the run's start, or the one this run has just stored: the booth is shared from the
        // results, where a new best has already been kept.
        const float best = std::max(scoreCtrl ? scoreCtrl->initHighScore.GetValue() : 0.0f,
                                    ScoreController::GetPersistedHighscore());
        boothText->text =
            platform::Localisation::Get("best_score_main") + "\n" + platform::FormatFixed(best, 2) + "m";
    }
    // The share takes its picture while the set still stands, so what goes out is the booth's own.
    SocialHelper::ShareSpecialScreenShot(photoboothCam.Get(), photobooth.Get());
    if (photobooth) {
        photobooth->SetActive(false);
    }
}

void EnvironmentController::OnCurrencyBalanceChanged(const platform::VirtualItem& currency, int balance,
                                                     int amountAdded) {
    (void)balance;
    // Only gains of the diamond currency count, so spending is ignored. The step is 1 whatever the
    // amount: a gain of 5 advances the achievement as much as a gain of 1.
    if (currency.itemId == kDiamondCurrency && amountAdded > 0) {
        SocialHelper::ProgressAchivement(GPSConstants::achievement_forever_diamond, 1, 10,
                                         "Achievement: FOREVER_DIAMOND");
    }
}

void EnvironmentController::OnItemPurchased(const platform::VirtualItem& item, const std::string& payload) {
    (void)item;
    (void)payload;
    SocialHelper::ProgressAchivement(GPSConstants::achievement_shopping_center, 1, 10,
                                     "Achievement: SHOPPING_CENTER");
}

// Used by both ways into play, the restart load and the end of the camera move, so the floor stays
// still in the menu.
void EnvironmentController::EnableLavaMovement() {
    if (!lava) {
        return;  // a scene without a kill floor
    }
    if (auto* floor = lava->GetComponent<LavaController>()) {
        floor->canMove = true;
    }
}

void EnvironmentController::PauseKillFloor(bool pause) {
    if (currentKillFloor) {
        currentKillFloor->pause = pause;
    }
}

void EnvironmentController::StartHazards() {
    if (enemyGen) {
        enemyGen->StartSpawn();
    }
}

// Offers a revive and returns true only while the offer is open. On false, the caller has to end
// the run itself.
bool EnvironmentController::enableRevive() {
    if (!reviveButton || reviveButton->used) {
        return false;
    }
    reviveButton->gameObject()->SetActive(true);
    reviveButton->Setup();
    // The button was switched on to be set up, so it is hidden again when no revive is possible.
    if (!reviveButton->CanRevive()) {
        reviveButton->gameObject()->SetActive(false);
        return false;
    }
    reviveButton->Begin();
    if (!reviveButton->IsOffering()) {
        // The offer removed itself: no window will end this run, so the death's own time-out must.
        return false;
    }
    // Keeps hold of the fallen character, because Revive replaces raccoonScript with the new one
    // and still has to hand the old one over.
    tempRaccoonScript = raccoonScript;
    return true;
}

void EnvironmentController::SaveCurrentAcorns() {
    if (scoreCtrl) {
        scoreCtrl->setFirstTryAcornsAndResetRowAcorns();
    }
}

// Ends the run: the results come after timeOut, but the loss is reported and the acorns are saved
// at once, without waiting for the fade.
void EnvironmentController::initRestart(float timeOut) {
    Invoke("screenFade", timeOut);
    ZibAnalytics::OnPlayerLost(Game::animPoints.GetValue(), ScoreController::hasNewHighscore);
    if (scoreCtrl) {
        scoreCtrl->saveRowAcorns();
    }
}

void EnvironmentController::screenFade() {
    if (uiCamera) {
        uiCamera->SetEnabled(true);
    }
    if (canvas) {
        if (auto* uiCanvas = canvas->GetComponent<platform::Canvas>()) {
            uiCanvas->SetEnabled(true);
        }
    }
    // Completed missions get their own screen first. The game-over panel opens here only when that
    // screen was not shown.
    if (!RetireCompletedMissions()) {
        initOverPanelEndAnim();
    }
    if (raccoonScript && raccoonScript->CanvasAnim) {
        raccoonScript->CanvasAnim->SetEnabled(false);
    }
    Game::inGame = false;
    // Sampling only ever runs with the frame-rate check armed, so it simply stops here.
    calculateFps = false;
    SetSoundMenuParameter(true);
}

// Retires at most one completed mission per level, stores it, lets the manager pick successors and
// opens the mission screen. It returns true only if that screen was opened.
bool EnvironmentController::RetireCompletedMissions() {
    MissionManager* missions = MissionManager::GetInstance();
    if (missions == nullptr) {
        return false;  // no mission service before the economy is ready: nothing can have been completed
    }
    const std::vector<Models::Mission*>* lists[3] = {&missions->missionsLevel1, &missions->missionsLevel2,
                                                     &missions->missionsLevel3};
    // Indexed by level minus one. Missions completed at levels 1 and 3 leave the middle entry null
    // and make count 2.
    Models::Mission* found[3] = {nullptr, nullptr, nullptr};
    int count = 0;
    for (int level = 0; level < 3; ++level) {
        for (Models::Mission* mission : *lists[level]) {
            if (mission->isCompleted && mission->isActive) {
                found[level] = mission;
                ++count;
                break;
            }
        }
    }
#if GORVANE_DEBUG_AIDS
    // The debugger can pass the active level-1 mission off as the completion of one level.
    if (const raccoonDebugger* debug = debugScript.Get()) {
        const int level = debug->GetNumberOfDebugMissions();
        if (level >= 1 && level <= 3) {
            Models::Mission* active = missions->GetActiveMissionByLevel(1);
            // The count is corrected so that it still equals the number of filled entries: it
            // rises when an empty entry is filled, falls when a filled one is emptied and
            // otherwise stays.
            if (found[level - 1] == nullptr && active != nullptr) {
                ++count;
            }
            if (found[level - 1] != nullptr && active == nullptr) {
                --count;
            }
            found[level - 1] = active;
        }
    }
#endif
    if (count == 0) {
        return false;
    }
    SocialHelper::ProgressAchivement(GPSConstants::achievement_peasant_work_i, count, 5,
                                     "Achievement: PEASANT_WORK_1");
    SocialHelper::ProgressAchivement(GPSConstants::achievement_peasant_work_ii, count, 25,
                                     "Achievement: PEASANT_WORK_2");
    SocialHelper::ProgressAchivement(GPSConstants::achievement_peasant_work_iii, count, 100,
                                     "Achievement: PEASANT_WORK_3");
    for (Models::Mission* mission : found) {
        if (mission == nullptr) {
            continue;
        }
        // The finished mission is made inactive and stored before ValidateActiveMissions runs, so
        // it no longer counts as active when the new ones are looked up.
        mission->isActive = false;
        if (persistentDataManager) {
            persistentDataManager->UpdateMissions(*mission);
        }
    }
    MissionManager* screenMissions =
        missionComplete ? missionComplete->GetComponent<MissionManager>() : nullptr;
    (screenMissions != nullptr ? screenMissions : missions)
        ->ValidateActiveMissions(found[0], found[1], found[2]);
    // Read only after the validation, so these are the missions active from now on. A level
    // without a completion simply reports its active mission.
    Models::Mission* fresh[3] = {missions->GetActiveMissionByLevel(1), missions->GetActiveMissionByLevel(2),
                                 missions->GetActiveMissionByLevel(3)};
    // For a finished level this gives the mission just completed, and for the others the active
    // one, so the screen has an entry to show for each level that has either.
    auto current = [&](int level) { return found[level] != nullptr ? found[level] : fresh[level]; };
    auto* screen = missionComplete ? missionComplete->GetComponent<MissionCompleteManager>() : nullptr;
    if (screen == nullptr) {
        platform::Log::Warning("Missions were completed but the scene has no mission-complete screen");
        // The missions are already retired and stored at this point. Returning false lets
        // screenFade open the game-over panel, so the player is not left without a screen.
        return false;
    }
    screen->MissionCompletedManager(found[0] != nullptr, found[1] != nullptr, found[2] != nullptr, current(0),
                                    current(1), current(2), fresh[0], fresh[1], fresh[2]);
    return true;
}

void EnvironmentController::initOverPanelEndAnim() {
    if (!overPanel) {
        platform::Log::Warning("No game-over panel in the scene");
        return;
    }
    overPanel->SetActive(true);
    if (auto* panel = overPanel->GetComponent<endGameController>()) {
        panel->endAnim();
    }
}

// Begins the revive once the offer is accepted. It relies on tempRaccoonScript from enableRevive
// to quiet the fallen character's canvas animation, and resets the kill floor before a new
// character appears.
void EnvironmentController::initRevive() {
    if (tempRaccoonScript && tempRaccoonScript->CanvasAnim) {
        tempRaccoonScript->CanvasAnim->SetEnabled(false);
    }
    if (currentKillFloor) {
        currentKillFloor->Restart();
    }
    platform::AudioSystem::PlayOneShot("event:/Gameplay/General/Revive", transform()->position());
    if (reviveParticles) {
        // The effect's animation calls Revive when its light is brightest.
        platform::Object::Instantiate(reviveParticles, {0.0f, -3.0f, 0.0f}, platform::Quaternion::identity());
    } else {
        // Without the effect there is no animation to make the call, so the revive happens at
        // once.
        Revive();
    }
}

// Replaces the fallen character with a new one and connects it again to the input, the canvas, the
// clothes and the gears. The old body is hidden first, while ropeGen still refers to it.
void EnvironmentController::Revive() {
    if (!ropeGen) {
        throw std::logic_error("Revive without a rope system");
    }
    if (ropeGen->raccoonRef) {
        if (platform::Transform* parent = ropeGen->raccoonRef->transform()->parent()) {
            parent->gameObject()->SetActive(false);
        }
    }
    auto clearRopes = [this] {
        if (!ropeGen->activeRopes) {
            return;
        }
        // Counting down keeps the remaining indices valid even if a child leaves the list as soon
        // as it is destroyed.
        for (int i = ropeGen->activeRopes->childCount() - 1; i >= 0; --i) {
            platform::Object::Destroy(ropeGen->activeRopes->GetChild(i)->gameObject());
        }
    };
    // The old ropes go before the spawn; done afterwards, this would remove the new character's
    // rope as well.
    clearRopes();
    ropeGen->SpawnRopeForCurrentCharacter();
    if (Game::gameStage == GameStage::SPACE) {
        // In SPACE the spawn is wanted for its character, so whatever now hangs under activeRopes
        // is removed again.
        clearRopes();
    }
    SwipeController* swipe = GetComponent<SwipeController>();
    if (swipe != nullptr && swipe->racoon) {
        // Read again after the spawn, because the earlier reference is to the fallen character.
        raccoon = swipe->racoon;
        raccoon->SetLayer(15);
        // The blink of the revive shield; the character switches it off when the shield ends.
        for (int child = 0; child < 2 && child < raccoon->transform()->childCount(); ++child) {
            if (auto* blink = raccoon->transform()->GetChild(child)->GetComponent<platform::Animator>()) {
                blink->SetEnabled(true);
            }
        }
        raccoonScript = raccoon->GetComponentInChildren<RacoonAnim>();
    } else if (ropeGen->raccoonRef) {
        raccoonScript = ropeGen->raccoonRef;
    }
    if (raccoonScript) {
        if (mainMenu && mainMenu->transform()->parent() != nullptr) {
            // The link made in Awake belonged to the old script, so the new one needs its own.
            raccoonScript->CanvasAnim = mainMenu->transform()->parent()->GetComponent<platform::Animator>();
        }
        raccoonScript->InitRevive();
        raccoonScript->deadRaccoon = tempRaccoonScript;
    }
    if (reviveHalo && raccoonScript && raccoonScript->transform()->parent() != nullptr) {
        platform::GameObject* halo =
            platform::Object::Instantiate(reviveHalo, {0.0f, 0.0f, 0.0f}, platform::Quaternion::identity());
        halo->transform()->SetParent(raccoonScript->transform()->parent());
        // Set after SetParent, so that the offset of 1.17 is measured from the character's parent
        // and the halo moves with it.
        halo->transform()->localPosition = {0.0f, 1.17f, 0.0f};
    }
    if (swipe != nullptr) {
        // The input still has to switch to the new character's script, and the clothes below have
        // to be put on the new body.
        swipe->GetNewRaccoonScript();
    }
    if (CustomClothesManager* wardrobe = CustomClothesManager::GetInstance()) {
        wardrobe->ReequipCustomClothes();
    }
    StartGearEngineWhenRevived();
}

// Freezes play at a death: no pausing, no scoring, no gears, and the screen lock goes up.
// StartGearEngineWhenRevived lifts the flags and the lock again.
void EnvironmentController::StopGearEngineWhenDead() {
    Game::canPause = false;
    if (scoreCtrl) {
        scoreCtrl->stop = true;
    }
    if (cogGen) {
        cogGen->StopAndRemoveGears();
        if (cogGen->screenLock) {
            cogGen->screenLock->SetActive(true);
        }
    }
    // A death before the first gear tap: the head start is not for a fallen character.
    if (headButton) {
        headButton->HeadStartHide();
    }
}

void EnvironmentController::StopPowers() {
    if (powerUpGen) {
        powerUpGen->EndPowerUp();
    }
}

// Counterpart of StopGearEngineWhenDead, called last in Revive so that scoring and gears resume
// only once the new character is connected. It clears the stop flags and the lock, but does not
// bring back the head-start button.
void EnvironmentController::StartGearEngineWhenRevived() {
    Game::canPause = true;
    if (scoreCtrl) {
        scoreCtrl->stop = false;
    }
    if (cogGen) {
        cogGen->stop = false;
        if (cogGen->screenLock) {
            cogGen->screenLock->SetActive(false);
        }
    }
}
