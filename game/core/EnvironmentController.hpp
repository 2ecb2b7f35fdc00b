#pragma once

#include "game/core/DebugAids.hpp"
#include "platform/anim/SkeletonAtlasRegion.hpp"
#include "platform/audio/EventInstance.hpp"
#include "platform/audio/ParameterInstance.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/Vector3.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Camera;
class Material;
class SkeletonAnimation;
class TextLabel;
struct VirtualItem;
}  // namespace platform

class BackgroundLevel;
class CogGen;
class EnemyGen;
class LavaController;
class PersistentDataManager;
class PowerUpsGen;
class RacoonAnim;
class ReviveButton;
class headStartButton;
class RopeGen;
class ScoreController;
class WarningSigns;
class raccoonDebugger;
class startLine;

/// The run controller: carries the game scene from its creation to the home screen or straight into a
/// run, owns the screen freeze behind panels and dialogs, the audio mix and the clothes material slots.
/// Lives on the main camera's object; everything reaches it through GetInstance.
class EnvironmentController : public platform::Component {
  public:
    /// A screen size in pixels with its refresh rate (Hz).
    struct Resolution {
        int width = 0;
        int height = 0;
        int refreshRate = 60;
    };

    /// Set at creation; each load of the game scene replaces it.
    static EnvironmentController* instance;

    /// The screen as the process found it, before any resolution of ours; a stored size is clamped to it.
    /// Taken at the first first frame of the process and kept across reloads (tests may clear it).
    static std::optional<Resolution> realScreen;

