/*
 * Draws a full-view sprite through named shaders and compares single pixels of the resulting
 * picture with expected colours. A typical test calls Cover to build the sprite, changes the
 * parameters of its material, calls Shoot for a picture and reads points with At, where x and y
 * run from -1 to 1 across the view. Parameters stay on the material between shots, so later steps
 * of a test build on earlier ones. The last test needs no picture: it hands a quad directly to the
 * clipping routine and checks the geometry that comes back.
 */
#include <gtest/gtest.h>

#include "RenderFixture.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/Shader.hpp"

namespace platform::rendertest {
namespace {

// Expected wherever the fill shader leaves the view uncovered.
constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

std::shared_ptr<Texture2D> Solid(Color32 color, int size = 4) {
    auto texture = Texture2D::Create(size, size);
    texture->Fill(color);
    return texture;
}

class ShaderEffectTest : public RenderFixture {
  protected:
    // A sprite covering the whole view (2 x 2 units), drawn with a material of the named shader.
    SpriteRenderer* Cover(const char* shader, std::shared_ptr<Texture2D> texture = Solid(kWhite)) {
        auto* renderer = AddSquare("cover", Color::white(), {});
        // Half the texture's width as pixels per unit makes a square texture two units wide
        // whatever its size: 4 pixels at 2 per unit, or 64 pixels at 32 per unit.
        renderer->sprite = Sprite::Create(texture, {0.5f, 0.5f}, static_cast<float>(texture->width()) / 2.0f);
        renderer->SetMaterial(Material::Create(shader));
        return renderer;
    }
};

TEST_F(ShaderEffectTest, FillShowsOnlyThePartUpToItsValue) {
    SpriteRenderer* bar = Cover("Sprites/Fill");
    // A point at x lies at (x + 1) / 2 of the width. With a value of 0.25 the bar ends at x =
    // -0.5, so -0.8 (0.1 of the width) is filled and -0.3 (0.35) is not.
    bar->material()->SetFloat("_Value", 0.25f);
    auto picture = Shoot();
    EXPECT_TRUE(Near(At(*picture, -0.8f, 0.0f), kWhite));
    EXPECT_TRUE(Near(At(*picture, -0.3f, 0.0f), kBlack));

    bar->material()->SetFloat("_FillVertical", 1.0f);
    // Measured from the bottom now: 0.75 ends at y = 0.5, between the two points read below.
    bar->material()->SetFloat("_Value", 0.75f);
    picture = Shoot();
    EXPECT_TRUE(Near(At(*picture, 0.0f, 0.4f), kWhite));
    EXPECT_TRUE(Near(At(*picture, 0.0f, 0.8f), kBlack));

    // Still vertical. Zero must leave even the lowest strip empty, hence the point close to the
    // bottom edge.
    bar->material()->SetFloat("_Value", 0.0f);
    picture = Shoot();
    EXPECT_TRUE(Near(At(*picture, 0.0f, -0.9f), kBlack));
}

TEST_F(ShaderEffectTest, FreezeCrossfadesItsTwoPictures) {
    auto freeze = Material::Create("Screen/Freeze");
    freeze->SetTexture("_MainTexture", Solid({255, 0, 0, 255}));
    freeze->SetTexture("_SecTexture", Solid({0, 0, 255, 255}));
    // Replaces the default material that Cover made. The first shot sets no blend value, so it
    // also checks that the shader starts on its main texture.
    Cover("Sprites/Default")->SetMaterial(freeze);

    auto picture = Shoot();
    EXPECT_TRUE(Near(At(*picture, 0.0f, 0.0f), {255, 0, 0, 255}));
    freeze->SetFloat("_Blend", 1.0f);
    picture = Shoot();
    EXPECT_TRUE(Near(At(*picture, 0.0f, 0.0f), {0, 0, 255, 255}));
    freeze->SetFloat("_Blend", 0.5f);
    picture = Shoot();
    // Half of 255 is 127.5, which may round either way, so the comparison gets a wider tolerance
    // than the pure colours.
    EXPECT_TRUE(Near(At(*picture, 0.0f, 0.0f), {128, 0, 128, 255}, 12));
}

TEST_F(ShaderEffectTest, ClothRecoloursOnlyWhereItsMaskIs) {
    auto cloth = Texture2D::Create(4, 4);
    cloth->Fill({200, 200, 200, 255});
    auto mask = Texture2D::Create(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // The left two columns are white and the right two black. The points read later fall
            // at a quarter and three quarters of the width, between two mask columns of equal
            // value, so filtering of the mask cannot change the result.
            mask->SetPixel32(x, y, x < 2 ? Color32(255, 255, 255, 255) : Color32(0, 0, 0, 255));
        }
    }
    cloth->SetFilterMode(FilterMode::Point);
    SpriteRenderer* renderer = Cover("Sprites/Cloth", cloth);
    renderer->material()->SetTexture("_TexMask", mask);
    renderer->material()->SetColor("_Color", {0.0f, 1.0f, 0.0f, 1.0f});
    auto picture = Shoot();
    // The tint multiplies the cloth under the mask: 200 times (0, 1, 0) gives (0, 200, 0). Outside
    // the mask the grey stays as it was.
    EXPECT_TRUE(Near(At(*picture, -0.5f, 0.0f), {0, 200, 0, 255}));
    EXPECT_TRUE(Near(At(*picture, 0.5f, 0.0f), {200, 200, 200, 255}));

