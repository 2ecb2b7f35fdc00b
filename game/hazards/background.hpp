#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/models/GameStage.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace platform

/// One parallax layer of the stage backdrop: three tiles (children 0 to 2) that scroll down with the
/// displayed height, wrap to the top with a new sprite of the stage, play the stage's transition
/// sprites after a stage change, fade their tint toward the stage's colours and tint toward a freeze
/// colour while slow motion runs.
class background : public platform::Component {
  public:
    using SpriteSet = std::vector<std::shared_ptr<platform::Sprite>>;

    /// The layer stays visible when the graphics setting is off.
    bool lowQualitySetting = false;
    /// A wrapping tile may be flipped upside down; set on entering space.
    bool isTilableInReverseY = false;
    /// Turns the random flip off.
    bool reverseEveryTime = false;
    /// Layer 2 carries the nebula rules of space.
    int layerNumber = 0;
    /// World units per displayed meter; times Game::baseParallaxMulti at creation.
    float parallaxMultiplier = 1.0f;
    std::array<platform::Ref<platform::Transform>, 3> tiles;
    std::array<platform::Ref<platform::SpriteRenderer>, 3> tilesSprite;
    /// Local height below which a tile wraps.
    float _tileFinalY = -16.4f;
    float _tileHeight = 10.24f;
    std::vector<float> tilesYOffset;
    /// The layer follows stage changes (transition sprites and colour fades).
    bool hasTransition = false;
    SpriteSet tsUndergroundWater, tsWaterForest, tsForestSky, tsSkySpace;
    SpriteSet tsUndergroundWaterLow, tsWaterForestLow, tsForestSkyLow, tsSkySpaceLow;
    bool waitingForTransitionToBegin = false;
    int transitionSpriteCount = 0;
    SpriteSet tilesSpritesUnderground, tilesSpritesUnderwater, tilesSpritesForest, tilesSpritesSky,
        tilesSpritesSpace;
    SpriteSet tilesSpritesUndergroundLow, tilesSpritesUnderwaterLow, tilesSpritesForestLow,
        tilesSpritesSkyLow, tilesSpritesSpaceLow;
    /// When false, the layer shows nothing in the stages of notAvailableInStages.
    bool avaialbleInAllStages = true;
    std::vector<GameStage> notAvailableInStages;
    /// Normal tints by stage, then the nebula: [0] underground ... [4] space, [5] nebula.
    std::vector<platform::Color> layerColors;
    /// Slow-motion tints by stage, [0] to [4].
    std::vector<platform::Color> freezeColors;
    /// Left clear, the layer never fades.
    platform::Color fadeFromColor{0.0f, 0.0f, 0.0f, 0.0f};
    platform::Color fadeToColor{0.0f, 0.0f, 0.0f, 0.0f};
    platform::Color fadeFromFreezeColor{0.0f, 0.0f, 0.0f, 0.0f};
    platform::Color fadeToFreezeColor{0.0f, 0.0f, 0.0f, 0.0f};
    std::vector<platform::Color> nebulaColors;
    /// Below 0: a fade is to be set up; 0: a fade runs.
    float colorTransitionInitY = -1.0f;
    bool colorChanging = false;
    /// Displayed meters over which the current fade runs.
    float colorTransitionMeters = 0.0f;
    /// The space fade has moved on to the nebula.
    bool spaceColor = false;
    /// Wrapping tiles take a random nebula tint.
    bool randomColors = false;
    platform::Color currentColor{0.0f, 0.0f, 0.0f, 0.0f};
    platform::Color normalColor = platform::Color::white();
    platform::Color freezeColor = platform::Color::white();
    /// 0 to 1: the blend toward freezeColor.
    float slowMotionTimer = 0.0f;
    /// The layer tints for slow motion (off for low-quality layers).
    bool slowMotionColor = true;
    /// Slow motion runs. The power-up manager raises the run's flag; the layer follows it each frame.
    bool slowMotion = false;
    platform::Vector3 pos;
    platform::Vector3 vec1 = platform::Vector3::one();
    bool transitionEnded = false;
    /// The graphics setting, read at the first frame.
    bool highQuality = true;
    float colorLerpValue = 0.0f;

    /// After a stage change: starts the transition sprites and the colour fade of the new stage.
    void InvalidateStage();
    /// Swaps every sprite set for its low-quality twin.
    void UseLowQualitySets();
    /// The sprite set of a stage, and the transition set that leads into it (none into underground).
    const SpriteSet& StageSet(GameStage stage) const;
    const SpriteSet* TransitionSet(GameStage stage) const;
    /// The graphics setting "ZIBBET_SETTINGS_IDS_GRAPHICS"; on where the scene has no settings store.
    static bool GraphicsOn();

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    bool AvailableNow() const;
    std::shared_ptr<platform::Sprite> StageTile() const;
    bool ShowsStageSprite(int tile) const;
    void Wrap(int tile);
    void FadeStep();
    void SlowMotionStep();
    void TintTiles(bool nebulaPhase);
};
