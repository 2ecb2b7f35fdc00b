/*
 * Checks the rope the character hangs from: how it is built, drawn, cut, burnt, let go and
 * replaced. Entry 0 of a rope's list is the fixed hook and entries 1 to 25 are links, each hinged
 * to the one before, so a count of 26 includes the hook. A cut at an index leaves the entries
 * before it on the character's rope and moves the rest to a new rope object under activeRopes. The
 * static RopeGen calls act on the current character's rope, which the tests reach through rope().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/climbing/RopePieceController.hpp"
#include "platform/physics/DistanceJoint2D.hpp"
#include "platform/physics/HingeJoint2D.hpp"
#include "platform/render/LineRenderer.hpp"
#include "tests/game/climbing/CharacterSceneFixture.hpp"

namespace {

using platform::Vector3;

class RopeGenTest : public CharacterSceneFixture {
  protected:
    // The checked at() throws for an index the list no longer has, which happens after a cut: with
    // 15 entries left, 14 is the last valid one.
    platform::Transform* Entry(const RopeController& r, int i) const {
        return r.RopePiecesTransforms.at(static_cast<std::size_t>(i)).Get();
    }
    // Each rope object is a child of activeRopes, so a successful cut raises this by one.
    int LiveRopes() const { return gen->activeRopes->childCount(); }
    float Rope() const { return Sound("event:/Gameplay/Deaths/Deaths").LastValue("ROPE").value_or(-1.0f); }
    // Counts by the start of the name, so a suffix added to a spawned copy does not matter.
    static int Fires(const platform::Transform& piece) {
        int fires = 0;
        for (platform::Transform* child : piece.children()) {
            fires += child->name().starts_with("RopeFire") ? 1 : 0;
        }
        return fires;
    }
    void FirstFrame() { Frame(); }
};

TEST_F(RopeGenTest, TheCharacterHangsFromAHookAndTwentyFiveLinks) {
    RopeController& r = rope();
    ASSERT_EQ(r.RopePiecesTransforms.size(), 26u);
    EXPECT_EQ(r.ropePiecesNumber, 26);
    EXPECT_EQ(r.Line->positionCount(), 26);
    EXPECT_TRUE(r.characterRope);

    platform::Transform* hook = Entry(r, 0);
    EXPECT_EQ(hook->position(), Vector3(0.0f, 5.73f, 0.0f));
    EXPECT_TRUE(hook->GetComponent<platform::Rigidbody2D>()->isKinematic());
    EXPECT_EQ(hook->parent(), r.transform());

    // Added up link by link: 25 steps of 0.29 make 7.25, which puts the last link at 5.73 - 7.25 =
    // -1.52.
    float y = 0.0f;
    for (int i = 1; i <= 25; ++i) {
        SCOPED_TRACE(i);
        y -= 0.29f;
        platform::Transform* piece = Entry(r, i);
        EXPECT_NEAR(piece->position().y, 5.73f + y, 1e-5f);
        EXPECT_EQ(piece->GetComponent<RopePieceController>()->rank, i);
        const auto* hinge = piece->GetComponent<platform::HingeJoint2D>();
        EXPECT_EQ(hinge->connectedBody(), Entry(r, i - 1)->GetComponent<platform::Rigidbody2D>());
        EXPECT_EQ(hinge->anchor(), platform::Vector2(0.0f, 0.17f));
        EXPECT_EQ(hinge->connectedAnchor(), platform::Vector2(0.0f, -0.17f));
    }
    EXPECT_NEAR(Entry(r, 25)->position().y, -1.52f, 1e-4f);

    // The character below the last link, in front of the rope.
    const Vector3 at = root().transform()->position();
    EXPECT_NEAR(at.x, 0.0f, 1e-5f);
    // 0.7 below the last link: -1.52 - 0.7 = -2.22.
    EXPECT_NEAR(at.y, -2.22f, 1e-4f);
    EXPECT_FLOAT_EQ(at.z, -2.0f);
    const auto* hinge = root().GetComponent<platform::HingeJoint2D>();
    EXPECT_EQ(hinge->connectedBody(), Entry(r, 25)->GetComponent<platform::Rigidbody2D>());
    EXPECT_EQ(hinge->connectedAnchor(), platform::Vector2(0.0f, -0.26f));
    // A second hold on the character, straight to the hook. Tests that let it fall or float must
    // switch this off as well as part the rope.
    const auto* distance = root().GetComponent<platform::DistanceJoint2D>();
    EXPECT_EQ(distance->connectedBody(), hook->GetComponent<platform::Rigidbody2D>());
    EXPECT_EQ(distance->connectedAnchor(), platform::Vector2(0.0f, 0.0f));

    // The generator keeps the animated part and the swipe input keeps the root above it, so the
    // two references are not the same object.
    EXPECT_EQ(gen->raccoonRef.Get(), root().GetComponentInChildren<RacoonAnim>());
    EXPECT_EQ(swipe->racoon.Get(), &root());
}

// From rank 20 on the limit is 180 / (rank - 19) degrees to each side, for instance 180 / 6 = 30
// at rank 25. Links up to rank 19 turn freely.
TEST_F(RopeGenTest, TheLowestLinksSwingLessAndLess) {
    const struct {
        int rank;
        float limit;
    } cases[] = {{1, 0.0f},   {19, 0.0f},  {20, 180.0f}, {21, 90.0f},
                 {22, 60.0f}, {23, 45.0f}, {24, 36.0f},  {25, 30.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        const auto* hinge = Entry(rope(), c.rank)->GetComponent<platform::HingeJoint2D>();
        EXPECT_EQ(hinge->useLimits(), c.limit > 0.0f);
        if (c.limit > 0.0f) {
            EXPECT_FLOAT_EQ(hinge->limits().min, -c.limit);
            EXPECT_FLOAT_EQ(hinge->limits().max, c.limit);
        }
    }
}

// The rope has been moving for half a second, so exact equality shows that the line was filled
// from where the links are at the end of the frame, not from an older position.
TEST_F(RopeGenTest, TheLineRunsThroughTheLinksEveryFrame) {
    RunSeconds(0.5f);
    RopeController& r = rope();
    for (int i = 0; i < 26; ++i) {
        EXPECT_EQ(r.Line->GetPosition(i), Entry(r, i)->position()) << i;
    }
}

// Turned and unevenly scaled parents would show up any point taken from local coordinates. The
// comparison has no tolerance.
TEST_F(RopeGenTest, TheLineIsExactlyTheLinksWorldPositionsUnderTurnedScaledParents) {
    RopeController& r = rope();
    platform::GameObject* outer = scene->CreateGameObject("Outer");
    outer->transform()->localPosition = {0.4f, -1.2f, 0.3f};
    outer->transform()->localRotation = platform::Quaternion::Euler(0.0f, 0.0f, 37.0f);
    outer->transform()->localScale = {1.3f, 0.7f, 1.0f};
    platform::GameObject* inner = scene->CreateGameObject("Inner", outer->transform());
    inner->transform()->localPosition = {-0.25f, 2.5f, 0.0f};
    inner->transform()->localRotation = platform::Quaternion::Euler(0.0f, 0.0f, -11.0f);
    // Passing false keeps the local values, so the whole rope is turned and stretched by its new
    // parents. The later move of link 7 passes true and leaves that link where it is in the world.
    r.transform()->SetParent(inner->transform(), false);

    // First all links under the rope object, then one of them under another parent.
    for (const bool mixed : {false, true}) {
        SCOPED_TRACE(mixed ? "one link elsewhere" : "all links under the rope");
        if (mixed) {
            Entry(r, 7)->SetParent(outer->transform(), true);
        }
        // Called directly, so no physics step moves the links between drawing and reading.
        r.Update();
        for (int i = 0; i < 26; ++i) {
            const Vector3 drawn = r.Line->GetPosition(i);
            const Vector3 world = Entry(r, i)->position();
            EXPECT_EQ(drawn.x, world.x) << i;
            EXPECT_EQ(drawn.y, world.y) << i;
            EXPECT_EQ(drawn.z, world.z) << i;
        }
    }
}

// One cut with the sizes it must leave. Where something is cut, the two counts add up to 26.
struct CutCase {
    const char* name;
    int segment;
    int upperAfter;  // entries left on the character's rope
    int lowerMoved;  // entries in the new rope object, 0 for none
};

// -1 stands for the default cut at entry 15. The hook, an index past the end and any other
// negative leave the rope whole.
TEST_F(RopeGenTest, CutsActOnlyBelowTheHookAndWithinTheRope) {
    const CutCase cases[] = {
        {"default", -1, 15, 11}, {"the last link", 25, 25, 1}, {"an explicit link", 5, 5, 21},
        {"the hook", 0, 26, 0},  {"past the end", 26, 26, 0},  {"another negative", -2, 26, 0},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a full rope, as the one before may have been cut.
        gen->SpawnRopeForCurrentCharacter();
        FirstFrame();
        RopeController& upper = rope();
        // Taken before the cut, because the link is gone from the upper list afterwards. Its index
        // equals the number of entries that stay.
        platform::Transform* cut = c.lowerMoved > 0 ? Entry(upper, c.upperAfter) : nullptr;
        const int ropesBefore = LiveRopes();

        RopeGen::BreakCharacterRope(c.segment);
        EXPECT_FLOAT_EQ(Rope(), 1.0f);  // the snap sounds whether or not anything was cut

        EXPECT_EQ(&rope(), &upper);
        EXPECT_EQ(static_cast<int>(upper.RopePiecesTransforms.size()), c.upperAfter);
        EXPECT_EQ(upper.ropePiecesNumber, c.upperAfter);
        EXPECT_EQ(upper.Line->positionCount(), c.upperAfter);
        EXPECT_EQ(LiveRopes() - ropesBefore, c.lowerMoved > 0 ? 1 : 0);
        if (c.lowerMoved > 0) {
            // The new rope object is the last child, as it was added last.
            auto* lower = gen->activeRopes->GetChild(LiveRopes() - 1)->GetComponent<RopeController>();
            EXPECT_EQ(lower->ropePiecesNumber, c.lowerMoved);
            EXPECT_TRUE(lower->characterRope);
            EXPECT_EQ(lower->RopePiecesTransforms.front().Get(), cut);
            EXPECT_EQ(cut->parent(), lower->transform());
            // With its hinge off, the first moved link no longer holds on to the upper part.
            EXPECT_FALSE(cut->GetComponent<platform::HingeJoint2D>()->isActiveAndEnabled());
        }
        RunSeconds(0.1f);
        EXPECT_FLOAT_EQ(Rope(), 0.0f);
    }
}

TEST_F(RopeGenTest, ACutCharacterFallsWithTheLowerPart) {
    FirstFrame();
    // Without this the character would stay tied to the hook whatever happens to the rope.
    root().GetComponent<platform::DistanceJoint2D>()->SetEnabled(false);
    RopeGen::BreakCharacterRope(-1);
    RunSeconds(1.0f);
    EXPECT_LT(root().transform()->position().y, -6.0f);
    // The rest still hangs from the hook.
    EXPECT_GT(Entry(rope(), 14)->position().y, 0.0f);

    // A second default cut finds nothing left at 15.
    const int ropes = LiveRopes();
    // Entries 0 to 14 are left, so index 15 is now past the end.
    RopeGen::BreakCharacterRope(-1);
    EXPECT_EQ(LiveRopes(), ropes);
    EXPECT_EQ(rope().ropePiecesNumber, 15);
}

TEST_F(RopeGenTest, ABurnFiresTheLinksFromTheBottomUpThenCuts) {
    FirstFrame();
    // The first fire is lit within the call itself, on the last link, before any frame has run.
    RopeGen::BurnCharacterRope(-1);
    EXPECT_EQ(Fires(*Entry(rope(), 25)), 1);
    EXPECT_EQ(Fires(*Entry(rope(), 24)), 0);
    // Fires come at 0, 0.15, 0.3 and 0.45 s, on links 25, 24, 23 and 22.
    RunSeconds(0.5f);  // four steps
    EXPECT_EQ(Fires(*Entry(rope(), 22)), 1);
    EXPECT_EQ(rope().ropePiecesNumber, 26);

    RunSeconds(1.6f);  // 13 steps of 0.15 s in all
    RopeController& upper = rope();
    EXPECT_EQ(upper.ropePiecesNumber, 12);
    auto* lower = gen->activeRopes->GetChild(LiveRopes() - 1)->GetComponent<RopeController>();
    // The lower part holds entries 12 to 25. Links 25 down to 13 were lit, which makes 13 fires on
    // 14 entries.
    int fires = 0;
    for (int i = 0; i < lower->ropePiecesNumber; ++i) {
        fires += Fires(*lower->RopePiecesTransforms[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(fires, 13);
    EXPECT_EQ(Fires(*lower->RopePiecesTransforms.front()), 0);  // entry 12 is where it was cut
}

// The number given is not the place of the cut, unlike in BreakCharacterRope: a burn with 20 ends
// in a cut at entry 7.
TEST_F(RopeGenTest, ABurnWithASegmentStopsOneAboveIt) {
    FirstFrame();
    RopeGen::BurnCharacterRope(20);
    RunSeconds(1.5f);
    // u = 19: fires on 25..8 would be i > 26 - 19 = 7, so the cut comes at 7 after 18 steps; not yet.
    EXPECT_EQ(rope().ropePiecesNumber, 26);
    // 18 steps of 0.15 s take 2.7 s, and 2.8 s have now passed.
    RunSeconds(1.3f);
    EXPECT_EQ(rope().ropePiecesNumber, 7);
}

// The default burn would cut at entry 12 after 1.95 s. By then only five entries are left, so it
// must end without making another rope.
TEST_F(RopeGenTest, ABurnCutShortByACutEndsWithoutCuttingAgain) {
    FirstFrame();
    RopeGen::BurnCharacterRope(-1);
    RunSeconds(0.2f);
    RopeGen::BreakCharacterRope(5);
    const int ropes = LiveRopes();
    RunSeconds(2.0f);
    EXPECT_EQ(rope().ropePiecesNumber, 5);
    EXPECT_EQ(LiveRopes(), ropes);
}

TEST_F(RopeGenTest, ALetGoRopeFloatsUpAndIsGoneTenSecondsLater) {
    FirstFrame();
    root().GetComponent<platform::DistanceJoint2D>()->SetEnabled(false);
    // Both joints go, so that the character's weight does not hold the rope down.
    root().GetComponent<platform::HingeJoint2D>()->SetEnabled(false);
    RopeGen::RemoveCharacterRopeGravity();
    RopeController& r = rope();
    for (int i = 1; i < 26; ++i) {
        EXPECT_FLOAT_EQ(Entry(r, i)->GetComponent<platform::Rigidbody2D>()->gravityScale(), -0.15f);
    }
    // The hook has to stop being kinematic too, or the rope could not rise from its place.
    EXPECT_FALSE(Entry(r, 0)->GetComponent<platform::Rigidbody2D>()->isKinematic());

    RunSeconds(2.0f);
    EXPECT_GT(Entry(r, 0)->position().y, 5.73f);
    // 10.2 s in all, just past the ten seconds.
    RunSeconds(8.2f);
    EXPECT_FALSE(gen->CurrenCharacterRope);
    const int ropes = LiveRopes();
    // With no current rope, both calls must return without making anything.
    RopeGen::BreakCharacterRope(-1);
    RopeGen::BurnCharacterRope(-1);
    EXPECT_EQ(LiveRopes(), ropes);
}

TEST_F(RopeGenTest, ARevivedCharacterGetsItsOwnRopeAndIsHandedOn) {
    FirstFrame();
    RacoonAnim* first = gen->raccoonRef.Get();
    RopeController* firstRope = &rope();
    gen->SpawnRopeForCurrentCharacter();
    EXPECT_NE(gen->raccoonRef.Get(), first);
    EXPECT_NE(&rope(), firstRope);
    // The swipe input must follow to the new root, or swipes would still go to the old character.
    EXPECT_EQ(swipe->racoon.Get(), gen->raccoonRef->transform()->parent()->gameObject());
    EXPECT_EQ(rope().ropePiecesNumber, 26);
}

}  // namespace
