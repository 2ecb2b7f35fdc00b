/*
 * Scrolls a column of three tiles as the shown points grow and reuses each tile that drops below
 * the final height by lifting it above the others. Awake must come first, since it fills the tile,
 * renderer and offset arrays that the rest index without checks. A stage change enters through
 * InvalidateStage, which starts two independent processes: Wrap feeds in the transition sprites
 * tile by tile, while FadeStep moves the tint with the points. Slow motion blends that tint toward
 * a freeze colour, and both write the result through currentColor.
 */
#include "game/hazards/background.hpp"

#include <algorithm>
#include <stdexcept>

#include "game/core/Game.hpp"
#include "game/core/OptionsManager.hpp"
#include "game/hazards/SceneryRandom.hpp"
#include "game/models/Constants.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace {

// All four channels at zero mean a colour that was not set; opaque black does not count as clear.
bool IsClear(const platform::Color& c) {
    return c.r == 0.0f && c.g == 0.0f && c.b == 0.0f && c.a == 0.0f;
}

// Callers pass the colour's present value as the fallback, so a list that is too short leaves that
// colour unchanged.
platform::Color At(const std::vector<platform::Color>& colors, int index, platform::Color fallback) {
    return index >= 0 && index < static_cast<int>(colors.size()) ? colors[static_cast<std::size_t>(index)]
                                                                 : fallback;
}

}  // namespace

bool background::GraphicsOn() {
    OptionsManager* options = OptionsManager::GetInstance();
    // A scene without a settings store (a test rig) draws in full quality.
    return options == nullptr || options->GetSettingByID(Constants::SETTINGS_IDS_GRAPHICS).active;
}

const background::SpriteSet& background::StageSet(GameStage stage) const {
    switch (stage) {
        case GameStage::UNDERGROUND:
            return tilesSpritesUnderground;
        case GameStage::UNDERWATER:
            return tilesSpritesUnderwater;
        case GameStage::FOREST:
            return tilesSpritesForest;
        case GameStage::SKY:
            return tilesSpritesSky;
        case GameStage::SPACE:
            return tilesSpritesSpace;
    }
    return tilesSpritesUnderground;
}

// Keyed by the stage being entered: FOREST gives the sprites leading from water to forest.
// UNDERGROUND has no way in, hence null.
const background::SpriteSet* background::TransitionSet(GameStage stage) const {
    switch (stage) {
        case GameStage::UNDERGROUND:
            return nullptr;
        case GameStage::UNDERWATER:
            return &tsUndergroundWater;
        case GameStage::FOREST:
            return &tsWaterForest;
        case GameStage::SKY:
            return &tsForestSky;
        case GameStage::SPACE:
            return &tsSkySpace;
    }
    return nullptr;
}

// The all-stages flag wins; the exclusion list counts only when it is off.
bool background::AvailableNow() const {
    return avaialbleInAllStages || std::find(notAvailableInStages.begin(), notAvailableInStages.end(),
                                             Game::gameStage) == notAvailableInStages.end();
}

// Null means a blank tile, either because the layer is absent from this stage or because its set
// is empty. The upper bound of Range has to be exclusive here, as the result is used directly as
// an index.
std::shared_ptr<platform::Sprite> background::StageTile() const {
    if (!AvailableNow()) {
        return nullptr;
    }
    const SpriteSet& set = StageSet(Game::gameStage);
    if (set.empty()) {
        return nullptr;
    }
    return set[static_cast<std::size_t>(SceneryRandom::Stream().Range(0, static_cast<int>(set.size())))];
}

// Where the layer is absent from the stage, a blank tile is the right one, so null counts as a
// match there.
bool background::ShowsStageSprite(int tile) const {
    const std::shared_ptr<platform::Sprite>& shown = tilesSprite[static_cast<std::size_t>(tile)]->sprite;
    if (!AvailableNow()) {
        return shown == nullptr;
    }
    const SpriteSet& set = StageSet(Game::gameStage);
    return shown != nullptr && std::find(set.begin(), set.end(), shown) != set.end();
}

// Overwrites the full sets in place, so this object cannot go back to them. Tiles already on show
// keep their sprite until they next wrap.
void background::UseLowQualitySets() {
    tsUndergroundWater = tsUndergroundWaterLow;
    tsWaterForest = tsWaterForestLow;
    tsForestSky = tsForestSkyLow;
    tsSkySpace = tsSkySpaceLow;
    tilesSpritesUnderground = tilesSpritesUndergroundLow;
    tilesSpritesUnderwater = tilesSpritesUnderwaterLow;
    tilesSpritesForest = tilesSpritesForestLow;
    tilesSpritesSky = tilesSpritesSkyLow;
    tilesSpritesSpace = tilesSpritesSpaceLow;
}