    // Scene references and working state, in the order the scene data lists them.
    /// The gear field.
    platform::Ref<CogGen> cogGen;
    /// The score tally, beside this controller.
    platform::Ref<ScoreController> scoreCtrl;
    /// The rope system.
    platform::Ref<RopeGen> ropeGen;
    /// The UI canvas root: a Canvas, panels as children (some with a CanvasGroup), and UIdismiss.
    platform::Ref<platform::GameObject> canvas;
    /// The game freeze quad.
    platform::Ref<platform::GameObject> freezeBackgroundHolder;
    /// The UI freeze quad.
    platform::Ref<platform::GameObject> uiFreezeBackgroundHolder;
    /// Layer masks (bit n is layer n): nothing, everything, and what the UI camera draws while frozen.
    std::uint32_t EmptyLayerMask = 0;
    std::uint32_t EverythingLayerMask = 0xFFFFFFFFu;
    std::uint32_t FreezeLayerMask = 0;
    /// The cameras' culling masks as found at creation.
    std::uint32_t normalAllowedLayersMask = 0;
    std::uint32_t uiNormalAllowedLayersMask = 0;
    /// The UI freeze now up was taken over a game freeze.
    bool isOverBlur = false;
    /// The live character's root.
    platform::Ref<platform::GameObject> raccoon;
    /// The live player character; replaced at a revive.
    platform::Ref<RacoonAnim> raccoonScript;
    platform::Ref<startLine> StarLine;
    /// The stage backdrop's layer sets, told of every stage change.
    std::vector<platform::Ref<BackgroundLevel>> backgroundLevels;
    /// The help signs; may be absent.
    platform::Ref<WarningSigns> warnings;
    /// The first-run tutorial; may be absent.
    platform::Ref<platform::GameObject> tutorialModal;
    platform::Template reviveParticles;
    platform::Template reviveHalo;
    /// The menu shell with its MainMenuManager; first child the home panel, parent the menu's canvas.
    platform::Ref<platform::GameObject> mainMenu;
    platform::Ref<platform::GameObject> missionComplete;
    platform::Ref<platform::GameObject> overPanel;
    /// The revive offer; taken at most once per scene.
    platform::Ref<ReviveButton> reviveButton;
    /// The head-start offer of the run start.
    platform::Ref<headStartButton> headButton;
    /// The character that died while the revive offer is up.
    platform::Ref<RacoonAnim> tempRaccoonScript;
    /// Stage thresholds in displayed meters: entry i is where stage i ends.
    std::vector<float> stageMeters;
    /// The next threshold to pass; -1 when none is left.
    int currentStageMetersIndex = -1;
    platform::Ref<PersistentDataManager> persistentDataManager;
#if GORVANE_DEBUG_AIDS
    /// The developer's debugger, when the scene has one (debug builds only).
    platform::Ref<raccoonDebugger> debugScript;
#endif
    platform::Template airGauge;
    /// The blur render camera, active only while a game snapshot is taken.
    platform::Ref<platform::GameObject> renderCamObj;
    /// The kill floor; may be absent.
    platform::Ref<platform::GameObject> lava;
    /// The first-launch door; destroyed at creation of a "Home" or "Restart" load.
    platform::Ref<platform::GameObject> DoorScreen;
    /// The short door.
    platform::Ref<platform::GameObject> DoorScreen2;
    /// The clothes slot materials, shared with the atlas pages they were set on.
    std::shared_ptr<platform::Material> CMat_head;
    std::shared_ptr<platform::Material> CMat_eyes;
    std::shared_ptr<platform::Material> CMat_mouth;
    std::shared_ptr<platform::Material> CMat_neck;
    std::shared_ptr<platform::Material> CMat_pawL;
    std::shared_ptr<platform::Material> CMat_pawR;
    /// The material of the cloth being dressed.
    std::shared_ptr<platform::Material> activeMaterial;
    std::shared_ptr<platform::AtlasRegion> At_head;
    std::shared_ptr<platform::AtlasRegion> At_eyes;
    std::shared_ptr<platform::AtlasRegion> At_mouth;
    std::shared_ptr<platform::AtlasRegion> At_neck;
    std::shared_ptr<platform::AtlasRegion> At_pawl;
    std::shared_ptr<platform::AtlasRegion> At_pawr;
    /// The region of the cloth being dressed.
    std::shared_ptr<platform::AtlasRegion> activeAt;
    /// Extra framing for wide screens.
    platform::Ref<platform::GameObject> extraTablet;
    /// The UI camera; it carries a BlurOptimized1 too.
    platform::Ref<platform::Camera> uiCamera;
    /// The run's hazard scheduler.
    platform::Ref<EnemyGen> enemyGen;
    /// The active kill floor; each floor registers itself here in its first frame.
    platform::Ref<LavaController> currentKillFloor;
    /// The power-up manager.
    platform::Ref<PowerUpsGen> powerUpGen;
    /// Menu and play framings: orthographic sizes, near clip planes and positions (world units).
    float startSize = 3.0f;
    float endSize = 6.4f;
    float startNearClip = -0.05f;
    float endNearClip = 0.0f;
    /// Progress of the camera move into the run, 0 to 1.
    float alpha = 0.0f;
    platform::Vector3 startPos{0.0f, -2.9f, -10.0f};
    platform::Vector3 endPos{0.0f, 0.0f, -10.0f};
    bool moveCamera = false;
    /// The camera on this object.
    platform::Ref<platform::Camera> mainCamera;
    /// Frame-rate sampling of the FPS analyser: samples per second, running sums and their mean.
    bool calculateFps = false;
    int frameCount = 0;
    float dt = 0.0f;
    float fps = 0.0f;
    float updateRate = 4.0f;
    float avgFps = 0.0f;
    int totalFrameCount = 0;
    float totalFpsSum = 0.0f;
    std::string music = "event:/Music/Music";
    platform::EventInstance musicEv;
    platform::ParameterInstance transitionParam;
    std::string ambience = "event:/Gameplay/General/Ambience";
    platform::EventInstance ambienceEv;
    platform::ParameterInstance rpmParam;
    platform::ParameterInstance ambParam;
    std::string headstartSound = "event:/Gameplay/General/Headstart";
    platform::EventInstance headstartSoundEv;
    platform::ParameterInstance headstartParam;
    std::string masterSoundSnapshot = "snapshot:/MasterSound";
    platform::EventInstance masterSoundSnapshotEv;
    platform::ParameterInstance soundParam;
    platform::ParameterInstance musicParam;
    platform::ParameterInstance pauseParam;
    platform::ParameterInstance loadingParam;
    platform::ParameterInstance adverstiseParam;
    platform::ParameterInstance menuParam;
    platform::ParameterInstance ambienceParam;
    /// The best-score line: its first child holds the label (on its own first child's first child), an
    /// animator (disabled until the new best) and, second, the celebration's particle system.
    platform::Template bestLinePrefab;
    /// The live best-score line, if any.
    platform::Ref<platform::GameObject> bestLine;
    platform::Vector3 pos;
    /// Displayed height when the best-score line last moved.
    float tempAnimPoints = 0.0f;
    /// The line was placed in this scene; a revive does not place a second one.
    bool lineSent = false;
    platform::Vector3 vecResize;
    platform::Ref<platform::Camera> photoboothCam;
    platform::Ref<platform::GameObject> photobooth;
    platform::Ref<platform::TextLabel> boothText;
    /// The photo booth's character model; it wears the live character's clothes (scene data).
    platform::Ref<platform::SkeletonAnimation> raccoonModelSkeletonAnim;
    /// The time scale when the current freeze began from none; it comes back when the freeze ends, so a
    /// steady slow motion survives a pause.
    float timeScaleBeforeFreeze = 1.0f;

