/*
 * Drives a vertical ScrollRect with simulated touches and checks where its content ends up. The
 * fixture pins the content's top edge to the viewport's top, so the content's anchored y is the
 * distance scrolled: 0 at the top, 1200 at the bottom. Drag turns a distance into a press, a
 * series of moves and an optional release. The tests read the content offset, normalized position
 * and velocity afterwards, calling Frame where motion has to continue without a finger.
 */
#include "platform/ui/ScrollRect.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectMask2D.hpp"

namespace platform::uitest {
namespace {

// A 400 x 600 viewport over 1800 units of rows, top-aligned: 1200 units hidden below.
class ScrollRectTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        Image* view = AddImage("viewport", {0, 0}, {400, 600});
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->horizontal = false;

        GameObject* contentObject = scene->CreateGameObject("content", view->transform());
        content = contentObject->AddComponent<RectTransform>();
        // Stretched across the top with the pivot on the top edge, so the width follows the
        // viewport and the extra height hangs below.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1800});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;

        row = AddImage("row", {0, -100}, {400, 200}, content->transform())
                  ->gameObject()
                  ->AddComponent<Button>();
        rowClick = row->onClick.AddListener([this] { ++clicks; });
    }

    /// Drags from a canvas point by a distance, in steps, past the drag threshold first.
    void Drag(Vector2 from, Vector2 by, int steps = 4, bool release = true) {
        Press(from);
        // These 30 units begin the drag but do not scroll: a drag of 400 expects an offset of 400,
        // though the finger moves 430 in all.
        Move(from + Vector2(0, by.y > 0 ? 30.0f : -30.0f));  // starts the drag
        for (int i = 1; i <= steps; ++i) {
            Move(from + Vector2(0, by.y > 0 ? 30.0f : -30.0f) + by * (static_cast<float>(i) / steps));
        }
        if (release) {
            Release(from + by);
        }
    }

    float ContentY() const { return content->anchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* row = nullptr;
    int clicks = 0;
    Subscription rowClick;
};

// The normalized position runs upwards, 1 at the top and 0 at the bottom, so 0.25 is (1 - 0.25) *
// 1200 = 900 units scrolled.
TEST_F(ScrollRectTest, NormalizedPositionReadsAndPlaces) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(ContentY(), 1200.0f, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(ContentY(), 900.0f, 1e-3f);
}

TEST_F(ScrollRectTest, DragMovesContentAndTakesThePressFromTheRow) {
    // Without inertia the content stays where the last move left it, so offsets can be compared
    // exactly.
    scroll->inertia = false;
    Drag({0, -100}, {0, 400}, 4, false);
    EXPECT_NEAR(ContentY(), 400.0f, 1e-3f);
    EXPECT_FALSE(row->isPointerDown());
    Release({0, 300});
    EXPECT_EQ(clicks, 0);
    // The release point is 30 units short of the last move, yet the offset is still 400: letting
    // go does not scroll.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 400.0f / 1200.0f, 1e-4f);
}

TEST_F(ScrollRectTest, ClampedStopsAtBothEnds) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    Drag({0, 0}, {0, -300});  // pulls the top down: nothing above it
    EXPECT_NEAR(ContentY(), 0.0f, 1e-3f);
    // One drag can cover only part of the way, because the finger has to stay in the 600-unit
    // viewport: from -250 it ends at 280. Three are needed to push against the bottom.
    Drag({0, -250}, {0, 500});
    Drag({0, -250}, {0, 500});
    Drag({0, -250}, {0, 500});  // 1500 asked, 1200 there
    EXPECT_NEAR(ContentY(), 1200.0f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(ScrollRectTest, ElasticStretchesThenSpringsBack) {
    scroll->inertia = false;
    Drag({0, 0}, {0, -300}, 4, false);
    const float stretched = ContentY();
    EXPECT_LT(stretched, -10.0f);   // pulled past the top...
    EXPECT_GT(stretched, -300.0f);  // ...but less than the finger moved
    Release({0, -300});
    for (int i = 0; i < 60; ++i) {
        Frame();
    }
    EXPECT_NEAR(ContentY(), 0.0f, 0.5f);
    // The spring has to stop completely, not just slow down, so the velocity is compared with
    // exactly zero.
    EXPECT_EQ(scroll->velocity().y, 0.0f);
}

TEST_F(ScrollRectTest, FlickGlidesAndSlowsDown) {
    Drag({0, -250}, {0, 300}, 3);  // 100 units a frame
    const float released = ContentY();
    const float speed = scroll->velocity().y;
    EXPECT_GT(speed, 1000.0f);
    Frame();
    EXPECT_GT(ContentY(), released);
    EXPECT_LT(scroll->velocity().y, speed);
    // Enough frames for the glide to end, whether it stops short of the bottom or runs past it and
    // is pulled back.
    for (int i = 0; i < 600; ++i) {
        Frame();
    }
    EXPECT_EQ(scroll->velocity().y, 0.0f);
    EXPECT_LE(ContentY(), 1200.5f);  // never rests past the bottom end
}

}  // namespace
}  // namespace platform::uitest
