/*
 * Draws small skeletons on a 64 x 64 headless target and reads single pixels back to check draw
 * order, tints, materials, sprites put on slots and fading ghost copies. The fixture builds a
 * camera and a skeleton of two overlapping squares; a test then changes slots, materials or
 * components and asks PixelAt for the colour at a world position. Slot and material changes show
 * at the next render, but components that act over time need Run to advance frames first. The
 * region registry is static and outlives a test, so the fixture empties it at both ends.
 */
#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "AnimTest.hpp"
#include "platform/anim/Skeleton.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/anim/SkeletonAtlasRegion.hpp"
#include "platform/anim/SkeletonAttachment.hpp"
#include "platform/anim/SkeletonData.hpp"
#include "platform/anim/SkeletonGhost.hpp"
#include "platform/anim/SkeletonRegions.hpp"
#include "platform/anim/SkeletonSpriteAttacher.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/render/SortingLayers.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/Texture2D.hpp"

namespace platform {
namespace {

using ::testing::ElementsAre;

// White leaves a tint unchanged when multiplied, so the colour read back is the tint itself. Each
// call makes a new texture, which lets a test tell one texture's region from another's.
std::shared_ptr<Texture2D> WhiteTexture(int width = 64, int height = 64) {
    auto texture = Texture2D::Create(width, height);
    texture->Fill({255, 255, 255, 255});
    return texture;
}

// One world unit across, centred on its pivot.
std::shared_ptr<Sprite> Square() {
    return Sprite::Create(WhiteTexture(), {0.5f, 0.5f}, 64.0f);
}

std::shared_ptr<Material> Tinted(Color color) {
    auto material = Material::Create("Sprites/Default");
    material->SetColor(color);
    return material;
}

// "Back" and "Front" on the root bone, each a unit square, Back shifted left and Front right so that they
// overlap on x in [-0.25, 0.25].
std::shared_ptr<SkeletonData> TwoSquares() {
    auto data = std::make_shared<SkeletonData>("squares");
    // Slots draw in the order they are added, so Back lies under Front. The last argument is the
    // attachment shown in the setup pose, the same name AddRegion uses below.
    data->AddBone("root").AddSlot("Back", "root", "back").AddSlot("Front", "root", "front");
    const auto square = Square();
    // With these offsets Back covers x from -0.75 to 0.25 and Front from -0.25 to 0.75, both with
    // y from -0.5 to 0.5. A probe at x = -0.5 or 0.5 therefore hits one square, and a probe at 0
    // hits both.
    data->AddRegion("Back", "back", square, {.x = -0.25f}).AddRegion("Front", "front", square, {.x = 0.25f});
    return data;
}

/// A headless device and a camera seeing 2 x 2 world units around the origin on a 64 x 64 target.
class SkeletonDrawTest : public AnimTest {
  protected:
    void SetUp() override {
        AnimTest::SetUp();
        Graphics::InitHeadless(64, 64);
        SkeletonRegions::Clear();
        target = RenderTexture::Create(64, 64);
        GameObject* cameraObject = scene->CreateGameObject("Camera");
        cameraObject->transform()->localPosition = {0.0f, 0.0f, -10.0f};
        camera = cameraObject->AddComponent<Camera>();
        // Half the visible height: 2 world units over 64 pixels make 32 pixels per unit, and the
        // square target gives the same scale across.
        camera->orthographicSize = 1.0f;
        camera->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
        camera->targetTexture = target;
        object = scene->CreateGameObject("Skeleton");
        animation = object->AddComponent<SkeletonAnimation>();
        animation->SetSkeletonData(TwoSquares());
    }
    void TearDown() override {
        // The callback may hold references to a test's local variables, which are gone by now, so
        // it must be dropped before anything else can use a region.
        SkeletonRegions::onRegionUsed = nullptr;
        SkeletonRegions::Clear();
        AnimTest::TearDown();
    }

