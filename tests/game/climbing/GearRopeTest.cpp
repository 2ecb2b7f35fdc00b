/*
 * Checks the life of a rope strung between two gears: where its ends attach, how its material and
 * smoke puff are set up, how it follows the wheels, and how it returns to its pool. Tests call
 * SpawnRopeBetweenPoints directly on bare gears, then tick the scene and read link positions,
 * shader parameters and pool parents. The argument order matters: the gear the rope starts from is
 * passed second, and link 0 hangs on it while link 15 hangs on the other. Ropes and puffs move
 * between an active parent and a pool parent, so a transform's parent tells which state it is in.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/climbing/CogController.hpp"
#include "game/climbing/ropeSmoke.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/Material.hpp"
#include "tests/game/climbing/CharacterSceneFixture.hpp"

namespace {

using platform::Color;
using platform::Vector2;
using platform::Vector3;

class GearRopeTest : public CharacterSceneFixture {
  protected:
    void SetUp() override {
        CharacterSceneFixture::SetUp();
        Frame();
    }

    // A gear whose inner wheel (its only child) stands at a point.
    CogController* Gear(Vector2 wheel) {
        // The base stays where it was created and only the wheel is moved, so a test that shifts a
        // gear must move gearInner.
        platform::GameObject* base = scene->CreateGameObject("Gear");
        platform::GameObject* inner = scene->CreateGameObject("Inner", base->transform());
        inner->transform()->SetPosition({wheel.x, wheel.y, -2.0f});
        auto* cog = base->AddComponent<CogController>();
        cog->gearInner = inner->transform();
        return cog;
    }

    static Vector3 At(const RopeController& r, int i) {
        return r.RopePiecesTransforms.at(static_cast<std::size_t>(i))->position();
    }
    static float Param(const RopeController& r, const char* name) { return r.ropeMaterial->GetFloat(name); }
    // Relies on the newest puff being the last child of activeSmoke, and needs at least one active
    // puff, since an empty parent would give index -1.
    ropeSmoke& LastPuff() const {
        return *gen->activeSmoke->GetChild(gen->activeSmoke->childCount() - 1)->GetComponent<ropeSmoke>();
    }

    const Color red{1.0f, 0.2f, 0.1f, 1.0f};
};

TEST_F(GearRopeTest, FreshGearsWithTheFirstHigherGetARopeFromAboveItToBelowTheOther) {
    CogController* first = Gear({-3.0f, 1.0f});
    CogController* second = Gear({3.0f, 0.0f});
    RopeController* r = gen->SpawnRopeBetweenPoints(second, first, red);

    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->transform()->parent(), gen->activeRopes.Get());
    EXPECT_FALSE(r->characterRope);
    ASSERT_EQ(r->RopePiecesTransforms.size(), 16u);
    EXPECT_EQ(r->ropePiecesNumber, 16);
    EXPECT_EQ(r->Line->positionCount(), 16);
    // Before any frame runs, links 0 to 14 are bunched at the start and only link 15 is at the far
    // end. The higher wheel at y 1 gives 1 + 0.5, the lower one at 0 gives 0 - 0.5.
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(At(*r, i), Vector3(-3.0f, 1.5f, 1.0f)) << i;
    }
    EXPECT_EQ(At(*r, 15), Vector3(3.0f, -0.5f, 1.0f));
    // Both end links are kinematic because the rope places them on its gears; those between are
    // left to the physics.
    EXPECT_TRUE(r->RopePiecesTransforms[0]->GetComponent<platform::Rigidbody2D>()->isKinematic());
    EXPECT_TRUE(r->RopePiecesTransforms[15]->GetComponent<platform::Rigidbody2D>()->isKinematic());
    EXPECT_FALSE(r->RopePiecesTransforms[7]->GetComponent<platform::Rigidbody2D>()->isKinematic());
    EXPECT_TRUE(first->ropeTop);
    EXPECT_FALSE(first->ropeBottom);
    EXPECT_TRUE(second->ropeBottom);
    EXPECT_FALSE(second->ropeTop);
    EXPECT_EQ(r->ropeMaterial->GetColor("_Color"), red);
    EXPECT_FLOAT_EQ(Param(*r, "_time"), -1.0f) << "a new rope shows only once its entry draws it in";
    // The rope remembers the gear it starts from, which lets PoolRope clear that gear's link
    // later.
    EXPECT_EQ(r->currentGear.Get(), first);
    EXPECT_TRUE(r->Animator->enabled());

    // The puff at the middle of the rope, turned along it.
    ropeSmoke& puff = LastPuff();
    // Midway between the ends (-3, 1.5) and (3, -0.5), which is (0, 0.5), at the rope's own depth.
    EXPECT_EQ(puff.transform()->position(), Vector3(0.0f, 0.5f, 1.0f));
    EXPECT_NEAR(puff.transform()->eulerAngles().z, gen->ropeAngle, 1e-3f);
}

// One row of the attachment table: the sides already taken on the first wheel, the two wheel
// centres, and the expected rope ends.
struct SideCase {
    const char* name;
    bool firstHasBottom;
    bool firstHasTop;
    Vector2 p1;
    Vector2 p2;
    Vector2 start;
    Vector2 end;
};

// The free side decides the offset. If it faces the other wheel, both ends sit 0.2 from their
// centres, towards each other: with the bottom taken and wheels at y 0 and 1, the rope runs from
// 0.2 to 0.8. If it faces away, the ends sit 0.5 out on the far sides, as they do for a fresh
// wheel: with the bottom taken and wheels at 1 and 0, from 1.5 to -0.5.
TEST_F(GearRopeTest, AWheelThatHoldsARopeOnOneSideTakesTheNextOnTheOther) {
    const SideCase cases[] = {
        {"fresh, first lower", false, false, {-3.0f, 0.0f}, {3.0f, 1.0f}, {-3.0f, -0.5f}, {3.0f, 1.5f}},
        {"bottom taken, first lower", true, false, {-3.0f, 0.0f}, {3.0f, 1.0f}, {-3.0f, 0.2f}, {3.0f, 0.8f}},
        {"bottom taken, first higher",
         true,
         false,
         {-3.0f, 1.0f},
         {3.0f, 0.0f},
         {-3.0f, 1.5f},
         {3.0f, -0.5f}},
        {"top taken, first higher", false, true, {-3.0f, 1.0f}, {3.0f, 0.0f}, {-3.0f, 0.8f}, {3.0f, 0.2f}},
        {"top taken, first lower", false, true, {-3.0f, 0.0f}, {3.0f, 1.0f}, {-3.0f, -0.5f}, {3.0f, 1.5f}},
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.name);
        CogController* first = Gear(c.p1);
        CogController* second = Gear(c.p2);
        first->ropeBottom = c.firstHasBottom;
        first->ropeTop = c.firstHasTop;
        RopeController* r = gen->SpawnRopeBetweenPoints(second, first, red);
        EXPECT_NEAR(At(*r, 0).x, c.start.x, 1e-5f);
        EXPECT_NEAR(At(*r, 0).y, c.start.y, 1e-5f);
        EXPECT_NEAR(At(*r, 15).x, c.end.x, 1e-5f);
        EXPECT_NEAR(At(*r, 15).y, c.end.y, 1e-5f);
        // A wheel that already held one rope now has both sides marked. A fresh first wheel that
        // is the lower one has only its bottom marked.
        if (c.firstHasBottom || c.firstHasTop) {
            EXPECT_TRUE(first->ropeTop);
            EXPECT_TRUE(first->ropeBottom);
        } else {
            EXPECT_TRUE(first->ropeBottom);
            EXPECT_FALSE(first->ropeTop);
        }
        // Pools the rope so that no row leaves an active one behind for the next.
        r->PoolRope();
    }
}

TEST_F(GearRopeTest, TheAngleCountsCounterClockwiseFromTheRight) {
    EXPECT_FLOAT_EQ(RopeGen::AngleBetween({-3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}), 0.0f);
    // 0.5236 radians is 30 degrees, so the rise over a run of 6 is about 3.46. The same slope
    // downwards must read 330, not -30: the result stays in one positive turn.
    EXPECT_NEAR(RopeGen::AngleBetween({-3.0f, 0.0f, 0.0f}, {3.0f, 6.0f * std::tan(0.5236f), 0.0f}), 30.0f,
                1e-3f);
    EXPECT_NEAR(RopeGen::AngleBetween({-3.0f, 0.0f, 0.0f}, {3.0f, -6.0f * std::tan(0.5236f), 0.0f}), 330.0f,
                1e-3f);
    // Pointing left and down by 1 over 6 adds atan(1/6), about 9.4623 degrees, to the half turn.
    EXPECT_NEAR(RopeGen::AngleBetween({3.0f, 0.0f, 0.0f}, {-3.0f, -1.0f, 0.0f}), 180.0f + 9.4623f, 1e-3f);
}

TEST_F(GearRopeTest, TheStrandRepeatsWithTheRopesLengthAndLongRopesStretchTheirPuff) {
    // Wheels at (-a, 0.5) and (a, -0.5): the rope runs from (-a, 1) to (a, -1), 2 sqrt(a^2 + 1) long.
    const auto spawn = [&](float length) {
        // Solves the length formula for a. For length 10, a is sqrt(24), about 4.9, and the ends
        // at (-4.9, 1) and (4.9, -1) are 10 apart again.
        const float a = std::sqrt(length * length / 4.0f - 1.0f);
        return gen->SpawnRopeBetweenPoints(Gear({a, -0.5f}), Gear({-a, 0.5f}), red);
    };
    RopeController* r = spawn(6.5f);
    EXPECT_NEAR(Param(*r, "_segments"), 10.0f, 1e-4f);
    r = spawn(5.0f);
    EXPECT_NEAR(Param(*r, "_segments"), 7.3f, 1e-4f);

    spawn(10.0f);
    EXPECT_NEAR(LastPuff().transform()->localScale.x, 100.0f / 64.0f, 1e-4f);
    spawn(12.0f);
    // At length 10 the scale is 1.5625. The same ratio would give 1.875 at length 12, so the
    // expected 1.7 shows that the stretch is capped.
    EXPECT_NEAR(LastPuff().transform()->localScale.x, 1.7f, 1e-4f);
}

TEST_F(GearRopeTest, APooledRopeIsReusedWithItsLinks) {
    CogController* first = Gear({-3.0f, 1.0f});
    RopeController* r = gen->SpawnRopeBetweenPoints(Gear({3.0f, 0.0f}), first, red);
    // Set by hand so that pooling has a link to clear; a gear left holding a pooled rope would
    // later act on one that serves other gears.
    first->rope = r;
    platform::Transform* hook = r->RopePiecesTransforms[0].Get();
    r->PoolRope();
    EXPECT_FALSE(r->gameObject()->activeSelf());
    EXPECT_EQ(r->transform()->parent(), gen->ropesPool.Get());
    EXPECT_FALSE(first->rope);
    EXPECT_FALSE(r->currentGear);
    EXPECT_FLOAT_EQ(Param(*r, "_time"), -1.0f);
    EXPECT_FLOAT_EQ(Param(*r, "_inverse"), 0.0f);
    EXPECT_FALSE(r->Line->enabled());

    // An equal child count and the same first link show that reuse moves the existing links
    // instead of building a second set.
    const int children = r->transform()->childCount();
    RopeController* again = gen->SpawnRopeBetweenPoints(Gear({3.0f, -2.0f}), Gear({-3.0f, -1.0f}), red);
    EXPECT_EQ(again, r);
    EXPECT_TRUE(r->gameObject()->activeSelf());
    EXPECT_EQ(r->transform()->parent(), gen->activeRopes.Get());
    EXPECT_EQ(r->transform()->childCount(), children);
    EXPECT_EQ(r->RopePiecesTransforms[0].Get(), hook);
    EXPECT_EQ(At(*r, 0), Vector3(-3.0f, -0.5f, 1.0f));
    EXPECT_EQ(At(*r, 15), Vector3(3.0f, -2.5f, 1.0f));
}

TEST_F(GearRopeTest, TheRopeDrawsItselfInFollowsItsGearsAndDrawsOut) {
    CogController* first = Gear({-3.0f, 1.0f});
    CogController* second = Gear({3.0f, 0.0f});
    RopeController* r = gen->SpawnRopeBetweenPoints(second, first, red);
    RunSeconds(0.5f);
    EXPECT_TRUE(r->updateStartAnimation);
    // The draw-in takes _time from -1 up past 1 in about a second, so half-way it is near 0.
    EXPECT_GT(Param(*r, "_time"), -0.2f);
    EXPECT_LT(Param(*r, "_time"), 0.2f);
    RunSeconds(0.6f);
    EXPECT_FALSE(r->updateStartAnimation);
    EXPECT_GT(Param(*r, "_time"), 1.0f);
    EXPECT_TRUE(r->Line->enabled());

    // The second wheel sinks one unit: the rope's end follows it.
    const float endBefore = At(*r, 15).y;
    // Moves the wheel without its base, to show that the rope's end tracks gearInner and catches
    // up within one frame.
    second->gearInner->SetPosition(second->gearInner->position() + Vector3(0.0f, -1.0f, 0.0f));
    Frame();
    EXPECT_NEAR(At(*r, 15).y, endBefore - 1.0f, 1e-4f);

    r->EndAnimationandExit();
    EXPECT_TRUE(r->updateEndAnimation);
    EXPECT_FLOAT_EQ(Param(*r, "_inverse"), 1.0f);
    EXPECT_FLOAT_EQ(r->time, 1.0f);
    RunSeconds(0.25f);
    // Read part-way through the draw-out. A second call that started it again would put time back
    // to 1 and delay the return to the pool.
    const float drawing = r->time;
    r->EndAnimationandExit();  // a second call changes nothing
    EXPECT_FLOAT_EQ(r->time, drawing);

    RunSeconds(1.0f);
    EXPECT_FALSE(r->gameObject()->activeSelf());
    EXPECT_EQ(r->transform()->parent(), gen->ropesPool.Get());
    // If this call raised the flag, the pooled rope would carry a pending draw-out into its next
    // use.
    r->EndAnimationandExit();  // nor a call on a pooled rope
    EXPECT_FALSE(r->updateEndAnimation);
}

TEST_F(GearRopeTest, ARopeWhoseGearsBothClimbedOutIsPooled) {
    CogController* first = Gear({-3.0f, 1.0f});
    CogController* second = Gear({3.0f, 0.0f});
    RopeController* r = gen->SpawnRopeBetweenPoints(second, first, red);
    Frame();
    first->gearInner->SetPosition({-3.0f, 9.5f, -2.0f});
    second->gearInner->SetPosition({3.0f, 9.0f, -2.0f});
    // Release takes two frames: in this one the rope lets go of both wheels but stays active, and
    // in the next, with neither end held, it is pooled.
    Frame();
    EXPECT_FALSE(r->gear1Transform);
    EXPECT_FALSE(r->gear2Transform);
    EXPECT_TRUE(r->gameObject()->activeSelf());
    Frame();
    EXPECT_FALSE(r->gameObject()->activeSelf());
}

TEST_F(GearRopeTest, APuffGoesBackToItsPoolAtTheEndOfItsAnimationAndIsReused) {
    gen->SpawnRopeBetweenPoints(Gear({3.0f, 0.0f}), Gear({-3.0f, 1.0f}), red);
    ropeSmoke* puff = &LastPuff();
    Frame();
    EXPECT_EQ(puff->anim->GetCurrentAnimatorStateInfo(0).name, "underground");
    RunSeconds(1.0f);
    EXPECT_FALSE(puff->gameObject()->activeSelf());
    EXPECT_EQ(puff->transform()->parent(), gen->smokePool.Get());

    // The stage changes while the puff is in its pool, so a reused puff must pick its animation
    // anew at each spawn and not keep the one it had.
    Game::gameStage = GameStage::SPACE;
    gen->SpawnRopeBetweenPoints(Gear({3.0f, -1.0f}), Gear({-3.0f, 0.0f}), red);
    EXPECT_EQ(&LastPuff(), puff);
    Frame();
    EXPECT_EQ(puff->anim->GetCurrentAnimatorStateInfo(0).name, "space");
}

TEST_F(GearRopeTest, APuffScrollsWithTheClimb) {
    gen->SpawnRopeBetweenPoints(Gear({3.0f, 0.0f}), Gear({-3.0f, 1.0f}), red);
    ropeSmoke& puff = LastPuff();
    const float y = puff.transform()->position().y;
    // The climb is measured by animPoints. A gain of 2 must lower the puff by 2 times its own
    // parallax times the shared multiplier, in a single frame.
    Game::animPoints = SafeFloat(Game::animPoints.GetValue() + 2.0f);
    Frame();
    EXPECT_NEAR(puff.transform()->position().y, y - 2.0f * puff.parallax * Game::baseParallaxMulti, 1e-4f);
    // The score belongs to Game and not to the scene, so it is put back here.
    Game::animPoints = SafeFloat(0.0f);
}

}  // namespace
