/*
 * Checks how background layers scroll, wrap, change sprites and change tint as the run climbs
 * through its stages. A test builds layers from three stacked tiles, sets a height in Game, ticks
 * the scene and reads the tiles' positions, sprites and colours. Stage changes go through a
 * BackgroundLevel, which passes them on to its layers, and the stage and threshold height must be
 * in Game before it is told. Since Game is static state, it is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/Game.hpp"
#include "game/hazards/BackgroundLevel.hpp"
#include "game/hazards/background.hpp"
#include "game/hazards/backgroundSide.hpp"
#include "game/models/Constants.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/Texture2D.hpp"
#include "tests/game/savedata/SaveDataScene.hpp"

namespace {

using platform::Color;
using SpritePtr = std::shared_ptr<platform::Sprite>;

// Each call makes a separate sprite, and the tests compare sprites by pointer. The name plays no
// part in those comparisons.
SpritePtr MakeSprite(const char* name) {
    auto sprite = platform::Sprite::Create(platform::Texture2D::Create(4, 4));
    sprite->name = name;
    return sprite;
}

void ExpectColor(const Color& actual, const Color& expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-3f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-3f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-3f) << what;
}

class StageBackgroundTest : public SaveDataScene {
  protected:
    // The resets come before Load(), so the saved data is loaded into fresh static state and not
    // wiped afterwards.
    void SetUp() override {
        SaveDataScene::SetUp();
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        Load();
        for (const char* name : {"ground0", "ground1", "water0", "water1", "forest0", "space0"}) {
            sprites[name] = MakeSprite(name);
        }
        for (const char* name : {"tw0", "tw1", "ts0", "ts1", "nebula"}) {
            sprites[name] = MakeSprite(name);
        }
    }
    // The scene is torn down first, while its objects still have the state they ran with. Game's
    // statics are reset after that, so that stage and height do not leak into the next test.
    void TearDown() override {
        SaveDataScene::TearDown();
        Game::ResetForNewProcess();
        platform::ResetProcessState();
    }

    // The two heights differ by a meter on purpose, to show which one the layers follow. At 10 m a
    // layer with factor 1.5 must sit at -15.0; reading `points` would give -16.5.
    void SetHeight(float meters) {
        Game::animPoints.SetValue(meters);
        Game::points.SetValue(meters + 1.0f);
    }
    void Frame() { scene->Tick(1.0f / 60.0f); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Frame();
        }
    }

    // A layer of three tiles stacked from y 0, built inactive so its creation sees the scene data.
    background* AddLayer(const std::function<void(background&)>& configure) {
        platform::GameObject* object = scene->CreateGameObject("Layer");
        object->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            platform::GameObject* tile = scene->CreateGameObject("Tile", object->transform());
            tile->transform()->localPosition = {0.5f, 10.24f * static_cast<float>(i), 4.0f};
            tile->AddComponent<platform::SpriteRenderer>();
        }
        auto* layer = object->AddComponent<background>();
        // Activation multiplies this by 1.5, which is the factor that WrapHeightOf() counts on. A
        // test that changes it cannot use that helper.
        layer->parallaxMultiplier = 1.0f;
        layer->tilesSpritesUnderground = {sprites["ground0"], sprites["ground1"]};
        layer->tilesSpritesUnderwater = {sprites["water0"], sprites["water1"]};
        layer->tilesSpritesForest = {sprites["forest0"]};
        layer->tilesSpritesSpace = {sprites["space0"]};
        configure(*layer);
        object->SetActive(true);
        return layer;
    }

    // The level object is active from the start, so its layers and start sprite are filled in
    // after the component exists. They must be in place before the next Frame().
    BackgroundLevel* AddLevel(std::vector<background*> layers) {
        auto* level = scene->CreateGameObject("Level")->AddComponent<BackgroundLevel>();
        for (background* layer : layers) {
            level->layers.emplace_back(layer);
        }
        level->startSprite = MakeSprite("start");
        return level;
    }

    // What the run controller does at a threshold.
    void EnterStage(GameStage stage, BackgroundLevel& level) {
        Game::gameStage = stage;
        Game::changePoints = Game::animPoints.GetValue();
        level.InvalidateStage();
    }

    // The height that puts tile i just below the wrap line, for a layer scrolling 1.5 units per meter.
    static float WrapHeightOf(const background& layer, int tile) {
        return (layer.tilesYOffset[static_cast<std::size_t>(tile)] + 16.5f) / 1.5f;
    }

    // Null means that the tile is empty.
    SpritePtr Shown(const background& layer, int tile) const {
        return layer.tilesSprite[static_cast<std::size_t>(tile)]->sprite;
    }

    // Looked up with operator[], so a misspelt name quietly yields a null sprite and does not
    // fail.
    std::map<std::string, SpritePtr> sprites;
};

TEST_F(StageBackgroundTest, TilesScrollWithTheHeightAndWrapBelowTheLineByThreeTiles) {
    background* layer = AddLayer([](background&) {});
    EXPECT_FLOAT_EQ(layer->parallaxMultiplier, 1.5f);
    SetHeight(10.0f);
    Frame();
    EXPECT_FLOAT_EQ(layer->tiles[0]->localPosition.y, -15.0f);
    EXPECT_FLOAT_EQ(layer->tiles[1]->localPosition.y, 10.24f - 15.0f);
    EXPECT_FLOAT_EQ(layer->tiles[0]->localPosition.x, 0.5f);
    EXPECT_FLOAT_EQ(layer->tiles[0]->localPosition.z, 4.0f);
    EXPECT_FLOAT_EQ(layer->tilesYOffset[0], 0.0f);

    // Below -16.4 the tile wraps; this frame still places it at the low height, the next one on top.
    SetHeight(11.0f);
    Frame();
    EXPECT_FLOAT_EQ(layer->tiles[0]->localPosition.y, -16.5f);
    EXPECT_NEAR(layer->tilesYOffset[0], 30.72f, 1e-4f);
    EXPECT_FLOAT_EQ(layer->tilesYOffset[1], 10.24f);
    Frame();
    // 30.72 is three tiles of 10.24. The wrapped tile now stands at 14.22, exactly one tile above
    // tile 2 at 3.98, so the column has no gap.
    EXPECT_NEAR(layer->tiles[0]->localPosition.y, 30.72f - 16.5f, 1e-4f);
    const SpritePtr shown = Shown(*layer, 0);
    EXPECT_TRUE(shown == sprites["ground0"] || shown == sprites["ground1"]);
}

// Wraps pick sprites at random, and they must do it without using up numbers from the stream the
// game itself draws from.
TEST_F(StageBackgroundTest, WrapsDrawNothingFromTheGamesOwnRandomSource) {
    background* layer = AddLayer([](background& l) { l.isTilableInReverseY = true; });
    // A copy, not a reference. It stays where the stream was, so both must give the same next
    // number if nothing was drawn in between.
    platform::RandomStream before = platform::Random::Stream();
    for (int i = 0; i < 12; ++i) {
        SetHeight(WrapHeightOf(*layer, i % 3));
        Frame();
    }
    // Proves that tiles really wrapped; without wraps the comparison below would pass for no
    // reason.
    EXPECT_GT(layer->tilesYOffset[0], 30.0f);
    EXPECT_EQ(before.NextUInt(), platform::Random::Stream().NextUInt());
}

// The side walls follow the same pattern with other numbers: four tiles of 7.1, so a wrap adds
// 28.4. Here too the offset changes in one frame and the position follows in the next.
TEST_F(StageBackgroundTest, SideWallTilesWrapBelowTheirLineByFourTiles) {
    platform::GameObject* object = scene->CreateGameObject("SideLeft");
    object->SetActive(false);
    for (int i = 0; i < 4; ++i) {
        scene->CreateGameObject("Tile", object->transform())->transform()->localPosition = {
            -2.0f, 7.1f * static_cast<float>(i), 1.0f};
    }
    auto* side = object->AddComponent<backgroundSide>();
    side->parallaxMultiplier = 2.0f;
    object->SetActive(true);
    // The scaled factor goes into a field of its own, 2 x 1.5 = 3, so 4.9 m puts tile 0 at -14.7.
    EXPECT_FLOAT_EQ(side->parallaxMulti, 3.0f);

    SetHeight(4.9f);  // tile 0 at -14.7
    Frame();
    EXPECT_NEAR(side->tiles[0]->localPosition.y, -14.7f, 1e-4f);
    EXPECT_NEAR(side->tilesYOffset[0], 28.4f, 1e-4f);
    EXPECT_NEAR(side->tiles[1]->localPosition.y, 7.1f - 14.7f, 1e-4f);
    EXPECT_FLOAT_EQ(side->tilesYOffset[1], 7.1f);
    Frame();
    EXPECT_NEAR(side->tiles[0]->localPosition.y, 28.4f - 14.7f, 1e-4f);
    EXPECT_FLOAT_EQ(side->tiles[0]->localPosition.x, -2.0f);
}

TEST_F(StageBackgroundTest, AStageChangeShowsTheTransitionSpritesInOrderThenTheStagesOwn) {
    background* layer = AddLayer([this](background& l) {
        l.hasTransition = true;
        l.tsUndergroundWater = {sprites["tw0"], sprites["tw1"]};
    });
    BackgroundLevel* level = AddLevel({layer});
    Frame();
    EnterStage(GameStage::UNDERWATER, *level);
    EXPECT_TRUE(layer->waitingForTransitionToBegin);
    EXPECT_FLOAT_EQ(layer->colorTransitionMeters, 30.0f);

    // One transition sprite per wrapping tile, in array order.
    const std::vector<std::pair<int, std::string>> wraps = {{0, "tw0"}, {1, "tw1"}};
    for (const auto& [tile, expected] : wraps) {
        SetHeight(WrapHeightOf(*layer, tile));
        Frame();
        EXPECT_EQ(Shown(*layer, tile), sprites[expected]) << "tile " << tile;
        EXPECT_TRUE(layer->waitingForTransitionToBegin);
    }
    // The set is used up: wraps take stage sprites, and the transition lasts while any tile shows other art.
    for (int tile : {2, 0}) {
        SetHeight(WrapHeightOf(*layer, tile));
        Frame();
        const SpritePtr shown = Shown(*layer, tile);
        EXPECT_TRUE(shown == sprites["water0"] || shown == sprites["water1"]) << "tile " << tile;
        EXPECT_TRUE(layer->waitingForTransitionToBegin) << "tile " << tile;
    }
    SetHeight(WrapHeightOf(*layer, 1));
    Frame();
    EXPECT_FALSE(layer->waitingForTransitionToBegin);
    EXPECT_EQ(layer->transitionSpriteCount, 0);
}

TEST_F(StageBackgroundTest, ALayerMissingFromAStageShowsEmptyTilesAndEndsItsTransitionEmpty) {
    background* layer = AddLayer([](background& l) {
        l.hasTransition = true;
        // With no sprites for the forest, each wrap empties one tile. The transition goes on while
        // a tile still shows the old stage, so it ends with the third wrap and not at the stage
        // change.
        l.avaialbleInAllStages = false;
        l.notAvailableInStages = {GameStage::FOREST};
    });
    BackgroundLevel* level = AddLevel({layer});
    Frame();
    EnterStage(GameStage::FOREST, *level);
    for (int tile : {0, 1}) {
        SetHeight(WrapHeightOf(*layer, tile));
        Frame();
        EXPECT_EQ(Shown(*layer, tile), nullptr);
        EXPECT_TRUE(layer->waitingForTransitionToBegin);
    }
    SetHeight(WrapHeightOf(*layer, 2));
    Frame();
    EXPECT_EQ(Shown(*layer, 2), nullptr);
    EXPECT_FALSE(layer->waitingForTransitionToBegin);
}

TEST_F(StageBackgroundTest, TheTintFadesTowardTheNewStageOverItsDistance) {
    const Color ground(1.0f, 0.0f, 0.0f, 1.0f), water(0.0f, 0.0f, 1.0f, 1.0f);
    background* fading = AddLayer([&](background& l) {
        l.hasTransition = true;
        // The colours are indexed by stage, from underground up to space, with the nebula as a
        // sixth entry. The freeze colours have no nebula entry.
        l.layerColors = {ground, water, Color::white(), Color::white(), Color::white(), Color::white()};
        l.freezeColors = {ground, water, Color::white(), Color::white(), Color::white()};
        l.fadeFromColor = ground;
        l.fadeToColor = water;
    });
    // Left clear, the starting fade colours keep a layer from ever fading.
    background* clear = AddLayer([&](background& l) {
        l.hasTransition = true;
        l.layerColors = fading->layerColors;
        l.fadeToColor = water;
    });
    BackgroundLevel* level = AddLevel({fading, clear});
    SetHeight(100.0f);
    Frame();
    const Color clearBefore = clear->tilesSprite[0]->color;
    EnterStage(GameStage::UNDERWATER, *level);
    Frame();  // sets the fade up
    // The fade began at 100 m and runs over 30 m, so 115 m is half way and red to blue gives (0.5,
    // 0, 0.5).
    SetHeight(115.0f);
    Frame();
    EXPECT_NEAR(fading->colorLerpValue, 0.5f, 1e-4f);
    for (int tile = 0; tile < 3; ++tile) {
        ExpectColor(fading->tilesSprite[static_cast<std::size_t>(tile)]->color, Color(0.5f, 0.0f, 0.5f, 1.0f),
                    "half way");
    }
    ExpectColor(clear->tilesSprite[0]->color, clearBefore, "clear layer");

    // Past the distance the fade ends where it last was: no snap to the target.
    SetHeight(131.0f);
    Frame();
    EXPECT_FALSE(fading->colorChanging);
    ExpectColor(fading->tilesSprite[0]->color, Color(0.5f, 0.0f, 0.5f, 1.0f), "after the end");
}

TEST_F(StageBackgroundTest, AStageChangeDuringAFadeKeepsItsColoursButNotItsDistance) {
    const Color ground(1.0f, 0.0f, 0.0f, 1.0f), water(0.0f, 0.0f, 1.0f, 1.0f), forest(0.0f, 1.0f, 0.0f, 1.0f);
    background* layer = AddLayer([&](background& l) {
        l.hasTransition = true;
        l.layerColors = {ground, water, forest, Color::white(), Color::white(), Color::white()};
        l.fadeFromColor = ground;
        l.fadeToColor = water;
    });
    BackgroundLevel* level = AddLevel({layer});
    SetHeight(100.0f);
    Frame();
    EnterStage(GameStage::UNDERWATER, *level);
    Frame();
    SetHeight(115.0f);
    Frame();
    EnterStage(GameStage::FOREST, *level);  // from 115 m, over 35 m
    SetHeight(132.5f);
    Frame();
    // (132.5 - 115) / 35 = 0.5. The old 30 m would give about 0.58, and measuring from the first
    // change at 100 m about 0.93, so the value shows that both start and distance were renewed.
    EXPECT_NEAR(layer->colorLerpValue, 0.5f, 1e-4f);
    ExpectColor(layer->tilesSprite[0]->color, Color::Lerp(ground, water, 0.5f), "still ground to water");
}

TEST_F(StageBackgroundTest, SpaceFadesToDeepSpaceThenTheNebulaThenTintsWrapsAtRandom) {
    const Color sky(0.5f, 0.8f, 1.0f, 1.0f), deep(0.0f, 0.0f, 0.2f, 1.0f), nebula(0.6f, 0.0f, 0.6f, 1.0f);
    const Color randomTint(0.3f, 0.9f, 0.3f, 1.0f);
    background* layer = AddLayer([&](background& l) {
        l.hasTransition = true;
        l.layerNumber = 2;
        l.layerColors = {Color::white(), Color::white(), Color::white(), sky, deep, nebula};
        l.freezeColors = {Color::white(), Color::white(), Color::white(), sky, deep};
        l.fadeFromColor = sky;
        l.fadeToColor = deep;
        // A list of one makes the random choice certain, so the colour of the wrapped tile can be
        // checked exactly.
        l.nebulaColors = {randomTint};
    });
    BackgroundLevel* level = AddLevel({layer});
    SetHeight(700.0f);
    Frame();
    Game::gameStage = GameStage::SKY;
    EnterStage(GameStage::SPACE, *level);
    EXPECT_TRUE(layer->isTilableInReverseY);
    Frame();
    // The first fade runs from 700 to 720 m. The second is measured from 720 m, where the first
    // one ended, and not from the 721 m at which a frame noticed it, so it is over at 800 m.
    SetHeight(721.0f);  // past the 20 m: the nebula phase begins
    Frame();
    EXPECT_TRUE(layer->spaceColor);
    EXPECT_FLOAT_EQ(layer->colorTransitionMeters, 80.0f);
    SetHeight(760.0f);  // (760 - 720) / 80
    Frame();
    ExpectColor(layer->tilesSprite[0]->color, Color::Lerp(deep, nebula, 0.5f), "nebula half way");
    SetHeight(801.0f);
    Frame();
    EXPECT_FALSE(layer->colorChanging);
    EXPECT_TRUE(layer->randomColors);
    // Random tints are given to a tile when it wraps, so one wrap is forced, worked out from the
    // offset the tile has at this moment.
    SetHeight(WrapHeightOf(*layer, 1));
    Frame();
    ExpectColor(layer->tilesSprite[1]->color, randomTint, "random nebula tint");
}

TEST_F(StageBackgroundTest, SlowMotionTintsTowardTheFreezeColourInOneGameSecondAndBack) {
    const Color normal(1.0f, 1.0f, 1.0f, 1.0f), freeze(0.2f, 0.6f, 1.0f, 1.0f);
    background* layer = AddLayer([&](background& l) {
        l.layerColors = {normal};
        l.freezeColors = {freeze};
    });
    Frame();
    Game::slowMotion = true;
    platform::Time::SetTimeScale(0.5f);
    // 60 frames of 1/60 s at time scale 0.5 move the timer by 0.5. The next 70 would bring it to
    // about 1.08, so the exact 1.0 below also shows that it is clamped.
    Frames(60);  // one real second is half a game second
    EXPECT_NEAR(layer->slowMotionTimer, 0.5f, 0.02f);
    ExpectColor(layer->tilesSprite[2]->color, Color::Lerp(normal, freeze, layer->slowMotionTimer), "half");
    Frames(70);
    EXPECT_FLOAT_EQ(layer->slowMotionTimer, 1.0f);
    ExpectColor(layer->tilesSprite[0]->color, freeze, "full");

    Game::slowMotion = false;
    platform::Time::SetTimeScale(1.0f);
    // At normal speed 30 frames take off 0.5, and 40 more would go below zero, so the timer must
    // stop at 0.
    Frames(30);
    EXPECT_NEAR(layer->slowMotionTimer, 0.5f, 0.02f);
    Frames(40);
    EXPECT_FLOAT_EQ(layer->slowMotionTimer, 0.0f);
    ExpectColor(layer->tilesSprite[1]->color, normal, "back");
}

TEST_F(StageBackgroundTest, WithGraphicsOffOnlyLowQualityLayersStayOnTheirLowSprites) {
    // Switched off before the layers are created, because they are built under this setting.
    OptionsManager::GetInstance()->GetSettingByID(Constants::SETTINGS_IDS_GRAPHICS).active = false;
    const SpritePtr low = MakeSprite("low");
    background* kept = AddLayer([&](background& l) {
        l.lowQualitySetting = true;
        l.tilesSpritesUndergroundLow = {low};
    });
    background* dropped = AddLayer([](background& l) { l.hasTransition = true; });
    BackgroundLevel* level = AddLevel({kept, dropped});
    Frame();
    EXPECT_FALSE(dropped->gameObject()->activeSelf());
    EXPECT_TRUE(kept->gameObject()->activeSelf());
    // One low sprite serves two tiles, while the third takes the level's start sprite. AddLevel()
    // sets that sprite after the level exists, so it can reach the tile only later, in the frame
    // above.
    EXPECT_EQ(Shown(*kept, 0), low);
    EXPECT_EQ(Shown(*kept, 1), low);
    EXPECT_EQ(Shown(*kept, 2), level->startSprite);
    EXPECT_FALSE(kept->slowMotionColor);

    // A stage change does not wake a transition layer while the setting stays off.
    EnterStage(GameStage::UNDERWATER, *level);
    EXPECT_FALSE(dropped->gameObject()->activeSelf());
    OptionsManager::GetInstance()->GetSettingByID(Constants::SETTINGS_IDS_GRAPHICS).active = true;
    // The setting alone does not bring the layer back. It is the next stage change, finding the
    // setting on, that activates it.
    EnterStage(GameStage::FOREST, *level);
    EXPECT_TRUE(dropped->gameObject()->activeSelf());
}

}  // namespace
