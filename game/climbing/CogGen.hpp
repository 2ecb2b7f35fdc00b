#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/climbing/CogType.hpp"
#include "platform/audio/EventInstance.hpp"
#include "platform/audio/ParameterInstance.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class AnimatorController;
class Camera;
class Material;
class Renderer;
class Texture;
}  // namespace platform

class CogController;
class PowerUpsGen;
class RopeGen;
class ScoreController;
class SwipeController;
class TutorialHelpBird;
class backgroundSide;
class headStartButton;
class startLine;

/// The gear field of the game scene: the gears on the two side walls, their pools (40 gears, 8 bombs),
/// the spawn loop, the tap rules that start chains and link gears across the shaft, and the wall light
/// that brightens with the combo and takes a running power's colour.
///
/// Its object has six children, in this order: the left and right walls' gear holders, the gear and the
/// bomb pool roots, the live and the idle smoke puff holders.
class CogGen : public platform::Component {
  public:
    static constexpr int kGearPoolSize = 40;
    static constexpr int kBombPoolSize = 8;

    // Scene data and state, in the order the scene lists them.
    /// 0 ordinary gear, 1 bomb gear.
    std::vector<platform::Template> cogPrefabs;
    /// The templates in use; back to cogPrefabs at every stage change.
    std::vector<platform::Template> currentCogPrefabs;
    /// Gear faces; a reused gear gets one of the first three.
    std::vector<std::shared_ptr<platform::Texture>> cogSprites;
    /// The spawn columns: the left one negative, the right one positive (world x).
    float leftX = -2.6f;
    float rightX = 2.6f;
    /// Bounds of the delay between spawn attempts, seconds.
    float cogTmin = 0.2f;
    float cogTmax = 0.5f;
    /// The chain window after each activation or link, seconds.
    float gearTime = 1.5f;
    /// 0 rotation on the left wall, 1 on the right, 2 movement on the left wall, 3 on the right.
    std::vector<std::shared_ptr<const platform::AnimatorController>> animControllers;
    platform::Ref<ScoreController> scoreController;
    platform::Ref<SwipeController> swipeController;
    platform::Ref<RopeGen> ropeGen;
    platform::Ref<startLine> startLineCtrl;
    /// The power-up dropper; the first spawn of the scene starts its drops.
    platform::Ref<PowerUpsGen> powerUpsGen;
    /// Shown by the run controller while the gears are stopped after a death.
    platform::Ref<platform::GameObject> screenLock;
    platform::Ref<CogController> leftStartCog;
    platform::Ref<CogController> rightStartCog;
    /// The practice gear placed last.
    platform::Ref<CogController> tutCog1;
    /// The wall light: 0 with no combo, 1 at full combo.
    std::vector<platform::Color> normalColor;
    platform::Color specialColor = platform::Color::white();
    /// Wall and gear power colours by power index 0 to 5; element 6 before any power ran.
    std::vector<platform::Color> sideSpecialColors;
    std::vector<platform::Color> gearSpecialColors;
    /// The wall light's shown brightness and its target (raised by the score tally).
    float alpha = 0.0f;
    float alpha2 = 0.0f;
    /// Shared by every side-wall renderer.
    std::shared_ptr<platform::Material> sideLight;
    std::shared_ptr<platform::Texture> lightLowTexture;
    /// Placing suspended after a death; the spawn loop goes on.
    bool stop = false;
    bool gameStarted = false;
    bool multiGearEnabled = false;
    bool powerUpEnabled = false;
    /// The wall light's power glow, 0 to 1.
    float timer = 0.0f;
    float maxVelocity = 3.0f;
    /// The scrolling side walls; their parallaxMultiplier sets the gear walls' scroll factor.
    platform::Ref<backgroundSide> sidePanels;
    /// Set by the score tally whenever it scores, cleared by its ResetCombo.
    bool comboActive = false;
    float tempAnimPoints = 0.0f;
    float parallaxMulti = 0.0f;
    /// Seconds left for the next tap of the chain; 0 or less: no countdown.
    float countDown = 0.0f;
    /// World position of the last tap.
    platform::Vector2 mousePos;
    /// Wall of the last spawned gear, true = left.
    bool lastGearSide = true;
    bool nextGear = false;
    int tutMultiGearsCount = 0;
    int tutFailCount = 0;
    platform::Ref<TutorialHelpBird> tutorialScript;
    /// Height from which bombs may appear.
    float bombStartMeters = 0.0f;
    float specialTimer = 0.0f;
    bool changeSpecial = false;
    platform::Color oldSpecialNormal;
    platform::Color newSpecialNormal;
    int currentPower = -1;
    /// 0 with the graphics setting on, 1 with it off.
    std::vector<std::shared_ptr<platform::Material>> sideMaterials;
    std::vector<platform::Ref<platform::Renderer>> sideRenderers;
    platform::Ref<platform::Transform> leftSide;
    platform::Ref<platform::Transform> rightSide;
    platform::Ref<platform::Transform> gears;
    platform::Ref<platform::Transform> bombs;
    platform::Ref<platform::Transform> smokes;
    platform::Ref<platform::Transform> smokePool;
    platform::Vector3 sidesPosition;
    /// Filled from slot 0 up; empty slots after the filled ones.
    std::array<platform::Ref<CogController>, kGearPoolSize> gearsPool;
    std::array<platform::Ref<CogController>, kBombPoolSize> bombsPool;
    int shaderSpecial = 0;
    int shaderLight = 0;
    int shaderSpecialColor = 0;
    /// The combo label's text, reused for every label.
    std::string comboText;
    platform::Ref<platform::Camera> mainCamera;
    std::string ropeSpawn = "event:/Gameplay/General/Rope";
    platform::EventInstance ropeSpawnEv;
    platform::ParameterInstance ropePanParam;
    std::string fireGear = "event:/Gameplay/General/FireGear";
    std::string waterGear = "event:/Gameplay/General/WaterGear";
    std::string forestGear = "event:/Gameplay/General/ForestGear";
    std::string skyGear = "event:/Gameplay/General/AirGear";
    std::string spaceGear = "event:/Gameplay/General/SpaceGear";
    std::string bombGear = "event:/Gameplay/General/BombGear";
    /// The ring of gear-hit sounds, used in turn.
    std::vector<platform::EventInstance> gearHitEv;
    int gearNumber = 0;
    int maxGearSoundNumber = 3;
    platform::EventInstance bombGearEv;
    // Working values of a placement.
    bool sideSpawn = false;
    bool canGenerate = false;
    platform::Vector3 randPos;
    float minDist = 0.0f;
    std::shared_ptr<platform::Texture> randSprite;
    float rot = 0.0f;
    bool sideInstance = false;
    bool bomb = false;
    platform::Ref<CogController> newCog;
    int lastElement = 0;
    /// The gear in progress: the next tap on the other wall links from it; empty when no chain runs.
    platform::Ref<CogController> cogBeingConnected;
    /// The gear found by the last tap test.
    platform::Ref<CogController> gearToConnect;
    platform::Ref<CogController> firstCog;
    /// The head-start offer; hidden when spawning starts. May be absent.
    platform::Ref<headStartButton> HeadStartBtn;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const platform::MethodTable& Methods() const override;