void background::Awake() {
    platform::Transform* own = transform();
    if (own->childCount() < 3) {
        throw std::logic_error("background \"" + gameObject()->name() + "\" needs three tiles");
    }
    tilesYOffset.clear();
    for (int i = 0; i < 3; ++i) {
        platform::Transform* tile = own->GetChild(i);
        auto* renderer = tile->gameObject()->GetComponent<platform::SpriteRenderer>();
        if (renderer == nullptr) {
            throw std::logic_error("background \"" + gameObject()->name() +
                                   "\": a tile needs a SpriteRenderer");
        }
        tiles[static_cast<std::size_t>(i)] = tile;
        tilesSprite[static_cast<std::size_t>(i)] = renderer;
        // The starting local height becomes the tile's scroll offset; Update subtracts the
        // scrolled distance from it.
        tilesYOffset.push_back(tile->localPosition.y);
        renderer->sprite = StageTile();
    }
    // Scales the member in place, so running Awake twice would apply the base factor twice.
    parallaxMultiplier *= Game::baseParallaxMulti;
    freezeColor = At(freezeColors, 0, freezeColor);
    normalColor = At(layerColors, 0, normalColor);
}

void background::Start() {
    highQuality = GraphicsOn();
}

// Call this after Game::gameStage has changed, since the fade length is chosen from the new stage.
// Layers without a transition ignore it and swap sprites as their tiles wrap.
void background::InvalidateStage() {
    if (!hasTransition) {
        return;
    }
    waitingForTransitionToBegin = true;
    colorChanging = true;
    switch (Game::gameStage) {
        case GameStage::UNDERWATER:
            colorTransitionMeters = 30.0f;
            break;
        case GameStage::FOREST:
            colorTransitionMeters = 35.0f;
            break;
        case GameStage::SKY:
            colorTransitionMeters = 20.0f;
            break;
        case GameStage::SPACE:
            colorTransitionMeters = 20.0f;
            isTilableInReverseY = true;
            break;
        case GameStage::UNDERGROUND:
            break;
    }
}

void background::Wrap(int i) {
    const auto index = static_cast<std::size_t>(i);
    platform::SpriteRenderer& renderer = *tilesSprite[index];
    platform::Transform& tile = *tiles[index];
    // Three heights put the tile on top of the other two: with height 10 and offsets 0, 10 and 20,
    // the first becomes 30 and the spacing stays even.
    tilesYOffset[index] += _tileHeight * 3.0f;
    renderer.sprite = StageTile();
    if (randomColors && !nebulaColors.empty()) {
        renderer.color = nebulaColors[static_cast<std::size_t>(
            SceneryRandom::Stream().Range(0, static_cast<int>(nebulaColors.size())))];
    }
    if (hasTransition && waitingForTransitionToBegin) {
        const SpriteSet* set = TransitionSet(Game::gameStage);
        // Each wrap takes the next transition sprite in order. With three of them, wraps one to
        // three show sprites 0 to 2 and the fourth goes to the other branch.
        if (set != nullptr && !set->empty() && transitionSpriteCount < static_cast<int>(set->size())) {
            // Replaces the whole scale, so a vertical flip from an earlier wrap does not carry
            // over to the transition sprite.
            tile.localScale = vec1;
            renderer.sprite = (*set)[static_cast<std::size_t>(transitionSpriteCount)];
            ++transitionSpriteCount;
        } else {
            renderer.sprite = StageTile();
            transitionEnded = true;
            for (int t = 0; t < 3; ++t) {
                // The transition ends only when all three tiles show sprites of the new stage.
                // After three transition sprites that takes three more wraps, one for each tile.
                transitionEnded = transitionEnded && ShowsStageSprite(t);
            }
            if (transitionEnded) {
                waitingForTransitionToBegin = false;
                transitionSpriteCount = 0;
            }
        }
    } else if (isTilableInReverseY && !reverseEveryTime && SceneryRandom::Stream().Range(0, 2) == 1) {
        // Negates the present scale, so a tile that is already flipped turns back; each wrap that
        // gets here has an even chance.
        tile.localScale.y = -tile.localScale.y;
    }
}

void background::TintTiles(bool nebulaPhase) {
    // The size check guards the fixed index 2 used in the loop below.
    const bool spareTransitionTile =
        nebulaPhase && layerNumber == 2 && avaialbleInAllStages && tsSkySpace.size() > 2;
    for (std::size_t i = 0; i < tilesSprite.size(); ++i) {
        platform::SpriteRenderer& renderer = *tilesSprite[i];
        // The last sprite of the way into space is the nebula itself: it keeps its own colours.
        if (spareTransitionTile && renderer.sprite == tsSkySpace[2]) {
            renderer.color = platform::Color::white();
        } else {
            renderer.color = currentColor;
        }
    }
}

