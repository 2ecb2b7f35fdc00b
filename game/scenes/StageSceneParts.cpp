/*
 * Builds the backdrop, side walls and help signs in two steps. BuildShaft makes the root
 * "StageBackdrop" with its three parallax layers and the root "Walls" with a wall on either side.
 * Build later looks those roots up by name, passes them to the EnvironmentController and its
 * cogGen, and adds the signs. BuildShaft must therefore run first, and cogGen must be set by then,
 * or that part of the hand-over is silently skipped. Layers and walls stay inactive until their
 * data is filled in.
 */
#include "game/scenes/StageSceneParts.hpp"

#include <array>
#include <string>
#include <vector>

#include "game/art/ArtPalette.hpp"
#include "game/art/HelpSignArt.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/art/StageBackdropArt.hpp"
#include "game/art/WallArt.hpp"
#include "game/climbing/CogGen.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/hazards/BackgroundLevel.hpp"
#include "game/hazards/HelpSignTexts.hpp"
#include "game/hazards/WarningSigns.hpp"
#include "game/hazards/background.hpp"
#include "game/hazards/backgroundSide.hpp"
#include "game/scenes/SceneKit.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextLabel.hpp"

namespace {

using Art::Hex;
using platform::Color;
using platform::GameObject;
using SpriteSet = background::SpriteSet;

// The play framing is 7.2 units wide; the walls' inner faces are at +-2.32.
constexpr float kPlayHalfWidth = 3.6f;
// Three tiles of this height stack to 30.72 units per layer, and four side tiles to 28.4 per wall.
constexpr float kTileHeight = 10.24f;
constexpr float kSideTileHeight = 7.1f;
// Signs hang on the walls, so they scroll with them.
constexpr float kWallScroll = 1.0f;
// Signs share the walls' sorting layer. Wall tiles draw at 0 and sign parts from 10 to 15, so
// signs stay in front.
constexpr const char* kSignLayer = "Walls";
constexpr int kSignOrder = 10;

std::shared_ptr<platform::Sprite> Sprite(const std::string& name) {
    return Art::SpriteLibrary::Get(name);
}

// Low quality gets one picture, the one ending in 0; otherwise the stage has two.
SpriteSet Far(int stage, bool low) {
    const std::string base = std::string("backdrop_far_") + Art::StageBackdropArt::StageName(stage) + "_";
    if (low) {
        return {Sprite(base + "0")};
    }
    return {Sprite(base + "0"), Sprite(base + "1")};
}

// Named after the stage being entered: Into(1) is the way from underground to underwater, so there
// is none for stage 0.
SpriteSet Into(int stage) {
    return {Sprite(std::string("backdrop_far_into_") + Art::StageBackdropArt::StageName(stage))};
}

SpriteSet Mid(int stage) {
    return {Sprite(std::string("backdrop_mid_") + Art::StageBackdropArt::StageName(stage))};
}

// A layer object with its three stacked tiles, built inactive: its creation step runs once the scene data
// is in place.
background* AddLayer(platform::Scene& scene, platform::Transform* level, const char* name, float z,
                     int order) {
    GameObject* object = scene.CreateGameObject(name, level);
    object->SetActive(false);
    object->transform()->localPosition = {0.0f, 0.0f, z};
    for (int i = 0; i < StageSceneParts::kLayerTiles; ++i) {
        GameObject* tile = scene.CreateGameObject("Tile", object->transform());
        // Tile middles lie at -5.12, 5.12 and 15.36, one tile height apart, so the edges meet and
        // the stack reaches from -10.24 to 20.48.
        tile->transform()->localPosition = {0.0f, -kTileHeight * 0.5f + kTileHeight * static_cast<float>(i),
                                            0.0f};
        auto* renderer = tile->AddComponent<platform::SpriteRenderer>();
        renderer->SetSortingLayerName("Background");
        renderer->sortingOrder = order;
    }
    // The object is returned still inactive; BuildShaft activates it after the callers have set
    // their fields.
    return object->AddComponent<background>();
}

// Calls sets for stages 0 to 4, underground to space, once for normal and once for low quality. It
// takes a plain function pointer, so a lambda passed here cannot capture anything.
void SetStageSets(background& layer, SpriteSet (*sets)(int, bool)) {
    layer.tilesSpritesUnderground = sets(0, false);
    layer.tilesSpritesUnderwater = sets(1, false);
    layer.tilesSpritesForest = sets(2, false);
    layer.tilesSpritesSky = sets(3, false);
    layer.tilesSpritesSpace = sets(4, false);
    layer.tilesSpritesUndergroundLow = sets(0, true);
    layer.tilesSpritesUnderwaterLow = sets(1, true);
    layer.tilesSpritesForestLow = sets(2, true);
    layer.tilesSpritesSkyLow = sets(3, true);
    layer.tilesSpritesSpaceLow = sets(4, true);
}

// The far layer: each stage's own ground, with a way from one stage into the next.
background* BuildFar(platform::Scene& scene, platform::Transform* level) {
    // Depth and order agree: far is at 6.0 with order 0, nebula at 5.8 with 1, mid at 5.5 with 2.
    // The multipliers 0.3, 0.4 and 0.55 rise in the same order.
    background* layer = AddLayer(scene, level, "Far", 6.0f, 0);
    layer->parallaxMultiplier = 0.3f;
    layer->hasTransition = true;
    layer->lowQualitySetting = true;
    layer->layerNumber = 0;
    SetStageSets(*layer, &Far);
    // Low quality shares the normal transition pictures; only the stage sets differ between the
    // two.
    layer->tsUndergroundWater = layer->tsUndergroundWaterLow = Into(1);
    layer->tsWaterForest = layer->tsWaterForestLow = Into(2);
    layer->tsForestSky = layer->tsForestSkyLow = Into(3);
    layer->tsSkySpace = layer->tsSkySpaceLow = Into(4);
    layer->layerColors = {Color(1.0f, 1.0f, 1.0f, 1.0f),   Color(0.9f, 0.97f, 1.0f, 1.0f),
                          Color(1.0f, 1.0f, 0.94f, 1.0f),  Color(1.0f, 1.0f, 1.0f, 1.0f),
                          Color(0.82f, 0.84f, 1.0f, 1.0f), Color(1.0f, 0.88f, 1.0f, 1.0f)};
    layer->freezeColors = {Hex(0x9CC4FF), Hex(0x8FD0FF), Hex(0xA8D8FF), Hex(0xC4E2FF), Hex(0x8FA6FF)};
    // The fades start out as the step from the first stage's colour to the second's, and have to
    // be set after the lists they read.
    layer->fadeFromColor = layer->layerColors[0];
    layer->fadeToColor = layer->layerColors[1];
    layer->fadeFromFreezeColor = layer->freezeColors[0];
    layer->fadeToFreezeColor = layer->freezeColors[1];
    return layer;
}

// Silhouettes between the far ground and the gears.
background* BuildMid(platform::Scene& scene, platform::Transform* level) {
    background* layer = AddLayer(scene, level, "Mid", 5.5f, 2);
    layer->parallaxMultiplier = 0.55f;
    layer->hasTransition = true;
    layer->layerNumber = 1;
    // The quality flag is ignored, so both settings show the same single silhouette picture per
    // stage.
    SetStageSets(*layer, [](int stage, bool) { return Mid(stage); });
    layer->layerColors = {Color(0.9f, 0.9f, 0.92f, 1.0f),  Color(0.85f, 0.95f, 1.0f, 1.0f),
                          Color(0.9f, 0.95f, 0.88f, 1.0f), Color(1.0f, 1.0f, 1.0f, 1.0f),
                          Color(0.85f, 0.85f, 1.0f, 1.0f), Color(0.95f, 0.85f, 1.0f, 1.0f)};
    layer->freezeColors = {Hex(0x88B4F0), Hex(0x80C0F0), Hex(0x98C8F0), Hex(0xB4D4F0), Hex(0x8098F0)};
    layer->fadeFromColor = layer->layerColors[0];
    layer->fadeToColor = layer->layerColors[1];
    layer->fadeFromFreezeColor = layer->freezeColors[0];
    layer->fadeToFreezeColor = layer->freezeColors[1];
    return layer;
}

// Space alone: pale wisps that take the nebula's colours, then a random tint each time they wrap.
background* BuildNebula(platform::Scene& scene, platform::Transform* level) {
    background* layer = AddLayer(scene, level, "Nebula", 5.8f, 1);
    layer->parallaxMultiplier = 0.4f;
    layer->hasTransition = true;
    layer->layerNumber = 2;
    layer->avaialbleInAllStages = false;
    // The listed stages and the sprite sets must agree: only the space set is filled below, so a
    // stage taken off this list would have no pictures to show.
    layer->notAvailableInStages = {GameStage::UNDERGROUND, GameStage::UNDERWATER, GameStage::FOREST,
                                   GameStage::SKY};
    layer->tilesSpritesSpace = {Sprite("backdrop_nebula_0"), Sprite("backdrop_nebula_1")};
    const Color clearWhite(1.0f, 1.0f, 1.0f, 0.0f);
    // The first four entries have alpha 0, so the wisps are invisible there; the last two bring in
    // colour at alpha 0.5 and 0.9.
    layer->layerColors = {clearWhite, clearWhite,          clearWhite,
                          clearWhite, Hex(0x6A7CFF, 0.5f), Hex(0xD070FF, 0.9f)};
    layer->freezeColors = {clearWhite, clearWhite, clearWhite, clearWhite, Hex(0x90C8FF, 0.7f)};
    layer->fadeFromColor = layer->layerColors[0];
    layer->fadeToColor = layer->layerColors[1];
    layer->fadeFromFreezeColor = layer->freezeColors[0];
    layer->fadeToFreezeColor = layer->freezeColors[1];
    layer->nebulaColors = {Hex(0xFF6FC8, 0.85f), Hex(0x6FE0FF, 0.8f), Hex(0xA070FF, 0.9f),
                           Hex(0x60FFC0, 0.7f)};
    return layer;
}

void BuildSideWall(platform::Scene& scene, platform::Transform* walls, bool left) {
    GameObject* side = scene.CreateGameObject(left ? "SideLeft" : "SideRight", walls);
    side->SetActive(false);
    // Dividing by 200 gives half the picture's width at 100 pixels per unit, which puts its outer
    // edge at 3.6. A picture 128 pixels wide would sit at 2.96 and reach in to 2.32.
    const float x = kPlayHalfWidth - static_cast<float>(Art::WallArt::kWidth) / 200.0f;
    for (int i = 0; i < StageSceneParts::kSideTiles; ++i) {
        // The four tiles centre on 0, at -10.65, -3.55, 3.55 and 10.65.
        const float y = -kSideTileHeight * 1.5f + kSideTileHeight * static_cast<float>(i);
        SceneKit::AddSprite(scene, left ? "WallLeft" : "WallRight", left ? "wall_left" : "wall_right",
                            {left ? -x : x, y, 1.0f}, "Walls", 0, side->transform());
    }
    auto* script = side->AddComponent<backgroundSide>();
    script->left = left;
    script->parallaxMultiplier = kWallScroll;
    // Activated last, when the script already knows its side and its scroll speed.
    side->SetActive(true);
}

// Sets the look but no text. Order 13 keeps the label above the board at 10, the frame at 11 and
// the picture at 12.
void AddLabel(GameObject& parent, platform::Vector3 at, int fontSize, Color color) {
    GameObject* object = SceneKit::Child(parent, "Label", at);
    auto* label = object->AddComponent<platform::TextLabel>();
    label->fontSize = fontSize;
    label->fontStyle = platform::FontStyle::Bold;
    label->alignment = platform::TextAlignment::Center;
    label->color = color;
    label->lineSpacing = 0.9f;
    label->SetSortingLayerName(kSignLayer);
    label->sortingOrder = kSignOrder + 3;
}

// The board's renderer goes on the sign's root itself, so it takes up no child position.
platform::SpriteRenderer* AddBoard(GameObject& root, const char* sprite) {
    auto* board = root.AddComponent<platform::SpriteRenderer>();
    board->sprite = Sprite(sprite);
    board->SetSortingLayerName(kSignLayer);
    board->sortingOrder = kSignOrder;
    return board;
}

constexpr Color kCream = Hex(0xFFF1D0);
constexpr Color kInk = Hex(0x2A1D12);
// The board's face sits under its ropes: its middle is a little below the sprite's.
constexpr float kFaceY = -0.22f;

// The label is child 0 here, but child 1 on a picture sign, where the frame comes first.
void BuildPlainSign(GameObject& root, bool brass) {
    AddBoard(root, brass ? "help_sign_board_brass" : "help_sign_board");
    AddLabel(root, {0.0f, kFaceY, -0.01f}, 22, brass ? Hex(0xFFE6A8) : kCream);
}

// Picture and text sit on opposite sides: with left set, the frame is at x -0.84 and the label at
// 0.4; otherwise both signs flip.
void BuildPictureSign(GameObject& root, bool left) {
    AddBoard(root, "help_sign_board_wide");
    // The frame is child 0 and holds the picture as its first child.
    const float side = left ? -1.0f : 1.0f;
    GameObject* frame = SceneKit::Child(root, "Frame", {side * 0.84f, kFaceY, -0.01f});
    auto* ring = frame->AddComponent<platform::SpriteRenderer>();
    ring->sprite = Sprite("help_sign_frame");
    ring->SetSortingLayerName(kSignLayer);
    ring->sortingOrder = kSignOrder + 1;
    GameObject* picture = SceneKit::Child(*frame, "Picture", {0.0f, 0.0f, -0.01f});
    // The holder gets its sorting but no sprite, so the sign shows an empty frame until a picture
    // is assigned.
    auto* holder = picture->AddComponent<platform::SpriteRenderer>();
    holder->SetSortingLayerName(kSignLayer);
    holder->sortingOrder = kSignOrder + 2;
    AddLabel(root, {side * -0.4f, kFaceY, -0.01f}, 18, kCream);
}

// The root has no renderer of its own. Bubble and text use orders 14 and 15, above every part of a
// board sign.
void BuildBubble(GameObject& root) {
    // The bubble floats over its sign's nail.
    GameObject* body = SceneKit::Child(root, "Bubble", {0.0f, 1.05f, -0.05f});
    auto* sprite = body->AddComponent<platform::SpriteRenderer>();
    sprite->sprite = Sprite("help_sign_bubble");
    sprite->SetSortingLayerName(kSignLayer);
    sprite->sortingOrder = kSignOrder + 4;
    GameObject* text = SceneKit::Child(*body, "Label", {0.0f, 0.12f, -0.01f});
    auto* label = text->AddComponent<platform::TextLabel>();
    label->fontSize = 20;
    label->fontStyle = platform::FontStyle::Bold;
    label->alignment = platform::TextAlignment::Center;
    label->color = kInk;
    label->lineSpacing = 0.9f;
    label->SetSortingLayerName(kSignLayer);
    label->sortingOrder = kSignOrder + 5;
}

// The designers' marks: meters, text key (or "help" for a tip), template, picture.
struct Mark {
    int meters;
    const char* message;
    int type;
    int image;
};
// Types 6 to 9 are the picture signs, alternating left and right. The last number indexes the
// picture list in BuildSigns: 3 is boulder, 4 lava, 5 shark and 12 bubble. Meters rise from row to
// row.
constexpr std::array<Mark, 12> kMarks = {{
    {18, "help", 0, 0},
    {45, "warning_sign_33", 6, 3},
    {80, "warning_sign_34", 7, 4},
    {115, "warning_sign_35", 8, 5},
    {150, "warning_sign_36", 9, 12},
    {190, "help", 0, 0},
    {260, "help", 0, 0},
    {340, "help", 0, 0},
    {420, "help", 0, 0},
    {520, "help", 0, 0},
    {640, "help", 0, 0},
    {780, "help", 0, 0},
}};

void BuildSigns(platform::Scene& scene, EnvironmentController& controller) {
    HelpSignTexts::Load();
    auto* signs = scene.CreateGameObject("WarningSigns")->AddComponent<WarningSigns>();
    signs->parallaxMultiplier = kWallScroll * Game::baseParallaxMulti;
    // Position i in the list holds template i, which is what a mark's type refers to.
    for (int i = 0; i < 12; ++i) {
        signs->warningSign.push_back(StageSceneParts::SignTemplate(i));
    }
    // Marks may use any picture; the tips use 6 to 14 (12 is small and 13 large, as the tips scale them).
    for (const char* name : {"gears", "combo", "bomb", "boulder", "lava", "shark", "gears", "combo", "bomb",
                             "boulder", "lava", "shark", "bubble", "floor", "raccoon"}) {
        signs->roundSprite.push_back(Sprite(std::string("help_picture_") + name));
    }
    // Four parallel lists: one index describes one mark in all of them, so they must be filled
    // together and stay equally long.
    for (const Mark& mark : kMarks) {
        signs->meters.push_back(mark.meters);
        signs->Messages.emplace_back(mark.message);
        signs->signType.push_back(mark.type);
        signs->image.push_back(mark.image);
    }
    // Runs after the templates, pictures and marks are in, as it would otherwise find the lists
    // empty.
    signs->CheckSceneData();
    controller.warnings = signs;
}

}  // namespace

