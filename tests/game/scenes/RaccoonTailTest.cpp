/*
 * Tests the raccoon's tail as a chain of eleven physics bodies joined by hinges. One test reads
 * the chain as it was set up: joints, limits, masses, drag and the shared material. The others run
 * the simulation, once to see that a push swings the character without pulling the tail apart, and
 * once to see the tail lose its weight in the space stage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/DistanceJoint2D.hpp"
#include "platform/physics/HingeJoint2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "tests/game/climbing/CharacterSceneFixture.hpp"

namespace {

using platform::Vector3;

// The real character with its tail, past its first frame (when the tail set-up runs).
class RaccoonTailTest : public CharacterSceneFixture {
  protected:
    void SetUp() override {
        CharacterSceneFixture::SetUp();
        Frame();
    }
    // The tail is the root's second child and its segments are its children in order, so a child's
    // index is its segment number. The helpers below depend on that order.
    platform::Transform& tail() const { return *root().transform()->GetChild(1); }
    platform::GameObject& segment(int i) const { return *tail().GetChild(i)->gameObject(); }
    platform::Rigidbody2D& body(int i) const { return *segment(i).GetComponent<platform::Rigidbody2D>(); }
};

TEST_F(RaccoonTailTest, TheSetUpHangsTheTailsElevenSegmentsFromTheBody) {
    ASSERT_EQ(tail().childCount(), 11);
    // Segment 0 hangs from the root, 0.34 under it, and hardly turns.
    auto* base = segment(0).GetComponent<platform::HingeJoint2D>();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->connectedBody(), &rootBody());
    EXPECT_FLOAT_EQ(base->connectedAnchor().y, -0.34f);
    const float scale = raccoon().tailMassScale;
    // With a scale of zero the mass checks below would compare nothing with nothing, so it must be
    // positive first.
    EXPECT_GT(scale, 0.0f);
    EXPECT_FLOAT_EQ(body(0).mass(), 10.0f * scale);
    EXPECT_FLOAT_EQ(body(0).gravityScale(), 1.0f);
    EXPECT_FLOAT_EQ(body(0).drag(), 1.5f);
    // The huge angular drag is what keeps segment 0 from turning, so the flexible part of the tail
    // starts at segment 1.
    EXPECT_FLOAT_EQ(body(0).angularDrag(), 1000000.0f);
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        auto* hinge = segment(i).GetComponent<platform::HingeJoint2D>();
        ASSERT_NE(hinge, nullptr);
        // Each segment hangs from the one before it, which makes a single chain with segment 0 at
        // its head.
        EXPECT_EQ(hinge->connectedBody(), &body(i - 1));
        EXPECT_TRUE(hinge->useLimits());
        EXPECT_FLOAT_EQ(hinge->limits().min, -30.0f);
        EXPECT_FLOAT_EQ(hinge->limits().max, 30.0f);
        // The tail gets lighter towards its tip: segment 1 weighs 10 times the scale, the same as
        // segment 0, and segment 10 weighs 1 times the scale.
        EXPECT_FLOAT_EQ(body(i).mass(), static_cast<float>(11 - i) * scale);
        EXPECT_FLOAT_EQ(body(i).gravityScale(), 0.5f);
        EXPECT_EQ(body(i).interpolation(), platform::RigidbodyInterpolation2D::Interpolate);
        // Every visible piece shares the tail's material, so the glow and the burn reach the whole tail.
        auto* piece = segment(i).GetComponent<platform::SpriteRenderer>();
        ASSERT_NE(piece, nullptr);
        EXPECT_NE(piece->sprite, nullptr);
        EXPECT_EQ(piece->sharedMaterial, raccoon().tailMat);
    }
}

TEST_F(RaccoonTailTest, TheTailHangsInOnePieceAndLeavesTheSwingAlone) {
    // A second to settle, so that the rest position taken below is not still moving.
    RunSeconds(1.0f);
    const Vector3 hips = root().transform()->TransformPoint({0.0f, -0.86f, 0.0f});
    EXPECT_LT(Vector3::Distance(segment(1).transform()->position(), hips), 0.12f);
    // The tail weighs little beside the raccoon: a push still swings it.
    const float restX = root().transform()->position().x;
    rootBody().AddImpulse({0.5f, 0.0f});
    float furthest = restX;
    for (int frame = 0; frame < 90; ++frame) {
        Frame();
        // The greatest reach is kept, because the character may have swung back by the last of the
        // 90 frames.
        furthest = std::max(furthest, root().transform()->position().x);
        // Starts at the pair of segments 2 and 1. Segment 1 is held against the hips in the check
        // above, and its distance from segment 0 is not measured.
        for (int i = 2; i <= 10; ++i) {
            const float gap =
                Vector3::Distance(segment(i).transform()->position(), segment(i - 1).transform()->position());
            // Checked on every frame and fatal, so the message names the first segment and frame
            // at which the chain opened, even if it would have closed again later.
            ASSERT_LT(gap, 0.2f) << "segment " << i << " came loose at frame " << frame;
        }
    }
    EXPECT_GT(furthest - restX, 0.04f);
    EXPECT_LT(segment(10).transform()->position().y, segment(1).transform()->position().y);
}

TEST_F(RaccoonTailTest, InSpaceTheTailFloatsButForItsLastTwoSegments) {
    Game::gameStage = GameStage::SPACE;
    Game::animPoints.SetValue(5.0f);
    // The stage was changed directly in the static game state, so the raccoon has to be told to
    // take it up again.
    raccoon().InvalidateStage();
    RunSeconds(1.1f);
    // The distance joint must be off by now, which shows that the change to space has taken effect
    // before the tail is read.
    ASSERT_FALSE(root().GetComponent<platform::DistanceJoint2D>()->enabled());
    for (int i = 0; i <= 10; ++i) {
        // Segments 0 to 8 drop to zero gravity, while 9 and 10 keep the 0.5 they got at set-up and
        // still pull the tip down.
        EXPECT_FLOAT_EQ(body(i).gravityScale(), i <= 8 ? 0.0f : 0.5f) << i;
    }
    // animPoints is static as well, so the 5 set above is taken back before the next test.
    Game::animPoints.SetValue(0.0f);
}

}  // namespace