    // Renders afresh on every call, so a change made just before is already visible. World x = 0.5
    // lands on pixel column (0.5 + 1) * 32 = 48. Positions must stay inside the camera's 2 x 2
    // view, or the pixel lies outside the picture.
    Color32 PixelAt(float worldX, float worldY) {
        camera->Render();
        const auto picture = target->ReadPixels();
        const Vector3 screen = camera->WorldToScreenPoint({worldX, worldY, 0.0f});
        return picture->GetPixel32(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    // Looked up on each call instead of being stored, so a test that sets other skeleton data gets
    // the current skeleton.
    Skeleton& skeleton() const { return *animation->skeleton(); }

    std::shared_ptr<RenderTexture> target;
    // These point into the scene and are not owned here; once a test destroys the object, the
    // pointers to it and its components must not be used.
    Camera* camera = nullptr;
    GameObject* object = nullptr;
    SkeletonAnimation* animation = nullptr;
};

// Allows a difference of 8 per channel, so that half of 255 passes as 127 or 128. Alpha is not
// compared.
MATCHER_P3(NearRgb, r, g, b, "") {
    const auto close = [](int actual, int expected) {
        return actual - expected <= 8 && expected - actual <= 8;
    };
    *result_listener << "rgb " << int(arg.r) << " " << int(arg.g) << " " << int(arg.b);
    return close(arg.r, r) && close(arg.g, g) && close(arg.b, b);
}

TEST_F(SkeletonDrawTest, SlotsDrawInOrderTintedBySlotColourAndSkeletonColour) {
    skeleton().SetAttachment("Back", "");
    struct Case {
        Color tint;
        Color slot;
        int r, g, b;  // over the black background
    };
    // The expected colour is tint times slot colour, channel by channel: in the third case 0.5 *
    // 1, 1 * 0.5 and 1 * 1 give 128, 128, 255. The fourth is half-transparent white, which blends
    // with black to 128.
    const Case cases[] = {
        {{1.0f, 0.5f, 0.0f, 1.0f}, Color::white(), 255, 128, 0},
        {Color::white(), Color::blue(), 0, 0, 255},
        {{0.5f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.5f, 1.0f, 1.0f}, 128, 128, 255},
        {{1.0f, 1.0f, 1.0f, 0.5f}, Color::white(), 128, 128, 128},
    };
    for (const Case& c : cases) {
        skeleton().SetColor(c.tint);
        skeleton().FindSlot("Front")->color = c.slot;
        EXPECT_THAT(PixelAt(0.5f, 0.0f), NearRgb(c.r, c.g, c.b));
    }

    skeleton().SetColor(Color::white());
    // The reset to the setup pose comes before the two colours are set, so that it cannot undo
    // them.
    skeleton().SetSlotsToSetupPose();
    skeleton().FindSlot("Back")->color = Color::red();
    skeleton().FindSlot("Front")->color = Color::blue();
    EXPECT_THAT(PixelAt(-0.5f, 0.0f), NearRgb(255, 0, 0));
    EXPECT_THAT(PixelAt(0.0f, 0.0f), NearRgb(0, 0, 255));  // Front is on top
    // Outside both squares, whose top edge is at y = 0.5, so the background shows.
    EXPECT_THAT(PixelAt(0.9f, 0.9f), NearRgb(0, 0, 0));
}

TEST_F(SkeletonDrawTest, AnAttachmentDrawsWithItsPageMaterialElseWithTheRenderers) {
    animation->sharedMaterial = Tinted(Color::red());
    EXPECT_THAT(PixelAt(0.5f, 0.0f), NearRgb(255, 0, 0));

    const auto& region = skeleton().FindSlot("Front")->attachment()->region();
    // Changes the region that the attachment already uses, so the new material applies without
    // attaching anything again. It wins over the renderer's shared material until it is set back
    // to null.
    region->SetPageMaterial(Tinted(Color::green()));
    EXPECT_THAT(PixelAt(0.5f, 0.0f), NearRgb(0, 255, 0));
    EXPECT_THAT(PixelAt(-0.5f, 0.0f), NearRgb(255, 0, 0));  // Back has a page of its own

    region->SetPageMaterial(nullptr);
    EXPECT_THAT(PixelAt(0.5f, 0.0f), NearRgb(255, 0, 0));
}

// Left and right are cut from one sheet and must share a region, while the third sprite has its
// own texture. That makes two regions but three reports, as the callback runs for each successful
// attach, even when the region already exists.
TEST_F(SkeletonDrawTest, AttachingSpritesKeepsOneRegionPerTextureAndReportsIt) {
    std::vector<std::shared_ptr<AtlasRegion>> reported;
    SkeletonRegions::onRegionUsed = [&](const std::shared_ptr<AtlasRegion>& region) {
        reported.push_back(region);
    };
    const auto sheet = WhiteTexture(128, 64);
    const auto left = Sprite::Create(sheet, Rect(0, 0, 64, 64), {0.5f, 0.5f}, 64.0f);
    const auto right = Sprite::Create(sheet, Rect(64, 0, 64, 64), {0.5f, 0.5f}, 64.0f);
    const auto other = Square();
    const auto cloth = Tinted(Color::green());

    const auto first = skeleton().AttachSprite("Front", left, cloth);
    const auto second = skeleton().AttachSprite("Back", right, Tinted(Color::blue()));
    const auto third = skeleton().AttachSprite("Front", other);

    EXPECT_EQ(SkeletonRegions::regionCount(), 2);
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_EQ(reported[0], reported[1]);
    EXPECT_NE(reported[0], reported[2]);
    EXPECT_EQ(first->region(), reported[0]);
    EXPECT_EQ(second->region(), reported[0]);
    EXPECT_EQ(skeleton().FindSlot("Back")->attachment(), second);
    EXPECT_EQ(skeleton().FindSlot("Front")->attachment(), third);
    // Each attachment shows its own part of the shared texture; the page keeps the material it was made with.
    EXPECT_FLOAT_EQ(first->uv().x, 0.0f);
    // The right half starts at pixel 64 of 128, so its u is 0.5.
    EXPECT_FLOAT_EQ(second->uv().x, 0.5f);
    // The sheet's region was made with cloth; the blue material passed with the second sprite does
    // not replace it.
    EXPECT_EQ(reported[0]->pageMaterial(), cloth.get());
    EXPECT_EQ(reported[2]->pageMaterial(), nullptr);

    ScopedLogCapture log;
    // An unknown slot gives null and a log line with its name, and the region callback is not run.
    EXPECT_EQ(skeleton().AttachSprite("Hat", left), nullptr);
    EXPECT_TRUE(log.Contains("Hat"));
    EXPECT_EQ(reported.size(), 3u);
}

TEST_F(SkeletonDrawTest, AnAttachedSpriteSitsOnTheBoneByItsPivot) {
    skeleton().SetAttachment("Back", "");
    const auto corner = Sprite::Create(WhiteTexture(), {0.0f, 0.0f}, 64.0f);  // pivot at its bottom-left
    skeleton().AttachSprite("Front", corner);
    EXPECT_THAT(PixelAt(0.5f, 0.5f), NearRgb(255, 255, 255));
    EXPECT_THAT(PixelAt(-0.5f, -0.5f), NearRgb(0, 0, 0));
    EXPECT_THAT(PixelAt(-0.5f, 0.5f), NearRgb(0, 0, 0));
}

TEST_F(SkeletonDrawTest, ASlotsSpritePlacementStandsAnAttachedPictureUprightOnABonePointingDown) {
    auto data = std::make_shared<SkeletonData>("hanging");
    data->AddBone("root")
        .AddBone("down", "root", {.rotation = -90.0f})
        .AddSlot("Hat", "down")
        .AddSlot("Tag", "down");
    // The bone points down: a turn of 90 degrees back, and 0.25 along the bone, which is 0.25 lower.
    data->SetSpritePlacement("Hat", {.x = 0.25f, .rotation = 90.0f});
    animation->SetSkeletonData(data);
    // One unit wide, half a unit high, its pivot in the middle of its bottom edge.
    const auto wide = Sprite::Create(WhiteTexture(64, 32), {0.5f, 0.0f}, 64.0f);

    skeleton().AttachSprite("Hat", wide);
    // The turned-back picture covers x from -0.5 to 0.5 and, with its bottom edge 0.25 below the
    // bone, y from -0.25 to 0.25. The first two probes lie inside it, the next two just above and
    // below.
    EXPECT_THAT(PixelAt(-0.4f, 0.15f), NearRgb(255, 255, 255));
    EXPECT_THAT(PixelAt(0.4f, -0.15f), NearRgb(255, 255, 255));
    EXPECT_THAT(PixelAt(0.0f, 0.35f), NearRgb(0, 0, 0));
    EXPECT_THAT(PixelAt(0.0f, -0.4f), NearRgb(0, 0, 0));

    // Without a placement the picture turns with its bone.
    skeleton().FindSlot("Hat")->SetAttachment(nullptr);
    skeleton().AttachSprite("Tag", wide);
    // Turned by -90 degrees, a picture point (x, y) goes to (y, -x), so the picture now covers x
    // from 0 to 0.5 and y from -0.5 to 0.5.
    EXPECT_THAT(PixelAt(0.25f, -0.4f), NearRgb(255, 255, 255));
    EXPECT_THAT(PixelAt(-0.4f, 0.1f), NearRgb(0, 0, 0));

    EXPECT_THROW(data->SetSpritePlacement("Nowhere", {}), std::logic_error);
}

TEST_F(SkeletonDrawTest, TheSpriteAttacherPutsItsSpritesOnAtStart) {
    auto* attacher = object->AddComponent<SpriteAttacher>();
    const auto helmet = Square();
    // The fields are filled in before the first frame, when the component starts and reads them.
    // An entry without a sprite leaves its slot empty.
    attacher->attachments = {{"Front", helmet}, {"Back", nullptr}};
    attacher->attachOnStart = true;
    Run(1, 0.1f);
    ASSERT_NE(skeleton().FindSlot("Front")->attachment(), nullptr);
    EXPECT_EQ(skeleton().FindSlot("Front")->attachment()->texture(), helmet->texture().get());
    EXPECT_EQ(skeleton().FindSlot("Back")->attachment(), nullptr);
}

TEST_F(SkeletonDrawTest, GhostsStayWhereTheyWereTakenAndFadeOut) {
    skeleton().SetAttachment("Back", "");
    object->transform()->localPosition = {-0.75f, 0.0f, 0.0f};  // Front covers x in [-1, 0]
    auto* ghost = object->AddComponent<SkeletonGhost>();
    ghost->color = Color::blue();
    ghost->fadeTime = 1.0f;
    // Far longer than the whole test, so one ghost is taken and its fade can be followed alone.
    ghost->spawnInterval = 10.0f;
    ghost->ghostingEnabled = true;
    Run(1, 0.1f);
    ASSERT_EQ(ghost->ghostCount(), 1);

    object->transform()->localPosition = {0.25f, 0.0f, 0.0f};
    ghost->ghostingEnabled = false;
    Run(1, 0.1f);  // the skeleton moved on; the copy did not
    // The ghost is 0.1 s old with a fade of 1 s, so 0.9 of its blue is left: 230. Front itself now
    // covers x from 0 to 1, clear of this probe.
    EXPECT_THAT(PixelAt(-0.5f, 0.0f), NearRgb(0, 0, 230));
    EXPECT_THAT(PixelAt(0.5f, 0.0f), NearRgb(255, 255, 255));

    Run(4, 0.1f);  // half faded
    EXPECT_THAT(PixelAt(-0.5f, 0.0f), NearRgb(0, 0, 128));
    Run(6, 0.1f);
    EXPECT_EQ(ghost->ghostCount(), 0);
    EXPECT_THAT(PixelAt(-0.5f, 0.0f), NearRgb(0, 0, 0));
}

TEST_F(SkeletonDrawTest, GhostingKeepsAtMostItsMaximumAndGoesWithItsComponent) {
    auto* ghost = object->AddComponent<SkeletonGhost>();
    // A ghost is due in each of the ten frames, and the 10 s fade lets none expire within that
    // second, so the maximum alone sets the count.
    ghost->spawnInterval = 0.0f;
    ghost->maximumGhosts = 4;
    ghost->fadeTime = 10.0f;
    ghost->ghostingEnabled = true;
    Run(10, 0.1f);
    EXPECT_EQ(ghost->ghostCount(), 4);
    // Taken while the component still exists, since the ghost pointer is of no use after the
    // destroy. The reference reads as null once the trail object has gone.
    const Ref<GameObject> trail(ghost->trail()->gameObject());
    Object::Destroy(object);
    Run(1, 0.1f);
    EXPECT_EQ(trail.Get(), nullptr);
}

}  // namespace
}  // namespace platform
