/*
 * Tests that a collider made of several Box2D shapes reports contacts as one collider. A bar is
 * placed over both arms of a U, then over one, then clear of it, while probes on both objects
 * write to a shared log. At the first two stages the number of touching shape pairs is read
 * straight from Box2D, to prove the setup before the log is judged. The whole sequence runs once
 * for collisions and once for triggers.
 */
#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "PhysicsTestSupport.hpp"
#include "platform/physics/PolygonCollider2D.hpp"

namespace platform {
namespace {

// A U: its two arms and its base become three convex shapes of one collider.
const std::vector<Vector2> kU = {{-1.5f, 0.0f}, {1.5f, 0.0f},  {1.5f, 2.0f},  {0.5f, 2.0f},
                                 {0.5f, 1.0f},  {-0.5f, 1.0f}, {-0.5f, 2.0f}, {-1.5f, 2.0f}};

struct ShapeSetCase {
    const char* name;
    bool trigger;
};

class ShapeSetContact : public PhysicsTest, public ::testing::WithParamInterface<ShapeSetCase> {
  protected:
    // These must match the hook strings ContactProbe logs exactly, since CountOf compares them for
    // equality.
    std::string Enter() const { return GetParam().trigger ? "trigger enter" : "enter"; }
    std::string Exit() const { return GetParam().trigger ? "trigger exit" : "exit"; }

    // Shape pairs Box2D counts as touching right now.
    int TouchingShapePairs() {
        int count = 0;
        // Box2D's list also holds pairs whose bounding boxes merely overlap, so each contact is
        // asked whether it is touching.
        for (b2Contact* c = world_->box2d().GetContactList(); c != nullptr; c = c->GetNext()) {
            count += c->IsTouching() ? 1 : 0;
        }
        return count;
    }
};

TEST_P(ShapeSetContact, OneEnterWhileAnyShapeTouchesAndOneExitWhenTheLastLetsGo) {
    ContactLog log;
    GameObject* u = Make("u", {0.0f, 0.0f});
    auto* outline = u->AddComponent<PolygonCollider2D>();
    outline->SetPoints(kU);
    outline->SetIsTrigger(GetParam().trigger);
    u->AddComponent<ContactProbe>(log);
    ASSERT_EQ(outline->shapeCount(), 3);

    // A floating bar across both arm tops.
    GameObject* bar = Make("bar", {0.0f, 2.2f});
    auto* body = bar->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0.0f);
    // The bar's underside is at 2.2 - 0.25 = 1.95, just below the arm tops at 2 and well above the
    // base's top at 1, so only the arms can touch it.
    bar->AddComponent<BoxCollider2D>()->SetSize({3.0f, 0.5f});
    bar->AddComponent<ContactProbe>(log);

    Step();
    ASSERT_EQ(TouchingShapePairs(), 2) << "the bar must meet both arms for this to test anything";
    EXPECT_EQ(CountOf(log, Enter(), "u"), 1);
    EXPECT_EQ(CountOf(log, Enter(), "bar"), 1);

    // Over the right arm only: one shape pair has parted, the colliders still touch.
    body->SetVelocity(Vector2::zero());
    // The bar now covers x = 0.1 to 3.1: it is clear of the left arm, which ends at -0.5, and
    // still over the right one from 0.5 to 1.5.
    bar->transform()->SetPosition(Vector3(1.6f, 2.2f, 0.0f));
    Step();
    ASSERT_EQ(TouchingShapePairs(), 1);
    EXPECT_TRUE(outline->IsTouching(bar->GetComponent<Collider2D>()));
    EXPECT_EQ(CountOf(log, Exit(), "u"), 0);
    EXPECT_EQ(CountOf(log, Exit(), "bar"), 0);

    // Moving the transform keeps the body's velocity, so whatever the contact gave it is cleared
    // before the bar is placed again.
    body->SetVelocity(Vector2::zero());
    bar->transform()->SetPosition(Vector3(1.6f, 6.0f, 0.0f));
    Step();
    EXPECT_FALSE(outline->IsTouching(bar->GetComponent<Collider2D>()));
    EXPECT_EQ(CountOf(log, Exit(), "u"), 1);
    EXPECT_EQ(CountOf(log, Exit(), "bar"), 1);
    // One enter and one exit for each of the two probes; an additional event of any kind would
    // raise the total.
    EXPECT_EQ(log.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(CollisionsAndTriggers, ShapeSetContact,
                         ::testing::Values(ShapeSetCase{"Collision", false}, ShapeSetCase{"Trigger", true}),
                         [](const ::testing::TestParamInfo<ShapeSetCase>& param) {
                             // GoogleTest appends this to the test's name, so it must be unique
                             // and made of letters, digits or underscores.
                             return param.param.name;
                         });

}  // namespace
}  // namespace platform
