/*
 * Checks what happens to geometry whose texture coordinates run outside 0 to 1. The first tests
 * call the cutting step directly on vertex and index lists, with no device. The last one draws
 * such a mesh through the whole renderer and reads the picture, so it also covers the path from
 * mesh to screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderContext.hpp"
#include "tests/platform/render/RenderFixture.hpp"

namespace platform::rendertest {
namespace {

// Adds half the absolute cross product of each triangle's sides in x and y; z is ignored. The
// absolute value makes winding irrelevant, and an incomplete triangle at the end is skipped.
float Area(const std::vector<RenderVertex>& v, const std::vector<int>& indices) {
    float sum = 0.0f;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 a = v[static_cast<std::size_t>(indices[i])].position;
        const Vector3 b = v[static_cast<std::size_t>(indices[i + 1])].position;
        const Vector3 c = v[static_cast<std::size_t>(indices[i + 2])].position;
        sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return sum;
}

TEST(ClampUvTest, GeometryPastTheEdgesIsCutAndClampedWithoutLosingArea) {
    // x from 0 to 4 carries u from -0.5 to 1.5, y from 0 to 1 carries v from 0 to 1.2.
    const std::vector<RenderVertex> quad = {{{0.0f, 0.0f, 0.0f}, {-0.5f, 0.0f}},
                                            {{4.0f, 0.0f, 0.0f}, {1.5f, 0.0f}},
                                            {{4.0f, 1.0f, 0.0f}, {1.5f, 1.2f}},
                                            {{0.0f, 1.0f, 0.0f}, {-0.5f, 1.2f}}};
    const std::vector<int> indices = {0, 1, 2, 0, 2, 3};
    ASSERT_TRUE(RenderContext::UvOutsideTexture(quad));
    std::vector<RenderVertex> out;
    std::vector<int> outIndices;
    RenderContext::ClampUvToEdges(quad, indices, out, outIndices);

    // The quad is 4 by 1. Its coordinates cross the texture's edges at x = 1, x = 3 and y = 1 /
    // 1.2, about 0.83, and the pieces on both sides of those lines must still add up to 4.
    EXPECT_NEAR(Area(out, outIndices), 4.0f, 1e-4f);
    EXPECT_FALSE(RenderContext::UvOutsideTexture(out));
    for (const RenderVertex& v : out) {
        // What a clamping sampler reads at that point of the original quad.
        EXPECT_NEAR(v.uv.x, std::clamp(v.position.x / 2.0f - 0.5f, 0.0f, 1.0f), 1e-5f) << v.position.x;
        // At the top, y = 1 gives 1.2, which must come out as 1.
        EXPECT_NEAR(v.uv.y, std::clamp(v.position.y * 1.2f, 0.0f, 1.0f), 1e-5f) << v.position.y;
    }
}

// Coordinates of exactly 0 and 1 count as inside, so geometry that shows a whole texture needs no
// cutting.
TEST(ClampUvTest, GeometryInsideTheTextureIsLeftAlone) {
    const std::vector<RenderVertex> inside = {{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f}},
                                              {{1.0f, 0.0f, 0.0f}, {1.0f, 0.0f}},
                                              {{1.0f, 1.0f, 0.0f}, {1.0f, 1.0f}}};
    EXPECT_FALSE(RenderContext::UvOutsideTexture(inside));
}

// Has its own name because GoogleTest doesn't allow TEST and TEST_F to share a suite name.
class ClampUvRenderTest : public RenderFixture {};

TEST_F(ClampUvRenderTest, AMeshWithUvPastTheEdgeShowsTheEdgeTexelsAndTheRestOfTheFrameStays) {
    // A square seen as a pale backdrop, in the same batch as the mesh when the device draws them.
    AddSquare("backdrop", Color(0.0f, 0.0f, 1.0f, 1.0f), {0.0f, 0.75f, 0.0f}, 0.5f);

    auto texture = Texture2D::Create(2, 1);
    texture->SetPixel(0, 0, Color::red());
    texture->SetPixel(1, 0, Color::green());
    texture->Apply();
    GameObject* object = scene->CreateGameObject("strip");
    auto* filter = object->AddComponent<MeshFilter>();
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->material()->SetMainTexture(texture);
    Mesh& mesh = *filter->mesh();
    // Across the whole view, u from -1 to 2: the outer thirds lie past the picture.
    mesh.vertices = {{-1.0f, -1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}};
    // Here u = 1.5x + 0.5, so the picture itself spans x from -1/3 to 1/3. The points read later,
    // x = -0.9 and 0.9, have u = -0.85 and 1.85, well past either edge.
    mesh.uv = {{-1.0f, 0.0f}, {2.0f, 0.0f}, {2.0f, 1.0f}, {-1.0f, 1.0f}};
    mesh.colors.assign(4, Color::white());
    mesh.triangles = {0, 1, 2, 0, 2, 3};

    auto picture = Shoot();
    EXPECT_TRUE(Near(At(*picture, -0.9f, -0.5f), {255, 0, 0, 255})) << "left of the picture: its left texel";
    const Color32 right = At(*picture, 0.9f, -0.5f);
    EXPECT_TRUE(Near(right, {0, 255, 0, 255}))
        << "right of it: its right texel, not " << int(right.r) << "," << int(right.g) << "," << int(right.b);
    // The mesh fills only the lower half of the view, so this point shows the backdrop alone.
    EXPECT_TRUE(Near(At(*picture, 0.0f, 0.75f), {0, 0, 255, 255})) << "the rest of the frame is drawn";
}

}  // namespace
}  // namespace platform::rendertest
