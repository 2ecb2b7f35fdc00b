/*
 * Checks the painted gear art in two ways. The plain tests read the sprites' own pixels for size,
 * transparency, number of colours and neutral metal. The fixture's tests draw through the gear and
 * wall light materials into a small off-screen target and compare mean colours between shots,
 * changing material values in between. They judge by ratios and differences rather than exact
 * colours, so repainting the art a little does not break them. The art has to be registered before
 * a sprite is asked for, which the plain tests and the fixture's SetUp each do themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>

#include "game/art/GearArt.hpp"
#include "game/art/PictureScale.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/render/SortingLayers.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/Texture2D.hpp"

namespace Art {
namespace {

// Big pictures are kept at the screen's share of their painted size (same size in the world).
int Kept(int side, const int width, const int height) {
    // The choice depends on the area of the whole picture, not on the side asked about, so width
    // and height are either both scaled or both left alone.
    return width * height >= PictureScale::kMinimumPixels
               ? static_cast<int>(std::lround(side * PictureScale::kScreenScale))
               : side;
}

// The texture belongs to the sprite, so the result must not be used after the sprite is gone. The
// pointer cast gives null for another kind of texture, or for none, and that becomes an error with
// a clear message.
const platform::Texture2D& PictureOf(const platform::Sprite& sprite) {
    const auto* texture = dynamic_cast<const platform::Texture2D*>(sprite.texture().get());
    if (texture == nullptr) {
        throw std::logic_error("painted sprites live in memory pictures");
    }
    return *texture;
}

TEST(GearArtTest, EveryGearSpriteIsShadedArtWithAShapedOutline) {
    GearArt::Register();
    struct Expected {
        const char* name;
        int width;
        int height;
        // A minimum of 1 lets through art drawn in a single colour whose shape lies in its alpha.
        std::size_t colours;  // at least this many distinct colours
    };
    const Expected sprites[] = {
        {"gear_face_a", 180, 180, 300},    {"gear_face_b", 180, 180, 300}, {"gear_face_c", 180, 180, 300},
        {"gear_bomb", 180, 180, 300},      {"gear_inner", 100, 100, 200},  {"gear_pinion", 72, 72, 150},
        {"gear_explosion", 300, 300, 300}, {"gear_smoke", 160, 120, 150},  {"gear_glow", 220, 220, 1},
        {"gear_spark", 32, 32, 1},         {"wall_light", 128, 710, 1},
    };
    for (const Expected& e : sprites) {
        const auto& sprite = SpriteLibrary::Get(e.name);
        const platform::Texture2D& picture = PictureOf(*sprite);
        EXPECT_EQ(picture.width(), Kept(e.width, e.width, e.height)) << e.name;
        EXPECT_EQ(picture.height(), Kept(e.height, e.width, e.height)) << e.name;
        // The world size must not follow the pixel scaling: gear_face_a is 180 / 100 = 1.8 units
        // wide whether or not its pixels were reduced. The tolerance leaves room for rounding to
        // whole pixels.
        EXPECT_NEAR(sprite->size().x, e.width / 100.0f, 0.01f) << e.name;
        EXPECT_NEAR(sprite->size().y, e.height / 100.0f, 0.01f) << e.name;
        EXPECT_EQ(sprite->name, e.name);
        std::set<std::uint32_t> colours;
        int transparent = 0;
        int seen = 0;
        for (const platform::Color32& p : picture.pixels()) {
            // Nearly invisible pixels count as transparent, and their colours are kept out of the
            // set so they cannot help a flat picture reach its minimum.
            if (p.a < 8) {
                ++transparent;
                continue;
            }
            ++seen;
            colours.insert((p.r << 16) | (p.g << 8) | p.b);
        }
        EXPECT_GT(seen, 0) << e.name;
        EXPECT_GT(transparent, 0) << e.name << " should not fill its whole rectangle";
        EXPECT_GE(colours.size(), e.colours) << e.name;
    }
}

TEST(GearArtTest, GearFacesAreNeutralSoTheMaterialGivesTheKind) {
    GearArt::Register();
    for (const char* name : {"gear_face_a", "gear_face_b", "gear_face_c"}) {
        const platform::Texture2D& picture = PictureOf(*SpriteLibrary::Get(name));
        int opaque = 0;
        int tinted = 0;
        for (const platform::Color32& p : picture.pixels()) {
            if (p.a < 200) {
                continue;
            }
            ++opaque;
            // The gap between the strongest and weakest channel measures how far a pixel is from
            // grey: (200, 190, 180) gives 20 and passes as neutral, (200, 190, 170) gives 30 and
            // counts as tinted.
            const int spread = std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b});
            tinted += spread > 24 ? 1 : 0;
        }
        // This comes first so that the tint limit below is measured on a real area of metal; on
        // 180 x 180 pixels more than 8100 must be opaque.
        ASSERT_GT(opaque, picture.width() * picture.height() / 4) << name;
        // The rivets and outline may carry a hint of colour; the metal itself does not.
        EXPECT_LT(tinted, opaque / 20) << name;
    }
}

// A headless camera seeing 2 x 2 world units on a 64 x 64 target, black behind.
class GearShaderTest : public ::testing::Test {
  protected:
    // State left by an earlier test is cleared before the headless graphics start, and the art,
    // scene and target are made after that.
    void SetUp() override {
        platform::ResetProcessState();
        platform::Graphics::InitHeadless(64, 64);
        GearArt::Register();
        scene = std::make_unique<platform::Scene>("gear-shaders");
        target = platform::RenderTexture::Create(64, 64);
        platform::GameObject* cameraObject = scene->CreateGameObject("Camera");
        cameraObject->transform()->localPosition = {0.0f, 0.0f, -10.0f};
        camera = cameraObject->AddComponent<platform::Camera>();
        // This is half the height of the view, so 2 units fall on 64 pixels, 32 pixels to a unit.
        camera->orthographicSize = 1.0f;
        camera->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
        camera->targetTexture = target;
    }
    // The scene and its objects go first, while the process state they were made under still
    // stands.
    void TearDown() override {
        scene.reset();
        platform::ResetProcessState();
    }

    struct Average {
        float r = 0.0f;
        float g = 0.0f;
        float b = 0.0f;
    };
    // Mean colour of the pixels in the columns [x0, x1) that are not background.
    Average Shoot(int x0 = 0, int x1 = 64) {
        camera->Render();
        const auto picture = target->ReadPixels();
        Average sum;
        int count = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = x0; x < x1; ++x) {
                const platform::Color32 p = picture->GetPixel32(x, y);
                // Black background has a sum of 0; the small margin also drops nearly black pixels
                // of the art, such as (3, 4, 4) with 11, while (4, 4, 4) with 12 counts.
                if (p.r + p.g + p.b < 12) {
                    continue;
                }
                sum.r += p.r;
                sum.g += p.g;
                sum.b += p.b;
                ++count;
            }
        }
        // With no pixel counted the means below are 0 / 0, which is not a number, so a shot of
        // nothing is reported here by its cause.
        EXPECT_GT(count, 0);
        return {sum.r / count, sum.g / count, sum.b / count};
    }

    // Puts a square gear face in the scene, 1.8 units wide in a view of 2, which leaves about 3
    // black pixels on each side. The material is returned so that a test can recolour the same
    // gear between shots.
    std::shared_ptr<platform::Material> Face() {
        platform::GameObject* gear = scene->CreateGameObject("Gear");
        auto mesh = platform::Mesh::Create();
        mesh->vertices = {{-0.9f, -0.9f, 0.0f}, {0.9f, -0.9f, 0.0f}, {0.9f, 0.9f, 0.0f}, {-0.9f, 0.9f, 0.0f}};
        mesh->uv = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
        // Two triangles share the diagonal from corner 0 to corner 2 and together cover the
        // square.
        mesh->triangles = {0, 1, 2, 0, 2, 3};
        gear->AddComponent<platform::MeshFilter>()->SetMesh(mesh);
        auto material = platform::Material::Create("Gorvane/Gear");
        material->SetMainTexture(SpriteLibrary::Get("gear_face_a")->texture());
        gear->AddComponent<platform::MeshRenderer>()->SetMaterial(material);
        return material;
    }

    std::unique_ptr<platform::Scene> scene;
    std::shared_ptr<platform::RenderTexture> target;
    platform::Camera* camera = nullptr;
};

TEST_F(GearShaderTest, AGearTakesItsKindsColourAndGoesGreyAsItFades) {
    const auto material = Face();
    material->SetColor("_color", GearArt::redNormal);
    material->SetColor("_colorEffects", GearArt::redBright);
    const Average red = Shoot();
    EXPECT_GT(red.r, 1.6f * red.g);
    EXPECT_GT(red.r, 1.6f * red.b);

    material->SetColor("_color", GearArt::greenNormal);
    material->SetColor("_colorEffects", GearArt::greenBright);
    const Average green = Shoot();
    EXPECT_GT(green.g, 1.4f * green.r);

    // The green colours stay set, so a grey result can come only from the two opacities.
    material->SetFloat("_ColorOpacity", 0.0f);
    material->SetFloat("_ColorEffectsOpacity", 0.0f);
    const Average spent = Shoot();
    EXPECT_LT(std::fabs(spent.r - spent.g), 0.1f * spent.g) << "a faded gear is grey";
    EXPECT_LT(spent.g, green.g) << "and duller than a live one";
}

TEST_F(GearShaderTest, TheWallLightGlowsInThePowerColourAtTheWallsEdges) {
    platform::GameObject* wall = scene->CreateGameObject("Wall");
    wall->transform()->localScale = {1.5f, 1.5f, 1.0f};  // 1.92 x 10.65 units: full height of the view
    auto* renderer = wall->AddComponent<platform::SpriteRenderer>();
    renderer->sprite = SpriteLibrary::Get("wall_left");
    auto light = platform::Material::Create("Gorvane/WallLight");
    // The light's shape is a second texture on the material, apart from the wall picture that the
    // sprite renderer supplies.
    light->SetTexture("_light", SpriteLibrary::Get("wall_light")->texture());
    light->SetColor("_SpecialColor", {0.0f, 0.3f, 1.0f, 1.0f});
    renderer->sharedMaterial = light;

    // The first pair of shots, with the glow off, is the baseline. The checks use the gain over
    // it, so the wall's own colours cancel out.
    light->SetFloat("_Special", 0.0f);
    // The wall is 0.96 units wide on each side of the centre, so its right edge lies near column
    // 32 + 0.96 * 32 = 62.7, inside this strip. Columns 28 to 35 below are the middle of the view.
    const Average edgeOff = Shoot(60, 64);
    const Average middleOff = Shoot(28, 36);
    light->SetFloat("_Special", 1.0f);
    const Average edgeOn = Shoot(60, 64);
    const Average middleOn = Shoot(28, 36);
    EXPECT_GT(edgeOn.b - edgeOff.b, 40.0f);
    // The middle may brighten a little, but less than a third as much: if the edge gains 60 in
    // blue, the middle must gain less than 20.
    EXPECT_LT(middleOn.b - middleOff.b, (edgeOn.b - edgeOff.b) / 3.0f);
    EXPECT_LT(edgeOn.r - edgeOff.r, 5.0f) << "the glow has the power's colour";
}

}  // namespace
}  // namespace Art