    renderer->material()->SetColor("_Color", {1.0f, 0.0f, 0.0f, 1.0f});  // a new colour re-bakes
    picture = Shoot();
    EXPECT_TRUE(Near(At(*picture, -0.5f, 0.0f), {200, 0, 0, 255}));
}

TEST_F(ShaderEffectTest, FlipbookShowsOneCellOfItsSheet) {
    // Two columns, two rows: red, green on top; blue, white below.
    auto sheet = Texture2D::Create(4, 4);
    const Color32 cells[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, kWhite};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Row 0 of the texture is the bottom one, so y >= 2 picks the upper cells 0 and 1. For
            // example x = 3, y = 0 gives 2 + 1 = 3, the white cell.
            const int cell = (y >= 2 ? 0 : 2) + (x >= 2 ? 1 : 0);
            sheet->SetPixel32(x, y, cells[cell]);
        }
    }
    sheet->SetFilterMode(FilterMode::Point);
    SpriteRenderer* renderer = Cover("Sprites/Flipbook", sheet);
    renderer->material()->SetFloat("_Columns", 2.0f);
    renderer->material()->SetFloat("_Rows", 2.0f);
    // The fifth frame goes one past the last cell and must wrap round to the first. The centre is
    // a good place to look, because there a sheet drawn whole would show the corner where its four
    // cells meet.
    for (int frame = 0; frame < 5; ++frame) {
        renderer->material()->SetFloat("_Frame", static_cast<float>(frame));
        const auto picture = Shoot();
        EXPECT_TRUE(Near(At(*picture, 0.0f, 0.0f), cells[frame % 4])) << "frame " << frame;
    }
}

TEST_F(ShaderEffectTest, RepeatingTextureTilesAcrossLargeCoordinates) {
    // Left half red, right half blue, shown twice across the view.
    auto stripes = Texture2D::Create(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            stripes->SetPixel32(x, y, x < 32 ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255));
        }
    }
    stripes->SetFilterMode(FilterMode::Point);
    stripes->wrapMode = TextureWrapMode::Repeat;
    SpriteRenderer* renderer = Cover("Sprites/Default", stripes);
    // The horizontal coordinate now runs from 0 to 2. The point x = 0.25 gets 0.625 * 2 = 1.25,
    // which repeats as 0.25 and is red; clamping would give the blue right edge instead.
    renderer->material()->mainTextureScale = {2.0f, 1.0f};
    const auto picture = Shoot();
    EXPECT_TRUE(Near(At(*picture, -0.75f, 0.0f), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(*picture, -0.25f, 0.0f), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(At(*picture, 0.25f, 0.0f), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(*picture, 0.75f, 0.0f), {0, 0, 255, 255}));
}

TEST_F(ShaderEffectTest, RegisteredEffectsAreFoundByNameAndRun) {
    int draws = 0;
    // The counter is captured by reference, so this effect may run only while the test body is
    // active.
    Shader::Register("Test/Counting", [&draws](ShaderDraw& draw) {
        ++draws;
        for (RenderVertex& v : draw.vertices) {
            v.color = Color::green();
        }
        // No texture is passed, so the green written into the vertices decides the colour of the
        // picture.
        draw.context.Submit(nullptr, draw.vertices, draw.indices, BlendMode::Alpha);
    });
    Cover("Test/Counting");
    const auto picture = Shoot();
    EXPECT_EQ(draws, 1);
    EXPECT_TRUE(Near(At(*picture, 0.0f, 0.0f), {0, 255, 0, 255}));
}

// Red equals the horizontal texture coordinate at all four corners, so it must still equal it at
// vertices the cut creates.
TEST(ClipTrianglesTest, KeepsOnlyTheWantedSideWithInterpolatedAttributes) {
    const RenderVertex quad[4] = {{{0, 0, 0}, {0, 0}, Color::black()},
                                  {{4, 0, 0}, {1, 0}, Color::white()},
                                  {{4, 2, 0}, {1, 1}, Color::white()},
                                  {{0, 2, 0}, {0, 1}, Color::black()}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    std::vector<RenderVertex> out;
    std::vector<int> outIndices;
    RenderContext::ClipTriangles(
        quad, indices, [](const RenderVertex& v) { return 0.5f - v.uv.x; }, out, outIndices);
    ASSERT_FALSE(outIndices.empty());
    float area = 0.0f;
    for (std::size_t t = 0; t < outIndices.size(); t += 3) {
        const Vector3 a = out[outIndices[t]].position;
        const Vector3 b = out[outIndices[t + 1]].position;
        const Vector3 c = out[outIndices[t + 2]].position;
        // Half the absolute cross product of two edges is the triangle's area, whichever way it
        // winds.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    EXPECT_NEAR(area, 4.0f, 1e-4f);  // half of the 4 x 2 quad
    for (const RenderVertex& v : out) {
        EXPECT_LE(v.position.x, 2.0f + 1e-4f);
        EXPECT_NEAR(v.color.r, v.uv.x, 1e-4f);  // colour interpolated with the cut
    }
}

}  // namespace
}  // namespace platform::rendertest