    // Spawning.
    /// Starts spawning, once per scene.
    void StartSpawns();
    /// Places the run's two starter gears.
    void spawnStarterCogs();
    /// Links the starters and hands the meters and speed to the score tally.
    void headStart(float meters, float speed);
    /// One spawn attempt; re-arms itself.
    void spawnCog();
    /// Whether p is free on its wall with the squared spacing m.
    bool CanPlaceCog(platform::Vector3 p, float m) const;
    /// Places a gear (a bomb by the odds of the height) at p.x, p.y, z -2; none when its pool is full.
    CogController* PlaceCog(platform::Vector3 p);
    void InvalidateStage();
    /// The side walls' scroll factor per displayed meter (before the base factor), 1 where the scene has
    /// no side walls; the gear walls and their smoke scroll at 0.6 of it.
    float SidePanelsParallax() const;
    void SetMulticog(bool enable);
    /// At a death: placing stops and every gear on the walls crawls back.
    void StopAndRemoveGears();
    /// Every gear on the walls exits at once; spawning goes on.
    void RemoveAllGears();

    // The tutorial's gears.
    void spawnTutorialStarterGears();
    void spawnTutorialComboGears();
    void ResolveFailedTutCombo();
    platform::Routine TutorialStarterGears();
    /// One guided gear's turn: placed (with the hand at it on the first), over when the player has
    /// tapped it and its window has run out. A gear that goes by untapped is replaced; a gear that finds
    /// no place ends the turn, so the tutorial never waits on a gear nobody can tap.
    platform::Routine PracticeGearTurn(bool pointHand);
    platform::Routine TutorialComboGears();
    platform::Routine RetryTutorialCombo();

    // Taps and links.
    platform::Vector2 GetTouchPos() const { return mousePos; }
    /// The rules for a tap at a world position.
    void GearTouchManager(platform::Vector2 position);
    /// The tap test over the pools: both walls with no gear in progress, else the wall opposite the gear
    /// in progress (or its own with sameSide).
    CogController* VerifyIfTouchInsideOtherSideGear(platform::Vector2 position, bool sameSide) const;
    /// The strict box test of one gear centre, growing with the speed.
    bool IsWithinBounds(platform::Vector2 position, const platform::Transform& gear) const;
    /// The gear in progress hands on to cog (its nextCog), which becomes the gear in progress.
    void SetCogController(CogController* cog);
    CogController* GetCogController() const;
    /// A power starts (true and its index) or ends.
    void SetUsingPowerUp(bool enable, int power);
    /// 0 the wall power colour, 1 the gears' bright power colour; white otherwise.
    platform::Color GetCurrentSpecialColor(int type) const;
    void PlayGearHitSound(bool bomb);

  private:
    void ReadTaps();
    void UpdateWallLight();
    void ScrollWalls();
    void UpdateCountDown();
    CogController* PlacePracticeGear();
    void PlaceTutorialComboGears();
    /// True when a guided gear is gone from its wall or below the screen without having been tapped.
    bool PracticeGearLeft(const CogController* gear) const;
    void PointHandAt(const CogController& cog);

    // A full pool is logged once, and again only after a placement from it has succeeded.
    bool gearPoolFullLogged_ = false;
    bool bombPoolFullLogged_ = false;
};
