#include <gtest/gtest.h>

#include "game/climbing/RopeController.hpp"
#include "game/climbing/RopeGen.hpp"
#include "game/scenes/CharacterSceneParts.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/render/LineRenderer.hpp"
#include "tests/game/climbing/GearFieldScene.hpp"

namespace {

using platform::Vector3;

// Gear ropes between gears of the real field: linked by taps, scrolled by the climb, sent back to the
// pools by the field's own exits.
class GearRopeFieldTest : public GearFieldScene {
  protected:
    void SetUp() override {
        GearFieldScene::SetUp();
        ropes = &CharacterSceneParts::BuildRopeSystem(*scene);
        field->ropeGen = ropes;
        field->gameStarted = true;
        Frame();
    }

    RopeController* Link(CogController& from, CogController& to) {
        Tap(from);
        Tap(to);
        return from.rope.Get();
    }

    static Vector3 End(const RopeController& r, int i) {
        return r.RopePiecesTransforms.at(static_cast<std::size_t>(i))->position();
    }

    // The climb moves on by a meter: every gear on the walls sinks.
    void Climb() {
        Game::animPoints = SafeFloat(Game::animPoints.GetValue() + 1.0f);
        Frame();
    }

    int LiveGearRopes() const {
        int live = 0;
        for (platform::Transform* child : ropes->activeRopes->children()) {
            const auto* r = child->GetComponent<RopeController>();
            live += r != nullptr && !r->characterRope && child->gameObject()->activeSelf() ? 1 : 0;
        }
        return live;
    }

    RopeGen* ropes = nullptr;
};

TEST_F(GearRopeFieldTest, AnEndWhoseGearWentBackToItsPoolMovesOnWithTheWallsNotWithThatGearsNextPlace) {
    struct Case {
        const char* name;
        bool firstLeaves;
        int end;  // the entry that hung on the leaving gear
    };
    for (const Case c : {Case{"the linked-to gear leaves first", false, 15},
                         Case{"the linked-from gear leaves first", true, 0}}) {
        SCOPED_TRACE(c.name);
        CogController& from = Place(kLeft, 0.0f, CogType::RED);
        CogController& to = Place(kRight, -1.0f, CogType::RED);
        RopeController* r = Link(from, to);
        ASSERT_NE(r, nullptr);
        Run(0.6f);

        CogController& leaving = c.firstLeaves ? from : to;
        CogController& staying = c.firstLeaves ? to : from;
        leaving.destroy();
        // Its pool slot is the first free one: the next placement takes the same gear, high on a wall.
        CogController& again = Place(kLeft, 6.0f, CogType::RED);
        ASSERT_EQ(&again, &leaving);

        const Vector3 loose = End(*r, c.end);
        const float stayingY = staying.gearInner->position().y;
        Climb();
        const float sunk = staying.gearInner->position().y - stayingY;
        ASSERT_LT(sunk, -0.1f) << "the walls did not scroll";
        EXPECT_TRUE(r->gameObject()->activeSelf()) << "one of its gears is still on the wall";
        EXPECT_NEAR(End(*r, c.end).x, loose.x, 1e-4f);
        EXPECT_NEAR(End(*r, c.end).y, loose.y + sunk, 1e-4f);

        ReturnAll();
        Frame();
        EXPECT_FALSE(r->gameObject()->activeSelf()) << "both of its gears are gone";
    }
}

TEST_F(GearRopeFieldTest, AtADeathTheRopesGoWithTheGearsThatCrawlBack) {
    CogController& from = Place(kLeft, 0.0f, CogType::RED);
    CogController& to = Place(kRight, -1.0f, CogType::RED);
    RopeController* r = Link(from, to);
    ASSERT_NE(r, nullptr);
    Run(0.6f);
    ASSERT_EQ(LiveGearRopes(), 1);

    field->StopAndRemoveGears();
    Run(1.1f);
    ASSERT_FALSE(from.isActive);
    ASSERT_FALSE(to.isActive);
    EXPECT_EQ(LiveGearRopes(), 0);
    EXPECT_EQ(r->transform()->parent(), ropes->ropesPool.Get());
    EXPECT_FALSE(r->Line->enabled());

    // At the revive the same gears come back elsewhere; no old rope comes with them.
    field->stop = false;
    Place(kLeft, 3.0f, CogType::RED);
    Place(kRight, 5.0f, CogType::RED);
    Run(0.2f);
    EXPECT_EQ(LiveGearRopes(), 0);
}

TEST_F(GearRopeFieldTest, ARopePooledAfterItsGearCameBackAndLinkedAgainLeavesTheNewRopeToThatGear) {
    CogController& from = Place(kLeft, 0.0f, CogType::RED);
    CogController& to = Place(kRight, -1.0f, CogType::RED);
    RopeController* first = Link(from, to);
    ASSERT_NE(first, nullptr);
    Run(1.0f);
    // The rope draws out over a second; the gear's exit ends in its pool half-way, and the chain's window
    // has run out by then.
    from.FastExit();
    Run(0.6f);
    ASSERT_FALSE(from.isActive);
    ASSERT_EQ(field->GetCogController(), nullptr);
    ASSERT_TRUE(first->gameObject()->activeSelf());

    CogController& again = Place(kLeft, 4.0f, CogType::RED);
    ASSERT_EQ(&again, &from);
    CogController& across = Place(kRight, 3.0f, CogType::RED);
    RopeController* second = Link(again, across);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);

    Run(0.9f);
    ASSERT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(again.rope.Get(), second);
    again.FastExit();
    EXPECT_TRUE(second->updateEndAnimation) << "the gear's exit draws its new rope out";
}

// A quick chain: the gear in progress is sent out by the chain behind it and, before its exit ends, is
// linked on, which moves it back to its half-hidden pose. Its own exit after the link must still take it
// back to the pool, and so must the gear it reached, which the leaving gear cannot make the next in
// progress; or far up the climb the pool is full of gears stranded below the screen.
TEST_F(GearRopeFieldTest, AGearLinkedOnWhileItWasLeavingStillGoesBackToItsPool) {
    CogController& a = Place(kLeft, -3.0f, CogType::RED);
    CogController& b = Place(kRight, -1.0f, CogType::RED);
    CogController& c = Place(kLeft, 1.0f, CogType::RED);
    CogController& d = Place(kRight, 3.0f, CogType::RED);
    Run(0.5f);  // in place
    ASSERT_NE(Link(a, b), nullptr);
    Run(1.0f);
    Tap(c);  // b links on within its window
    ASSERT_NE(b.rope.Get(), nullptr);
    for (int frame = 0; frame < 180 && !c.fastExiting; ++frame) {
        Frame();
    }
    ASSERT_TRUE(c.fastExiting) << "the chain behind sends the gear in progress out";
    ASSERT_TRUE(c.isActive);
    Tap(d);  // linked on before its exit ended
    ASSERT_TRUE(c.connectedCog);

    Run(5.0f);
    for (CogController* gear : {&a, &b, &c, &d}) {
        EXPECT_FALSE(gear->isActive) << "a gear at " << gear->gearBase->position().y << " never left";
    }
    EXPECT_TRUE(Placed().empty());
    EXPECT_EQ(LiveGearRopes(), 0);
}

}  // namespace
