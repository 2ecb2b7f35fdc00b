/*
 * Checks the component that splits a sliced panel picture into its border and a separate centre
 * with its own opaque material. Split() assembles an inactive object, configures it and wakes it,
 * and a test then calls LateStart() to build the centre from whatever the image holds at that
 * moment. The fixture's image pointer refers to the outer image of the latest Split() call, so
 * tests can change it between builds or compare the centre with it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/core/SetInnerOpaque.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/Texture2D.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"

namespace {

using platform::Rect;
using platform::Vector4;

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

class SetInnerOpaqueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ResetProcessState();
        scene = std::make_unique<platform::Scene>("Panels");
        atlas = platform::Texture2D::Create(256, 128);
    }
    void TearDown() override {
        // The scene is destroyed before the process state is cleared, the reverse of SetUp.
        scene.reset();
        platform::ResetProcessState();
    }
    // A panel in the atlas at (10, 20), 100 x 60 pixels, with borders left 8, bottom 6, right 12, top 4.
    std::shared_ptr<platform::Sprite> Panel() const {
        return platform::Sprite::Create(atlas, Rect(10.0f, 20.0f, 100.0f, 60.0f), {0.5f, 0.5f}, 100.0f,
                                        Vector4(8.0f, 6.0f, 12.0f, 4.0f));
    }
    // An object with a sliced image of the panel and a splitter that waits to be asked.
    SetInnerOpaque& Split(std::shared_ptr<platform::Sprite> sprite, bool icon = false) {
        platform::GameObject* object = scene->CreateGameObject("Row");
        object->SetActive(false);  // its settings are in place before it wakes
        object->AddComponent<platform::RectTransform>();
        image = object->AddComponent<platform::Image>();
        image->sprite = std::move(sprite);
        image->type = platform::Image::Type::Sliced;
        // An unusual tint, so a centre that kept a default colour would fail the comparison.
        image->color = platform::Color(0.9f, 0.8f, 0.7f, 1.0f);
        // An existing child makes the order test meaningful: a centre that was merely appended
        // would come second.
        scene->CreateGameObject("Label", object->transform());
        auto* split = object->AddComponent<SetInnerOpaque>();
        // Must be set before the object wakes, since without it the centre is built at that point.
        split->waitForCall = true;
        split->isIcon = icon;
        split->opaqueMaterial = platform::Material::Create("Sprites/Default");
        split->Offsets = {1.0f, -2.0f, 0.0f};
        object->SetActive(true);
        return *split;
    }

    std::unique_ptr<platform::Scene> scene;
    std::shared_ptr<platform::Texture2D> atlas;
    platform::Image* image = nullptr;
};

TEST_F(SetInnerOpaqueTest, TheCentreIsTheRectLessItsBorders) {
    // The left and bottom borders move the origin to 10 + 8 and 20 + 6; the size loses both sides,
    // 100 - 8 - 12 = 80 and 60 - 6 - 4 = 50.
    ExpectRect(SetInnerOpaque::InnerRect(*Panel()), Rect(18.0f, 26.0f, 80.0f, 50.0f));
    // Without borders nothing is cut away and the centre is the whole rect.
    const auto plain = platform::Sprite::Create(atlas, Rect(10.0f, 20.0f, 100.0f, 60.0f));
    ExpectRect(SetInnerOpaque::InnerRect(*plain), Rect(10.0f, 20.0f, 100.0f, 60.0f));
}

TEST_F(SetInnerOpaqueTest, APanelGetsAnOpaqueCentreUnderItsBorder) {
    SetInnerOpaque& split = Split(Panel());
    platform::Transform* row = split.transform();
    EXPECT_EQ(row->Find("Inner"), nullptr) << "built before it was asked";
    split.LateStart();
    platform::Transform* inner = row->Find("Inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(row->GetChild(0), inner) << "the centre must be drawn first";
    auto* rect = inner->GetComponent<platform::RectTransform>();
    ASSERT_NE(rect, nullptr);
    // The centre's size matches its picture in pixels, and Offsets then shifts it by (1, -2).
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 80.0f);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 50.0f);
    EXPECT_FLOAT_EQ(inner->localPosition.x, 1.0f);
    EXPECT_FLOAT_EQ(inner->localPosition.y, -2.0f);
    auto* centre = inner->GetComponent<platform::Image>();
    ASSERT_NE(centre, nullptr);
    ASSERT_TRUE(centre->sprite);
    EXPECT_EQ(centre->sprite->texture(), atlas);
    ExpectRect(centre->sprite->rect(), Rect(18.0f, 26.0f, 80.0f, 50.0f));
    EXPECT_EQ(centre->material, split.opaqueMaterial);
    EXPECT_EQ(centre->color, image->color);
    // The outer image stops filling its middle, otherwise that area would be drawn twice, once
    // over the opaque centre.
    EXPECT_FALSE(image->fillCenter);
    EXPECT_EQ(image->sprite->rect().width, 100.0f) << "the border keeps its whole picture";
}

TEST_F(SetInnerOpaqueTest, ASecondBuildReusesTheCentreAndRefreshesIt) {
    SetInnerOpaque& split = Split(Panel());
    split.LateStart();
    // Borders of 5 on each side turn this rect into (125, 5, 30, 30). The second build must read
    // the new sprite instead of keeping the first one.
    image->sprite = platform::Sprite::Create(atlas, Rect(120.0f, 0.0f, 40.0f, 40.0f), {0.5f, 0.5f}, 100.0f,
                                             Vector4(5.0f, 5.0f, 5.0f, 5.0f));
    image->color = platform::Color(0.2f, 0.4f, 0.6f, 1.0f);
    split.LateStart();
    int inners = 0;
    // Counts by name, because the row also holds its Label and a plain child count would mix the
    // two.
    for (platform::Transform* child : split.transform()->children()) {
        inners += child->gameObject()->name() == "Inner" ? 1 : 0;
    }
    EXPECT_EQ(inners, 1);
    auto* centre = split.transform()->Find("Inner")->GetComponent<platform::Image>();
    ExpectRect(centre->sprite->rect(), Rect(125.0f, 5.0f, 30.0f, 30.0f));
    EXPECT_EQ(centre->color, image->color);
}

TEST_F(SetInnerOpaqueTest, TheSpecialMaterialReadsThePicturesRangeFromTheColour) {
    SetInnerOpaque& split = Split(Panel());
    split.specialMaterial = true;
    split.LateStart();
    // Red and green hold the left and right edges of the whole panel as fractions of the atlas
    // width: 10 / 256 and (10 + 100) / 256. The borders are not taken off, and the tint is
    // replaced on both images.
    const platform::Color range(10.0f / 256.0f, 110.0f / 256.0f, 0.0f, 0.0f);
    EXPECT_EQ(image->color, range);
    EXPECT_EQ(split.transform()->Find("Inner")->GetComponent<platform::Image>()->color, range);
}

TEST_F(SetInnerOpaqueTest, AnIconShowsItsCentreAlone) {
    SetInnerOpaque& split = Split(Panel(), true);
    split.LateStart();
    // An icon swaps the sprite of its own image for the centre, so the border disappears and no
    // child is needed.
    ExpectRect(image->sprite->rect(), Rect(18.0f, 26.0f, 80.0f, 50.0f));
    EXPECT_EQ(split.transform()->Find("Inner"), nullptr);
}

TEST_F(SetInnerOpaqueTest, WithoutWaitingItBuildsAtCreation) {
    // Built by hand because Split() sets waitForCall; here the flag keeps its default and waking
    // the object is enough.
    platform::GameObject* object = scene->CreateGameObject("Tab");
    object->SetActive(false);
    object->AddComponent<platform::RectTransform>();
    object->AddComponent<platform::Image>()->sprite = Panel();
    object->AddComponent<SetInnerOpaque>();
    object->SetActive(true);
    EXPECT_NE(object->transform()->Find("Inner"), nullptr);
}

}  // namespace