    /// The registered controller; null before the creation step ran.
    static EnvironmentController* GetInstance() {
        return instance;
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const platform::MethodTable& Methods() const override;

    // Start-up.
    /// The home screen's entry; the door animations' events call it.
    void StartHome();
    /// Tutorial setting on: the start line stays hidden; off: it shows and fades in.
    void InitStartLine();
    /// Starts the tutorial when the scene has one and the tutorial setting is on.
    void InitTutorial();
    /// Starts the help signs of the run.
    void startSigns();
    /// Tells the run's subsystems that the stage changed (firstTime at creation).
    void InvalidateStage(bool firstTime);
    /// Battery setting on: 30 frames per second and the system's sleep; off: 60 and no sleep.
    void SetBatteryMode();
    /// Width and height times m, truncated toward zero; the refresh rate is kept.
    static Resolution GetFraqResolution(Resolution r, float m);
    /// Sizes and places the freeze quads and both snapshot cameras for the main camera's view.
    void ResizeFreezeBackground();
    /// The door intro: after waitTime real seconds the door plays animName; after "StartRestart" the run
    /// counts as under way 1 real second later.
    platform::Routine Loading(std::string animName, float waitTime);

    // Run start.
    /// Starts the camera move from the menu framing to the play framing.
    void StartGame();
    /// Clears `Game.inTutorial` and `Game.headStart`: each run sets them afresh.
    void ClearRunFlags();
    void hideMainMenuModal();
    /// The menu's InputEnabler with the flag, and the menu canvas on or off.
    void enableInputAndCanvas(bool enableCanvas);
    /// A tap on empty screen: the menu's OnClickDismiss unless its input is locked.
    void StartDismissing();
    /// Tutorial setting off: the gear field's two starter gears; on: nothing.
    void StartGears();
    /// Tutorial setting off: the head-start offer shows when a head start is owned or affordable.
    void enableHeadStart();
    /// Starts the hazard schedule's routine (EnemyGen::SpawnEnemy).
    void StartHazards();
    /// Lets the run's first kill floor (`lava`) start rising.
    void EnableLavaMovement();
    /// Holds the active kill floor still (the shield power) or lets it go on.
    void PauseKillFloor(bool pause);

    // Stages.
    /// Past a threshold: the next one becomes the one to pass (none after the last), the stage advances
    /// and analytics hears of it.
    void NextStage();
    /// Sets the index of the next threshold to pass (it does not add).
    void AddToCurrentStageMetersIndex(int stage);

    // The head-start sound.
    /// "OFFON" 1 on a new instance of the head-start sound.
    void PlayHeadstartSound();
    /// "OFFON" 0, and the sound goes 5 s of game time later.
    void EndHeadstartSound();
    void DestroyHeadstartSound();

    // The underwater air gauge, asked for by the character when it enters the water.
    void IniSpawnAirGauge();
    /// A new gauge under the character's feet; the live character's airGauge is replaced each time.
    void SpawnAirGauge();

    // Screen freeze.
    void FreezeGameScene();
    platform::Routine TakeSnapshot();
    void iniUnfreezeGameScene();
    void UnfreezeGameScene();
    void ModalFreezeScreen();
    platform::Routine TakeSnapshotUI(std::uint32_t layerMask, bool overBlur);
    void iniModalUnfreezeScreen();
    void ModalUnfreezeScreen();
    void RestoreNormalCullingMask();

    // Audio mix: one setter per parameter; each writes its value even when unchanged.
    void SetSoundParameter();
    void SetMusicParameter();
    void SetSoundPauseParameter(bool on);
    void SetSoundLoadingParameter(bool on);
    /// Inverted: on writes 0, off writes 1 (1 silences the game while an ad plays).
    void SetSoundAdvertiseParameter(bool on);
    void SetSoundMenuParameter(bool on);
    void SetSoundAmbienceParameter(bool on);
    void SetMusicTransitionParameter(float value);

    // Clothes slots: "Head", "Eyes", "Mouth", "Chest", "PawL", "PawR". Any other name, empty included,
    // names no slot.
    /// The slot's material, or activeMaterial for no slot.
    std::shared_ptr<platform::Material> GetMaterialByType(std::string_view slot) const;
    std::shared_ptr<platform::Material> GetMaterialByType() const;
    /// Stores activeMaterial and activeAt into the slot; nothing for no slot.
    void SaveMaterialAndAtByType(std::string_view slot);
    /// The slot region's atlas page draws with the slot's material; nothing for no slot or no region.
    void SetMaterialByType(std::string_view slot);

    // The end of a run.
    /// Offers the revive unless it was used in this scene or cannot be had; true when offered.
    bool enableRevive();
    /// At the revive offer: this life's acorns are credited and a new life count starts.
    void SaveCurrentAcorns();
    /// The game-over step after timeOut seconds of game time; this life's acorns go to the wallet.
    void initRestart(float timeOut);
    /// The game-over step: the game-over panel, the run over, the menu mix.
    void screenFade();
    /// Shows the game-over panel with the run's result.
    void initOverPanelEndAnim();
    /// The game-over step's missions: the completed active mission of each level is retired and replaced,
    /// and the mission-complete screen opens. False when none was completed (or no screen can show them).
    bool RetireCompletedMissions();
    /// The revive was taken: the effect plays and the kill floor sinks back; Revive follows.
    void initRevive();
    /// The new character on a new rope, and the gears start again.
    void Revive();
    /// Pausing again, the gear field unlocked.
    /// The death's share of the run: pausing refused, the tally slows to a halt, the gears go and their
    /// taps are blocked.
    void StopGearEngineWhenDead();
    void StartGearEngineWhenRevived();
    /// The character died: the running power ends at once.
    void StopPowers();

    /// Bound to the photo booth in the scene; the booth needs nothing prepared.
    void PreparePhotobooth();
    /// The share button's step: stands the photo booth's set up, dresses its model as the character is,
    /// captions it with the best score at run start, shares the picture it takes and puts the set away.
    void UploadPhotoboothRaccoon();

  private:
    void OnCurrencyBalanceChanged(const platform::VirtualItem& currency, int balance, int amountAdded);
    void OnItemPurchased(const platform::VirtualItem& item, const std::string& payload);

    // The start-up steps of the first frame.
    void ApplyStoredResolution();
    void CreateRenderTargets();
    void StartAudio();

    void UpdateCameraMove();
    void UpdateStage();
    void UpdateBestLine();
    void PlaceBestLine(float best);
    void UpdateTapToPlay();
    void UpdateFpsSampling();

    // Remembers the time scale when a freeze begins from none.
    void RememberTimeScale();
    bool AnyFreezeUp() const;

    platform::Subscription currencyBalanceChangedSubscription_;
    platform::Subscription itemPurchasedSubscription_;
    // A snapshot waits for the end of its frame before its quad shows; meanwhile it counts as up.
    bool gameSnapshotPending_ = false;
    bool uiSnapshotPending_ = false;
};