// Types 3 and 4 are brass boards, 6 and 8 have the picture on the left, 7 and 9 on the right, and
// 10 and 11 are bubbles. Any other index falls back to the plain board. The index is captured by
// value because the template keeps the function.
platform::Template StageSceneParts::SignTemplate(int index) {
    Art::HelpSignArt::Register();
    return platform::Template("HelpSign" + std::to_string(index), [index](GameObject& root) {
        switch (index) {
            case 3:
            case 4:
                BuildPlainSign(root, true);
                break;
            case 6:
            case 8:
                BuildPictureSign(root, true);
                break;
            case 7:
            case 9:
                BuildPictureSign(root, false);
                break;
            case 10:
            case 11:
                BuildBubble(root);
                break;
            default:
                BuildPlainSign(root, false);
                break;
        }
    });
}

// The art is registered before the layers and walls, which fetch their sprites while being built.
void StageSceneParts::BuildShaft(platform::Scene& scene) {
    Art::StageBackdropArt::Register();
    Art::WallArt::Register();
    GameObject* root = scene.CreateGameObject("StageBackdrop");
    auto* level = root->AddComponent<BackgroundLevel>();
    background* far = BuildFar(scene, root->transform());
    background* nebula = BuildNebula(scene, root->transform());
    background* mid = BuildMid(scene, root->transform());
    level->layers = {platform::Ref<background>(far), platform::Ref<background>(nebula),
                     platform::Ref<background>(mid)};
    level->startSprite = Sprite("backdrop_far_underground_0");
    // The layers wake only after the level has its list and start sprite, so nothing runs against
    // a half-filled level.
    for (background* layer : {far, nebula, mid}) {
        layer->gameObject()->SetActive(true);
    }

    GameObject* walls = scene.CreateGameObject("Walls");
    BuildSideWall(scene, walls->transform(), true);
    BuildSideWall(scene, walls->transform(), false);
}

// Looks at root objects only, so moving the backdrop or walls under a parent would hide them from
// this search. A second call would append the level again.
void StageSceneParts::Build(platform::Scene& scene, EnvironmentController& controller) {
    for (GameObject* root : scene.GetRootGameObjects()) {
        if (root->name() == "StageBackdrop") {
            controller.backgroundLevels.emplace_back(root->GetComponent<BackgroundLevel>());
        } else if (root->name() == "Walls" && controller.cogGen) {
            // Takes one wall script out of the two, which is enough for a single sidePanels
            // reference.
            controller.cogGen->sidePanels = root->GetComponentInChildren<backgroundSide>();
        }
    }
    BuildSigns(scene, controller);
}
