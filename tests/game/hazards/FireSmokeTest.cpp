/*
 * Checks smoke trails and flames built from the hazard templates: how a trail's line grows and
 * drifts, how a flame holds its pose under a turning parent, and what a flame leaves behind when
 * it ends. Flames hang under a parent object, and the smoke they leave is looked up among that
 * parent's own children, so it can still be read once the flame is marked for destruction. Two
 * tests call the flame's end handlers directly, while the last lets time run until the flame ends
 * by itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/climbing/RopePieceController.hpp"
#include "game/hazards/fire.hpp"
#include "game/hazards/swirlySmoke.hpp"
#include "platform/physics/DistanceJoint2D.hpp"
#include "platform/render/LineRenderer.hpp"
#include "tests/game/hazards/HazardFixture.hpp"

namespace {

class FireSmokeTest : public HazardFixture {
  protected:
    // Sets the interval on the new trail before the caller steps its first frame, so the growth
    // seen over the following frames runs at the tested pace.
    swirlySmoke& MakeTrail(float updateSpeed) {
        platform::GameObject* made = platform::Object::Instantiate(HazardSceneParts::SmokeTrailTemplate());
        auto* trail = made->GetComponent<swirlySmoke>();
        trail->updateSpeed = updateSpeed;
        return *trail;
    }
    // Overwrites the local position straight after instantiation. A body flame shifts itself from
    // this offset in its first frame, so the offset has to be in place before the caller steps
    // one.
    fire& MakeFlame(const platform::Template& flame, platform::GameObject& parent, platform::Vector3 local) {
        platform::GameObject* made = platform::Object::Instantiate(flame, parent.transform());
        made->transform()->localPosition = local;
        return *made->GetComponent<fire>();
    }
    // Looks at direct children only and keeps their order, which lets a caller tell the first
    // smoke from the second by index.
    std::vector<swirlySmoke*> SmokesUnder(const platform::GameObject& parent) const {
        std::vector<swirlySmoke*> found;
        for (platform::Transform* child : parent.transform()->children()) {
            if (auto* smoke = child->GetComponent<swirlySmoke>()) {
                found.push_back(smoke);
            }
        }
        return found;
    }
};

TEST_F(FireSmokeTest, ATrailGrowsToItsTenPointsOneEveryUpdate) {
    struct Case {
        float updateSpeed;
        float fullAfter;
    };
    // The line holds 2 points after the first frame and needs 8 more: 8 x 0.1 = 0.8 s, or 8 x 0.05
    // = 0.4 s. The checks sit 0.05 s either side of that moment, and the extra second shows that
    // growth stops at 10.
    for (const Case c : {Case{0.1f, 0.8f}, Case{0.05f, 0.4f}}) {
        SCOPED_TRACE(c.updateSpeed);
        swirlySmoke& trail = MakeTrail(c.updateSpeed);
        auto* line = trail.GetComponent<platform::LineRenderer>();
        Frame();
        EXPECT_EQ(line->positionCount(), 2);
        RunSeconds(c.fullAfter - 0.05f);
        EXPECT_LT(line->positionCount(), 10);
        EXPECT_FALSE(trail.allPointsAdded);
        RunSeconds(0.1f);
        EXPECT_EQ(line->positionCount(), 10);
        EXPECT_TRUE(trail.allPointsAdded);
        RunSeconds(1.0f);
        EXPECT_EQ(line->positionCount(), 10);
        // Point 0 is the object; the others have drifted up from where they left it.
        EXPECT_EQ(line->GetPosition(0), trail.transform()->position());
        EXPECT_GT(line->GetPosition(9).y, trail.transform()->position().y);
    }
}

TEST_F(FireSmokeTest, EveryDriftDirectionRisesWithinItsSpread) {
    struct Case {
        float spread;
        float rise;
    };
    swirlySmoke& trail = MakeTrail(0.1f);
    for (const Case c : {Case{0.2f, 0.45f}, Case{0.5f, 0.4f}}) {
        trail.spread = c.spread;
        trail.riseSpeed = c.rise;
        // One call would say little about a range, so 300 are checked per setting. With spread 0.2
        // and rise 0.45, y must lie between 0.45 and 0.65, and x and z between -0.2 and 0.2; the
        // 1e-5 absorbs float rounding.
        for (int i = 0; i < 300; ++i) {
            const platform::Vector3 d = trail.getSmokeVec();
            EXPECT_GE(d.y, c.rise - 1e-5f);
            EXPECT_LE(d.y, c.rise + c.spread + 1e-5f);
            EXPECT_LE(std::abs(d.x), c.spread + 1e-5f);
            EXPECT_LE(std::abs(d.z), c.spread + 1e-5f);
        }
    }
}

TEST_F(FireSmokeTest, AFlameStandsAboveWhereItWasPutAndStaysUprightWhileItsParentTurns) {
    platform::GameObject* body = scene->CreateGameObject("Body");
    fire& flame = MakeFlame(HazardSceneParts::BodyFireTemplate(), *body, {0.2f, 0.3f, 0.0f});
    fire& small = MakeFlame(HazardSceneParts::RopeFireTemplate(), *body, {-0.2f, 0.1f, 0.0f});
    Frame();
    // The body flame adds 1 to its height and takes 0.1 off its depth in the first frame: 0.3
    // becomes 1.3 and 0 becomes -0.1. The rope flame stays where it was put.
    EXPECT_EQ(flame.transform()->localPosition, platform::Vector3(0.2f, 1.3f, -0.1f));
    EXPECT_EQ(small.transform()->localPosition, platform::Vector3(-0.2f, 0.1f, 0.0f));

    body->transform()->SetLocalEulerAngles({0.0f, 0.0f, 40.0f});
    Frame();
    float upright = flame.transform()->eulerAngles().z;
    // Maps the upper half of the circle to negative angles, so a reading of 357.5 becomes -2.5 and
    // fits a tolerance around zero.
    upright = upright > 180.0f ? upright - 360.0f : upright;
    EXPECT_NEAR(upright, 0.0f, 5.0f);  // about 2.5 degrees off at 40
}

TEST_F(FireSmokeTest, AFlameUnderAFarTurnedParentKeepsItsSize) {
    for (const float turn : {40.0f, 150.0f, -170.0f}) {
        SCOPED_TRACE(turn);
        platform::GameObject* body = scene->CreateGameObject("Body");
        fire& flame = MakeFlame(HazardSceneParts::BodyFireTemplate(), *body, {});
        body->transform()->SetLocalEulerAngles({0.0f, 0.0f, turn});
        Frame();
        Frame();
        const platform::Quaternion local = flame.transform()->localRotation;
        // The dot product of a quaternion with itself is its squared length, which must stay 1: a
        // rotation that is not of unit length can stretch what it turns.
        EXPECT_NEAR(platform::Quaternion::Dot(local, local), 1.0f, 1e-4f);
        // Drawn at its own scale, whatever the parent's turn.
        const platform::Vector3 scale = flame.transform()->localScale;
        // The length of a transformed unit axis is the scale it is drawn at, whichever way it
        // points, so the turn itself cannot disturb the comparison.
        EXPECT_NEAR(flame.transform()->TransformVector({1.0f, 0.0f, 0.0f}).Magnitude(), scale.x, 1e-3f);
        EXPECT_NEAR(flame.transform()->TransformVector({0.0f, 1.0f, 0.0f}).Magnitude(), scale.y, 1e-3f);
        platform::Object::DestroyImmediate(body);
    }
}

TEST_F(FireSmokeTest, EveryOtherBurntRopePieceLeavesSmoke) {
    struct Case {
        int rank;
        bool smokes;
    };
    // The odd ranks 25 and 23 leave one smoke, the even ranks 24 and 22 none.
    for (const Case c : {Case{25, true}, Case{24, false}, Case{23, true}, Case{22, false}}) {
        SCOPED_TRACE(c.rank);
        platform::GameObject* piece = scene->CreateGameObject("RopePiece");
        piece->AddComponent<RopePieceController>()->rank = c.rank;
        fire& flame = MakeFlame(HazardSceneParts::RopeFireTemplate(), *piece, {});
        flame.evDestroy2();
        EXPECT_TRUE(flame.gameObject()->IsDestroyPending());
        const std::vector<swirlySmoke*> smokes = SmokesUnder(*piece);
        // A wrong count ends the test here, because the checks below index into the vector.
        ASSERT_EQ(smokes.size(), c.smokes ? 1u : 0u);
        if (c.smokes) {
            EXPECT_FLOAT_EQ(smokes[0]->spread, 0.5f);
            EXPECT_FLOAT_EQ(smokes[0]->riseSpeed, 0.4f);
            EXPECT_FLOAT_EQ(smokes[0]->GetComponent<platform::LineRenderer>()->startWidth, 0.1f);
            EXPECT_FLOAT_EQ(smokes[0]->GetComponent<platform::LineRenderer>()->endWidth, 0.0f);
            EXPECT_FLOAT_EQ(smokes[0]->transform()->position().z, 2.0f);
        }
    }
}

TEST_F(FireSmokeTest, TheFlameOnTheBodyLetsItFallFreeAndLeavesTwoSmokes) {
    RacoonAnim& character = MakeCharacter();
    platform::GameObject& body = RootOf(character);
    fire& flame = MakeFlame(HazardSceneParts::BodyFireTemplate(), body, {});
    Frame();
    // Copied after the frame in which the flame shifts itself and before it ends, since the two
    // smokes are expected 0.05 to either side of its final spot.
    const platform::Vector3 at = flame.transform()->position();
    flame.evDestroy();
    EXPECT_FALSE(JointEnabled(character));
    const std::vector<swirlySmoke*> smokes = SmokesUnder(body);
    ASSERT_EQ(smokes.size(), 2u);
    EXPECT_NEAR(smokes[0]->transform()->position().x, at.x + 0.05f, 1e-4f);
    EXPECT_NEAR(smokes[1]->transform()->position().x, at.x - 0.05f, 1e-4f);
    EXPECT_FLOAT_EQ(smokes[0]->spread, 0.2f);
    EXPECT_FLOAT_EQ(smokes[1]->spread, 0.5f);
    EXPECT_FLOAT_EQ(smokes[1]->riseSpeed, 0.4f);
}

TEST_F(FireSmokeTest, TheBodyFlamesAnimationEndsTheFlameByItself) {
    platform::GameObject* body = scene->CreateGameObject("Body");
    // Without gravity the body does not start falling when the flame's end switches its joint off.
    body->AddComponent<platform::Rigidbody2D>()->SetGravityScale(0.0f);
    body->AddComponent<platform::DistanceJoint2D>();
    fire& flame = MakeFlame(HazardSceneParts::BodyFireTemplate(), *body, {});
    // The flame is destroyed during the run, so the test asks this handle, which then reads false,
    // and leaves the plain reference alone.
    const platform::Ref<fire> ref = &flame;
    RunSeconds(3.0f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(body->GetComponent<platform::DistanceJoint2D>()->enabled());
    EXPECT_EQ(SmokesUnder(*body).size(), 2u);
}

}  // namespace
