#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RenderFixture.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/Renderer.hpp"

namespace platform::rendertest {
namespace {

class BatchingTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        camera->backgroundColor = {0.1f, 0.2f, 0.3f, 1.0f};
        shared = WhiteSquare();
        other = WhiteSquare();
    }

    SpriteRenderer* Add(const std::shared_ptr<Sprite>& sprite, Color color, float x, int order,
                        int layer = 0) {
        SpriteRenderer* renderer = AddSquare("square", color, {x, 0.1f * static_cast<float>(order), 0.0f});
        renderer->sprite = sprite;
        renderer->sortingOrder = order;
        renderer->gameObject()->SetLayer(layer);
        return renderer;
    }

    std::shared_ptr<Texture2D> Frame() {
        Graphics::RenderFrame();
        return target->ReadPixels();
    }

    std::shared_ptr<Sprite> shared;
    std::shared_ptr<Sprite> other;
};

// Overlapping see-through squares of one picture: one batch must paint exactly what one pass per square
// paints, so merging kept their order and their colours.
TEST_F(BatchingTest, OneBatchPaintsWhatOnePassPerDrawPaints) {
    const Color colors[] = {{1.0f, 0.0f, 0.0f, 0.6f},
                            {0.0f, 1.0f, 0.0f, 0.5f},
                            {0.0f, 0.0f, 1.0f, 0.7f},
                            {1.0f, 1.0f, 0.0f, 0.4f}};
    for (int i = 0; i < 4; ++i) {
        Add(shared, colors[i], -0.45f + 0.3f * static_cast<float>(i), i, i + 1);
    }
    const auto batched = Frame();
    ASSERT_NE(batched, nullptr);
    EXPECT_EQ(Graphics::lastFrameStats().batches, 1);

    // The same squares, each seen by a camera of its own, drawn one over the other into the same target.
    camera->SetEnabled(false);
    for (int i = 0; i < 4; ++i) {
        GameObject* object = scene->CreateGameObject("pass");
        object->transform()->localPosition = {0.0f, 0.0f, -10.0f};
        auto* pass = object->AddComponent<Camera>();
        pass->orthographicSize = 1.0f;
        pass->backgroundColor = camera->backgroundColor;
        pass->clearFlags = i == 0 ? CameraClearFlags::SolidColor : CameraClearFlags::Nothing;
        pass->cullingMask = 1u << (i + 1);
        pass->depth = static_cast<float>(i);
        pass->targetTexture = target;
    }
    const auto separate = Frame();
    ASSERT_NE(separate, nullptr);
    EXPECT_EQ(Graphics::lastFrameStats().batches, 4);
    int different = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            different += batched->GetPixel32(x, y) == separate->GetPixel32(x, y) ? 0 : 1;
        }
    }
    EXPECT_EQ(different, 0);
    EXPECT_NE(batched->GetPixel32(32, 32),
              Color32::FromColor(camera->backgroundColor));  // something was drawn
}

// Draws in sort order: 'A' and 'B' are two pictures, '+' draws the one before it additively, '0' is
// picture B fully faded (it paints nothing, so it separates nothing).
TEST_F(BatchingTest, OnlyNeighboursWithTheSameTextureAndBlendMerge) {
    struct Case {
        std::string draws;
        int batches;
    };
    const std::vector<Case> cases = {
        {"AAAA", 1}, {"AABB", 2}, {"ABAB", 4}, {"ABBA", 3}, {"AA+A", 3}, {"A0A", 1},
    };
    const auto additive = Material::Create("Sprites/Additive");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draws);
        TearDown();
        SetUp();
        int order = 0;
        for (std::size_t i = 0; i < c.draws.size(); ++i) {
            const char draw = c.draws[i];
            if (draw == '+') {
                continue;
            }
            const bool faded = draw == '0';
            SpriteRenderer* renderer =
                Add(draw == 'A' ? shared : other, faded ? Color(1.0f, 1.0f, 1.0f, 0.0f) : Color::white(),
                    0.0f, order++);
            if (i + 1 < c.draws.size() && c.draws[i + 1] == '+') {
                renderer->sharedMaterial = additive;
            }
        }
        Frame();
        EXPECT_EQ(Graphics::lastFrameStats().batches, c.batches);
    }
}

// Two squares of one picture, each under a clip rectangle (world units) of its own.
class ClippedPair : public Renderer {
  public:
    std::shared_ptr<Sprite> sprite;
    Rect firstClip;
    Rect secondClip;

    void Draw(RenderContext& context) override {
        context.SetClipRect(firstClip);
        context.DrawSprite(*sprite, *transform(), Color::white(), drawMaterial());
        context.SetClipRect(secondClip);
        context.DrawSprite(*sprite, *transform(), Color::white(), drawMaterial());
        context.SetClipRect(std::nullopt);
    }
};

TEST_F(BatchingTest, AnUnchangedClipKeepsTheBatchAndANewOneBreaksIt) {
    auto* pair = scene->CreateGameObject("pair")->AddComponent<ClippedPair>();
    pair->sprite = shared;
    pair->firstClip = Rect(-0.5f, -0.5f, 0.5f, 1.0f);  // the left half of the square
    pair->secondClip = pair->firstClip;
    auto picture = Frame();
    EXPECT_EQ(Graphics::lastFrameStats().batches, 1);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(At(*picture, -0.25f, 0.0f), Color32(255, 255, 255, 255));
    EXPECT_EQ(At(*picture, 0.25f, 0.0f), Color32::FromColor(camera->backgroundColor));

    pair->secondClip = Rect(0.0f, -0.5f, 0.5f, 1.0f);  // the right half
    picture = Frame();
    EXPECT_EQ(Graphics::lastFrameStats().batches, 2);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(At(*picture, -0.25f, 0.0f), Color32(255, 255, 255, 255));
    EXPECT_EQ(At(*picture, 0.25f, 0.0f), Color32(255, 255, 255, 255));
}

}  // namespace
}  // namespace platform::rendertest
