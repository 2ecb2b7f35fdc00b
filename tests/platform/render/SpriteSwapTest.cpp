#include <gtest/gtest.h>

#include "tests/platform/render/RenderFixture.hpp"

namespace platform::rendertest {
namespace {

// A tile one unit square: its lower half one colour, its upper half another.
std::shared_ptr<Sprite> TwoTone(Color32 lower, Color32 upper) {
    auto texture = Texture2D::Create(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            texture->SetPixel32(x, y, y < 2 ? lower : upper);
        }
    }
    return Sprite::Create(texture, {0.5f, 0.5f}, 4.0f);
}

class SpriteSwapTest : public RenderFixture {};

// What a scrolling backdrop does to a tile each time it wraps: a new picture, a new tint, sometimes
// upside down; each frame must show exactly the latest of them.
TEST_F(SpriteSwapTest, AWrappedTileShowsItsNewPictureTintAndFlipAtOnce) {
    const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255}, green{0, 255, 0, 255}, white{255, 255, 255, 255};
    SpriteRenderer* tile = AddSquare("tile", Color::white(), {0.0f, 0.0f, 0.0f});
    tile->sprite = TwoTone(red, blue);
    auto picture = Shoot();
    EXPECT_TRUE(Near(At(*picture, 0.0f, -0.3f), red));
    EXPECT_TRUE(Near(At(*picture, 0.0f, 0.3f), blue));

    tile->sprite = TwoTone(green, white);
    picture = Shoot();
    EXPECT_TRUE(Near(At(*picture, 0.0f, -0.3f), green));
    EXPECT_TRUE(Near(At(*picture, 0.0f, 0.3f), white));

    // Flipped by a negative scale, and tinted half grey.
    tile->transform()->localScale = {1.0f, -1.0f, 1.0f};
    tile->color = Color(0.5f, 0.5f, 0.5f, 1.0f);
    picture = Shoot();
    EXPECT_TRUE(Near(At(*picture, 0.0f, -0.3f), {128, 128, 128, 255}));
    EXPECT_TRUE(Near(At(*picture, 0.0f, 0.3f), {0, 128, 0, 255}));

    // Moved up by the wrap: drawn where it now is, and nothing is left where it was.
    tile->transform()->localPosition = {0.0f, 0.75f, 0.0f};
    tile->color = Color::white();
    picture = Shoot();
    EXPECT_TRUE(Near(At(*picture, 0.0f, 0.5f), white));
    EXPECT_TRUE(Near(At(*picture, 0.0f, -0.5f), {0, 0, 0, 255}));

    // A tile with no picture (a layer missing from a stage) draws nothing.
    tile->sprite = nullptr;
    picture = Shoot();
    EXPECT_TRUE(Near(At(*picture, 0.0f, 0.5f), {0, 0, 0, 255}));
}

}  // namespace
}  // namespace platform::rendertest