// Works in two phases. The first call after a stage change finds colorTransitionInitY negative,
// loads the colour pairs and returns; later calls blend them by the points gained since the
// change.
void background::FadeStep() {
    if (colorTransitionInitY < 0.0f) {
        colorTransitionInitY = 0.0f;
        int from = -1;
        switch (Game::gameStage) {
            case GameStage::UNDERGROUND:
                return;
            case GameStage::UNDERWATER:
                from = 0;
                break;
            case GameStage::FOREST:
                from = 1;
                break;
            case GameStage::SKY:
                from = 2;
                break;
            case GameStage::SPACE:
                from = 3;
                break;
        }
        // Entry n of the list belongs to the nth stage, counted from 0, so entering FOREST fades
        // from entry 1 to entry 2.
        fadeFromColor = At(layerColors, from, fadeFromColor);
        fadeToColor = At(layerColors, from + 1, fadeToColor);
        fadeFromFreezeColor = At(freezeColors, from, fadeFromFreezeColor);
        fadeToFreezeColor = At(freezeColors, from + 1, fadeToFreezeColor);
        return;
    }
    // The way into space has two fades, and the 20 added here is the length of the first. With a
    // change at 1000 points the first runs to 1020 and the second, 80 long, to 1100; at 1060
    // points v is 0.5.
    const float start = Game::changePoints + (spaceColor ? 20.0f : 0.0f);
    // A zero length gives 2, which counts as past the end and avoids the division.
    const float v =
        colorTransitionMeters != 0.0f ? (Game::animPoints.GetValue() - start) / colorTransitionMeters : 2.0f;
    colorLerpValue = v;
    if (v <= 1.0f) {
        colorTransitionInitY = 0.0f;
        normalColor = platform::Color::Lerp(fadeFromColor, fadeToColor, v);
        if (slowMotionColor) {
            freezeColor = platform::Color::Lerp(fadeFromFreezeColor, fadeToFreezeColor, v);
        }
        // Mixing in the slow-motion share here keeps a running fade from wiping out the freeze
        // tint.
        currentColor = platform::Color::Lerp(normalColor, freezeColor, slowMotionTimer);
        TintTiles(spaceColor);
    } else if (Game::gameStage == GameStage::SPACE && !spaceColor) {
        spaceColor = true;
        fadeFromColor = At(layerColors, 4, fadeFromColor);
        fadeToColor = At(layerColors, 5, fadeToColor);
        colorTransitionMeters = 80.0f;
    } else {
        colorChanging = false;
        // Back to negative, so the next stage change loads its own colours.
        colorTransitionInitY = -1.0f;
        if (Game::gameStage == GameStage::SPACE && !randomColors && layerNumber == 2) {
            randomColors = true;
        }
    }
}

void background::SlowMotionStep() {
    const float before = slowMotionTimer;
    const float dt = platform::Time::deltaTime();
    if (slowMotion) {
        if (slowMotionTimer < 1.0f) {
            // May overshoot for one frame: 0.99 plus 0.02 gives 1.01, and the next call sets it to
            // 1. The way down to 0 works alike.
            slowMotionTimer += dt;
        } else if (slowMotionTimer > 1.0f) {
            slowMotionTimer = 1.0f;
        }
    } else {
        if (slowMotionTimer > 0.0f) {
            slowMotionTimer -= dt;
        } else if (slowMotionTimer < 0.0f) {
            slowMotionTimer = 0.0f;
        }
    }
    // Tiles are recoloured only while the timer moves; at rest, the nebula colours given by Wrap
    // stay untouched.
    if (slowMotionTimer != before) {
        currentColor = platform::Color::Lerp(normalColor, freezeColor, slowMotionTimer);
        for (auto& renderer : tilesSprite) {
            renderer->color = currentColor;
        }
    }
}

void background::Update() {
    const float shown = Game::animPoints.GetValue();
    for (int i = 0; i < 3; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const float y = tilesYOffset[index] - shown * parallaxMultiplier;
        if (y < _tileFinalY) {
            // y was computed before the wrap, so the tile keeps its low place for this frame and
            // appears on top in the next.
            Wrap(i);
        }
        platform::Transform& tile = *tiles[index];
        pos = {tile.localPosition.x, y, tile.localPosition.z};
        tile.localPosition = pos;
    }
    // The fade colours must start out non-zero: FadeStep loads the real ones itself and is not
    // reached while either is clear.
    if (colorChanging && !IsClear(fadeToColor) && !IsClear(fadeFromColor) && highQuality) {
        FadeStep();
    }
    if (slowMotionColor) {
        slowMotion = Game::slowMotion;
        // Runs after the fade, so while the timer moves, its newer value decides the final tint of
        // the frame.
        SlowMotionStep();
    }
}
