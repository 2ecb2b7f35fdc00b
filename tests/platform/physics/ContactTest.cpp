/*
 * Steps a 2D physics world and checks which contact hooks fire, in what order, and what the touch
 * queries answer in between. Probes on the test objects append the hooks they hear to a log owned
 * by each test. Contacts are found while stepping and the events go out in a later dispatch, but
 * disabling, deactivating or destroying an object can end a pair outside a step. A default ball
 * has radius 0.5 and the grounds have their top at y = 0, so a ball at rest reads y = 0.5. One
 * step is 0.02 seconds, which fixes how far a body falls in a given step count.
 */
#include <algorithm>
#include <cmath>

#include <functional>

#include "PhysicsTestSupport.hpp"

namespace platform {
namespace {

using ContactTest = PhysicsTest;

TEST_F(ContactTest, EnterAndExitReachBothSidesAfterTheStepWithPointAndRelativeVelocity) {
    ContactLog log;
    Wall("ground", {0.0f, -0.5f}, {10.0f, 1.0f})->gameObject()->AddComponent<ContactProbe>(log);
    Rigidbody2D* ball = Ball("ball", {0.0f, 1.0f});
    ball->gameObject()->AddComponent<ContactProbe>(log);

    // Simulation and dispatch are called separately here so the log can be checked between them.
    // Falling 0.5 m takes about 0.32 s, or 16 steps; the cap of 100 ends the loop if no contact is
    // ever reported.
    for (int i = 0; i < 100 && log.empty(); ++i) {
        world_->FixedStep(*scene_, kStep);
        EXPECT_TRUE(log.empty()) << "nothing is sent inside the step";
        world_->DispatchContacts(*scene_);
    }
    // Exactly one entry per side: a repeated enter, or one reaching only the ball, would change
    // the size.
    ASSERT_EQ(log.size(), 2u);
    const ContactEntry* ballSide = Find(log, "enter", "ball");
    const ContactEntry* groundSide = Find(log, "enter", "ground");
    ASSERT_NE(ballSide, nullptr);
    ASSERT_NE(groundSide, nullptr);
    EXPECT_EQ(ballSide->other, "ground");
    EXPECT_EQ(groundSide->other, "ball");

    // The other's velocity minus the receiver's, as it was when they met: the ball fell 0.5 m.
    const float impact = std::sqrt(2.0f * 9.81f * 0.5f);
    // sqrt(9.81) is about 3.13 m/s. The sign is positive for the ball because the ground's 0 minus
    // the ball's -3.13 gives +3.13. The 5 percent margin covers speed that grows in steps of 0.196
    // m/s.
    EXPECT_NEAR(ballSide->relativeVelocity.y, impact, 0.05f * impact);
    EXPECT_NEAR(groundSide->relativeVelocity.y, -ballSide->relativeVelocity.y, 1e-5f);
    EXPECT_NEAR(ballSide->relativeVelocity.x, 0.0f, 1e-5f);
    // By the time the hooks run the ball has already been stopped, so the relative velocity must
    // be stored before the contact is solved. Reading the bodies during dispatch would give nearly
    // zero.
    EXPECT_LT(std::fabs(ball->velocity().y), 0.5f);  // the landing itself took the speed away

    // Asserted first because indexing an empty contact list would be undefined behaviour rather
    // than a failed test.
    ASSERT_FALSE(ballSide->contacts.empty());
    EXPECT_NEAR(ballSide->contacts[0].point.x, 0.0f, 0.05f);
    EXPECT_NEAR(ballSide->contacts[0].point.y, 0.0f, 0.1f);
    EXPECT_NEAR(ballSide->contacts[0].normal.y, 1.0f, 1e-4f);  // from the ground toward the ball
    ASSERT_FALSE(groundSide->contacts.empty());
    EXPECT_NEAR(groundSide->contacts[0].normal.y, -1.0f, 1e-4f);

    log.clear();
    // At 8 m/s the ball rises about 0.46 m in three steps, enough to part the pair without time to
    // fall back and enter again.
    ball->SetVelocity({0.0f, 8.0f});
    Step(3);
    EXPECT_EQ(CountOf(log, "exit", "ball"), 1);
    EXPECT_EQ(CountOf(log, "exit", "ground"), 1);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ContactTest, TheBodysObjectHearsItsChildCollidersContacts) {
    ContactLog log;
    Wall("ground", {0.0f, -0.5f}, {10.0f, 1.0f});
    GameObject* root = Make("root", {0.0f, 1.0f});
    root->AddComponent<Rigidbody2D>();
    root->AddComponent<ContactProbe>(log);
    GameObject* foot = Make("foot", {0.0f, 0.0f}, root->transform());
    // The circle's lowest point is now 0.25 + 0.25 = 0.5 below the root, which is where the
    // resting height checked at the end comes from.
    foot->transform()->localPosition = Vector3(0.0f, -0.25f, 0.0f);
    auto* shape = foot->AddComponent<CircleCollider2D>();
    shape->SetRadius(0.25f);
    foot->AddComponent<ContactProbe>(log);
    // The foot has no body of its own, so its collider belongs to the root's body. That link is
    // what lets the root hear contacts of a shape it does not hold.
    EXPECT_EQ(shape->attachedRigidbody(), root->GetComponent<Rigidbody2D>());

    Step(60);
    // The object holding the body and the object holding the collider are each told once. Sending
    // to only one of them, or twice to either, fails here.
    EXPECT_EQ(CountOf(log, "enter", "root"), 1);
    EXPECT_EQ(CountOf(log, "enter", "foot"), 1);
    // The child collider rests on the ground, so the root settles 0.5 above it.
    EXPECT_NEAR(PositionOf(root->transform()).y, 0.5f, 0.02f);
}

TEST_F(ContactTest, TriggersReportEnterAndExitToBothSidesWithoutPushing) {
    ContactLog log;
    // The area covers y from -0.5 to 0.5. With its radius of 0.25 the ball overlaps it from about
    // y = 0.75 down to y = -0.75.
    BoxCollider2D* area = Wall("area", {0.0f, 0.0f}, {4.0f, 1.0f});
    area->SetIsTrigger(true);
    area->gameObject()->AddComponent<ContactProbe>(log);
    Rigidbody2D* ball = Ball("ball", {0.0f, 2.0f}, 0.25f);
    ball->gameObject()->AddComponent<ContactProbe>(log);

    Step(100);  // falls through the area
    EXPECT_LT(ball->position().y, -3.0f);
    // One enter and one exit for each of two sides. Both enters must come first, so an exit
    // between them would fail the next two checks.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].hook, "trigger enter");
    EXPECT_EQ(log[1].hook, "trigger enter");
    EXPECT_EQ(Find(log, "trigger enter", "area")->other, "ball");
    EXPECT_EQ(Find(log, "trigger enter", "ball")->other, "area");
    EXPECT_EQ(CountOf(log, "trigger exit", "area"), 1);
    EXPECT_EQ(CountOf(log, "trigger exit", "ball"), 1);
}

TEST_F(ContactTest, AKinematicBodyMovedByItsTransformCarriesItsTrigger) {
    ContactLog log;
    GameObject* mover = Make("mover", {0.0f, 0.0f});
    // A kinematic body ignores gravity and contact forces, so the mover is only where its
    // transform puts it.
    mover->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    mover->AddComponent<ContactProbe>(log);
    GameObject* sensor = Make("sensor", {0.0f, 0.0f}, mover->transform());
    auto* trigger = sensor->AddComponent<CircleCollider2D>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(0.5f);

    Rigidbody2D* sleeper = Ball("sleeper", {5.0f, 0.0f}, 0.25f);
    // Without gravity the sleeper stays at y = 0, so a touch can only come from the mover reaching
    // it.
    sleeper->SetGravityScale(0.0f);
    BoxCollider2D* post = Wall("post", {-5.0f, 0.0f}, {0.5f, 0.5f});  // static: Box2D alone would miss it
    Step();
    // Put to sleep after the first step, so the coming contact has to be found although the body
    // it reaches is not awake.
    sleeper->Sleep();

    mover->transform()->SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    Step();
    // Only the mover's transform was set; the child trigger's bounds have to follow the parent to
    // x = 5.
    EXPECT_NEAR(trigger->bounds().center().x, 5.0f, 1e-4f);
    EXPECT_TRUE(trigger->IsTouching(sleeper->GetComponent<Collider2D>()));
    EXPECT_EQ(CountOf(log, "trigger enter", "mover"), 1);
    EXPECT_EQ(Find(log, "trigger enter", "mover")->other, "sleeper");

    // One jump of 10 m ends one pair and starts another in the same step. The last log entry names
    // the post, so the sleeper's exit does not come after the post's enter.
    mover->transform()->SetPosition(Vector3(-5.0f, 0.0f, 0.0f));
    Step();
    EXPECT_FALSE(trigger->IsTouching(sleeper->GetComponent<Collider2D>()));
    EXPECT_TRUE(trigger->IsTouching(post));
    EXPECT_EQ(CountOf(log, "trigger exit", "mover"), 1);
    EXPECT_EQ(CountOf(log, "trigger enter", "mover"), 2);
    EXPECT_EQ(log.back().other, "post");
}

// A collider without a body skips its sync while its transform chain is untouched; each way code can move
// it must still bring it onto a sleeping body and away again, with both events.
TEST_F(ContactTest, AColliderWithoutABodyMovedByCodeStillEntersAndExits) {
    // Each case has one change that brings the gate onto the sleeper and one that takes it back.
    // The changes write local fields directly, so the collider has to notice them without a setter
    // being called on it.
    struct Case {
        const char* what;
        std::function<void(Transform& gate, Transform& holder)> onto;
        std::function<void(Transform& gate, Transform& holder)> away;
    };
    // The gate starts at 2.5 - 2.5 = 0 and each onto places it at x = 5: 2.5 + 2.5 by its own
    // position, 7.5 - 2.5 by the holder's, and 2.5 + 2.5 when the half turn flips its offset. The
    // last case leaves both positions untouched, so comparing positions alone would miss it.
    const Case cases[] = {
        {"own position", [](Transform& g, Transform&) { g.localPosition.x = 2.5f; },
         [](Transform& g, Transform&) { g.localPosition.x = -2.5f; }},
        {"holder position", [](Transform&, Transform& h) { h.localPosition.x = 7.5f; },
         [](Transform&, Transform& h) { h.localPosition.x = 2.5f; }},
        {"holder turned about the gate's offset",
         [](Transform&, Transform& h) { h.localRotation = Quaternion::Euler(0.0f, 0.0f, 180.0f); },
         [](Transform&, Transform& h) { h.localRotation = Quaternion::identity(); }},
    };
    for (const Case& c : cases) {
        ContactLog log;
        GameObject* holder = Make("holder", {2.5f, 0.0f});
        GameObject* gate = Make("gate", {0.0f, 0.0f}, holder->transform());
        gate->transform()->localPosition = Vector3(-2.5f, 0.0f, 0.0f);
        auto* trigger = gate->AddComponent<BoxCollider2D>();
        trigger->SetIsTrigger(true);
        trigger->SetSize({1.0f, 1.0f});
        Rigidbody2D* sleeper = Ball("sleeper", {5.0f, 0.0f}, 0.25f);
        sleeper->SetGravityScale(0.0f);
        sleeper->gameObject()->AddComponent<ContactProbe>(log);
        // These steps run with an unmoved transform chain, so the collider is already in its
        // skipping state when the case moves it.
        Step(3);
        sleeper->Sleep();
        ASSERT_TRUE(log.empty()) << c.what;

        c.onto(*gate->transform(), *holder->transform());
        Step();
        EXPECT_EQ(CountOf(log, "trigger enter", "sleeper"), 1) << c.what;
        EXPECT_TRUE(trigger->IsTouching(sleeper->GetComponent<Collider2D>())) << c.what;
        c.away(*gate->transform(), *holder->transform());
        Step();
        EXPECT_EQ(CountOf(log, "trigger exit", "sleeper"), 1) << c.what;
        EXPECT_FALSE(trigger->IsTouching(sleeper->GetComponent<Collider2D>())) << c.what;
        // The probe writes into this iteration's log, so it must be gone before the log goes out
        // of scope. Removing both objects also keeps them from touching the next case's pair at
        // the same place.
        Object::DestroyImmediate(sleeper->gameObject());
        Object::DestroyImmediate(holder);
    }
}

TEST_F(ContactTest, ADisabledColliderSendsItsExitAtOnceAndCollidesAgainWhenEnabled) {
    ContactLog log;
    BoxCollider2D* ground = Wall("ground", {0.0f, -0.5f}, {10.0f, 1.0f});
    Rigidbody2D* ball = Ball("ball", {0.0f, 0.6f});
    ball->gameObject()->AddComponent<ContactProbe>(log);
    ground->gameObject()->AddComponent<ContactProbe>(log);
    Step(30);
    ASSERT_TRUE(ground->IsTouching(ball->GetComponent<Collider2D>()));
    // The landing's enters are dropped so that the next size check counts only what disabling
    // sends.
    log.clear();

    ground->SetEnabled(false);
    ASSERT_EQ(log.size(), 1u);  // sent inside SetEnabled, to the side that stays
    EXPECT_EQ(log[0].hook, "exit");
    EXPECT_EQ(log[0].receiver, "ball");
    EXPECT_FALSE(ground->IsTouching(ball->GetComponent<Collider2D>()));
    Step(20);
    // In 20 steps a free ball drops about 0.8 m, from 0.5 to roughly -0.3.
    EXPECT_LT(ball->position().y, 0.0f);  // nothing holds it

    // The ball is lifted clear before the ground returns. Enabled around a ball already inside it,
    // the ground would push it out instead of being landed on.
    ball->transform()->SetPosition(Vector3(0.0f, 2.0f, 0.0f));
    ball->SetVelocity(Vector2::zero());
    ground->SetEnabled(true);
    log.clear();
    Step(60);
    EXPECT_EQ(CountOf(log, "enter", "ball"), 1);
    EXPECT_EQ(CountOf(log, "enter", "ground"), 1);
    EXPECT_NEAR(ball->position().y, 0.5f, 0.02f);
}

TEST_F(ContactTest, AGrowingTriggerKeepsItsContactsAndReachesNewOnes) {
    ContactLog log;
    GameObject* bubble = Make("bubble", {0.0f, 0.0f});
    auto* trigger = bubble->AddComponent<CircleCollider2D>();
    // The inside ball's near edge is at 0.6 - 0.2 = 0.4, within the radius of 0.5. The later
    // ball's is at 1.35 - 0.2 = 1.15, out of reach.
    trigger->SetRadius(0.5f);
    trigger->SetIsTrigger(true);
    bubble->AddComponent<ContactProbe>(log);
    Rigidbody2D* inside = Ball("inside", {0.6f, 0.0f}, 0.2f);
    Rigidbody2D* later = Ball("later", {-1.35f, 0.0f}, 0.2f);  // only the grown circle reaches it
    for (Rigidbody2D* body : {inside, later}) {
        body->SetGravityScale(0.0f);
    }
    Step();
    ASSERT_EQ(CountOf(log, "trigger enter", "bubble"), 1);

    trigger->SetRadius(0.85f);                                    // in place: no exit, no second enter
    // Radius and scale multiply: 0.85 * 1.5 = 1.275, past the 1.15 needed. The new radius alone
    // would still miss the later ball, so both changes have to take effect.
    bubble->transform()->localScale = Vector3(1.5f, 1.5f, 1.0f);  // and the scale grows it further
    Step();
    EXPECT_EQ(CountOf(log, "trigger exit", "bubble"), 0);
    EXPECT_EQ(CountOf(log, "trigger enter", "bubble"), 2);
    EXPECT_EQ(log.back().other, "later");
    // Resizing must not leave the old shape beside the new one, which could keep contacts alive
    // after a shrink.
    EXPECT_EQ(trigger->shapeCount(), 1);
    EXPECT_NEAR(trigger->bounds().width, 2.0f * 0.85f * 1.5f, 1e-3f);

    // The scale still applies, so the radius becomes 0.15. That is short of both balls, and the
    // exit count goes from 0 to 2.
    trigger->SetRadius(0.1f);
    Step();
    EXPECT_EQ(CountOf(log, "trigger exit", "bubble"), 2);
}

TEST_F(ContactTest, TheLayerMatrixBlocksCollisionsAndALayerChangeTakesEffect) {
    // Set as (8, 9) and read as (9, 8), since the pair has no order. Blocking it leaves 8 against
    // 8 alone.
    world_->IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(world_->GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(world_->GetIgnoreLayerCollision(8, 8));
    EXPECT_EQ(world_->GetLayerCollisionMask(8) & (1 << 9), 0);
    // Layers run from 0 to 31, one bit each in a mask, so 32 is the first index out of range.
    EXPECT_THROW(world_->IgnoreLayerCollision(8, 32), std::logic_error);

    BoxCollider2D* ground = Wall("ground", {0.0f, -0.5f}, {10.0f, 1.0f});
    ground->gameObject()->SetLayer(9);
    Rigidbody2D* ghost = Ball("ghost", {-2.0f, 1.0f});
    ghost->gameObject()->SetLayer(8);
    Rigidbody2D* rock = Ball("rock", {2.0f, 1.0f});
    ContactLog log;
    rock->gameObject()->AddComponent<ContactProbe>(log);

    Step(60);
    EXPECT_LT(ghost->position().y, -1.0f);         // fell through
    EXPECT_NEAR(rock->position().y, 0.5f, 0.02f);  // rests on the ground
    ASSERT_EQ(CountOf(log, "enter", "rock"), 1);

    // The rock is already resting when its layer changes. The existing contact has to be dropped
    // with an exit; filtering only new pairs would leave it standing there.
    rock->gameObject()->SetLayer(8);
    Step(30);
    EXPECT_LT(rock->position().y, 0.0f);
    EXPECT_EQ(CountOf(log, "exit", "rock"), 1);

    world_->IgnoreLayerCollision(8, 9, false);  // and back: the ghost lands on the next ground it meets
    Rigidbody2D* late = Ball("late", {0.0f, 2.0f});
    late->gameObject()->SetLayer(8);
    Step(60);
    EXPECT_NEAR(late->position().y, 0.5f, 0.02f);
}

TEST_F(ContactTest, IsTouchingFollowsTheContactAndIsTouchingLayersItsLayer) {
    BoxCollider2D* ground = Wall("ground", {0.0f, -0.5f}, {10.0f, 1.0f});
    ground->gameObject()->SetLayer(4);
    Rigidbody2D* ball = Ball("ball", {0.0f, 0.6f});
    auto* shape = ball->GetComponent<Collider2D>();
    Rigidbody2D* far = Ball("far", {30.0f, 5.0f});
    EXPECT_FALSE(shape->IsTouching(ground));
    // The gap of 0.1 m closes in about 7 steps, so ten leave only a small margin if the start
    // height is changed.
    Step(10);
    EXPECT_TRUE(shape->IsTouching(ground));
    EXPECT_TRUE(ground->IsTouching(shape));
    EXPECT_FALSE(far->GetComponent<Collider2D>()->IsTouching(ground));
    // The argument is a mask of layer bits tested against the other collider's layer, here 4, and
    // not a layer index.
    EXPECT_TRUE(shape->IsTouchingLayers(1 << 4));
    EXPECT_FALSE(shape->IsTouchingLayers(1 << 5));
    ball->SetVelocity({0.0f, 10.0f});
    Step(5);
    EXPECT_FALSE(shape->IsTouching(ground));
}

TEST_F(ContactTest, AnObjectDeactivatedByTheOtherSidesHookHearsNothing) {
    ContactLog log;
    BoxCollider2D* ground = Wall("ground", {0.0f, -0.5f}, {10.0f, 1.0f});
    Rigidbody2D* ball = Ball("ball", {0.0f, 1.0f});
    auto* groundProbe = ground->gameObject()->AddComponent<ContactProbe>(log);
    auto* ballProbe = ball->gameObject()->AddComponent<ContactProbe>(log);
    // Whichever side hears the enter first switches the other off.
    groundProbe->onEnter = [ball](ContactProbe&) { ball->gameObject()->SetActive(false); };
    // The pair's order of delivery is not fixed by the test, so both sides get a hook and the
    // outcome is read from the log.
    ballProbe->onEnter = [ground](ContactProbe&) { ground->gameObject()->SetActive(false); };
    Step(60);
    ASSERT_EQ(log.size(), 2u);
    // The side that heard the enter also gets the exit, which keeps its enters and exits in
    // balance. The silenced side hears neither.
    const std::string heard = log[0].receiver;
    const std::string silenced = heard == "ball" ? "ground" : "ball";
    EXPECT_EQ(log[0].hook, "enter");
    EXPECT_EQ(log[1].hook, "exit");  // right after the enter, to the side that stays
    EXPECT_EQ(log[1].receiver, heard);
    EXPECT_EQ(CountOf(log, "enter", silenced), 0);
}

TEST_F(ContactTest, AnEnterStillWaitingWhenItsColliderIsRemovedIsDroppedWithItsExit) {
    ContactLog log;
    Wall("ground", {0.0f, -0.5f}, {10.0f, 1.0f})->gameObject()->AddComponent<ContactProbe>(log);
    Rigidbody2D* left = Ball("left", {-2.0f, 1.0f});
    Rigidbody2D* right = Ball("right", {2.0f, 1.0f});  // both land in the same step
    auto* leftProbe = left->gameObject()->AddComponent<ContactProbe>(log);
    auto* rightProbe = right->gameObject()->AddComponent<ContactProbe>(log);
    // The first ball to be told disables the other's collider while that pair's enter is still
    // queued.
    leftProbe->onEnter = [right](ContactProbe&) { right->GetComponent<Collider2D>()->SetEnabled(false); };
    rightProbe->onEnter = [left](ContactProbe&) { left->GetComponent<Collider2D>()->SetEnabled(false); };
    Step(60);
    // Which ball comes first is taken from the log, so the checks hold for either order.
    const bool leftFirst = CountOf(log, "enter", "left") == 1;
    const std::string first = leftFirst ? "left" : "right";
    const std::string second = leftFirst ? "right" : "left";
    EXPECT_EQ(CountOf(log, "enter", first), 1);
    EXPECT_EQ(CountOf(log, "enter", "ground"), 1);
    // Here the ground gets no exit for the second ball, unlike a side that has already heard an
    // enter: an exit without an enter would unbalance anything counting visitors.
    EXPECT_EQ(Find(log, "enter", "ground")->other, first);
    // The second pair parted before anyone heard of it: nothing at all about it.
    for (const ContactEntry& entry : log) {
        EXPECT_NE(entry.receiver, second);
        EXPECT_NE(entry.other, second);
    }
}

class DestroyOnEnter : public ContactTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DestroyOnEnter, DestroyingTheObjectInsideItsOwnEnterIsSafe) {
    const bool immediate = GetParam();
    ContactLog log;
    Wall("ground", {0.0f, -0.5f}, {10.0f, 1.0f})->gameObject()->AddComponent<ContactProbe>(log);
    Rigidbody2D* ball = Ball("ball", {0.0f, 1.0f});
    auto* probe = ball->gameObject()->AddComponent<ContactProbe>(log);
    // Destruction is the last thing either branch does, because self belongs to the object being
    // destroyed and must not be touched afterwards.
    probe->onEnter = [immediate](ContactProbe& self) {
        if (immediate) {
            Object::DestroyImmediate(self.gameObject());
        } else {
            Object::Destroy(self.gameObject());
        }
    };
    // A second ball lands at the same step, so other events follow in the same dispatch.
    Ball("twin", {3.0f, 1.0f})->gameObject()->AddComponent<ContactProbe>(log);
    // The raw ball pointer dangles once the object is destroyed. The handle turns false instead
    // and can still be asked.
    const Ref<GameObject> handle(ball->gameObject());

    Step(60);
    scene_->Tick(0.0f);  // ends a frame: deferred destruction
    EXPECT_FALSE(handle);
    EXPECT_EQ(CountOf(log, "enter", "ball"), 1);
    EXPECT_EQ(CountOf(log, "enter", "twin"), 1);
    EXPECT_EQ(CountOf(log, "exit", "ball"), 0);
    // Deferred destruction happens after the whole dispatch, so the ground has heard the enter and
    // is owed an exit. In the immediate case its enter may still be waiting and be dropped with
    // the pair, so nothing is asserted.
    if (!immediate) {
        EXPECT_EQ(CountOf(log, "exit", "ground"), 1);  // the ground heard its visitor leave
    }
    Step(5);
    EXPECT_EQ(world_->bodyCount(), 2);  // the ground's and the twin's
}

// The parameter true selects DestroyImmediate, and the generator names each run after its mode.
INSTANTIATE_TEST_SUITE_P(DeferredAndImmediate, DestroyOnEnter, ::testing::Bool(),
                         [](const auto& testInfo) { return testInfo.param ? "Immediate" : "Deferred"; });

TEST_F(ContactTest, EventsArriveInTheFrameAfterFixedUpdateAndBeforeUpdate) {
    std::vector<std::string> order;
    class Journal : public Component {
      public:
        // The journal keeps a reference, so all three hooks append to the test's own list and
        // their relative order can be read from it.
        explicit Journal(std::vector<std::string>& order) : order_(order) {}
        void FixedUpdate() override { order_.push_back("fixed"); }
        void Update() override { order_.push_back("update"); }
        void OnCollisionEnter2D(const Collision2D&) override { order_.push_back("enter"); }

      private:
        std::vector<std::string>& order_;
    };
    Wall("ground", {0.0f, -0.5f}, {10.0f, 1.0f});
    // The gap is only 0.02 m, so the landing falls within the first few of the ten frames.
    Rigidbody2D* ball = Ball("ball", {0.0f, 0.52f});
    ball->gameObject()->AddComponent<Journal>(order);
    for (int frame = 0; frame < 10; ++frame) {
        scene_->Tick(kStep);
    }
    // The assertions around this search guard the iterator arithmetic: enter - 1 and enter + 1 are
    // read only once both neighbours are known to exist.
    const auto enter = std::find(order.begin(), order.end(), "enter");
    ASSERT_NE(enter, order.end());
    ASSERT_NE(enter, order.begin());
    EXPECT_EQ(*(enter - 1), "fixed");
    ASSERT_NE(enter + 1, order.end());
    EXPECT_EQ(*(enter + 1), "update");
}

TEST_F(ContactTest, KinematicTriggerEventsFollowCreationOrderNotWhereTheCollidersLieInMemory) {
    ContactLog log;
    // It starts 20 m from the two walls, so the first step reports nothing and both enters fall in
    // the step after the jump.
    GameObject* mover = Make("mover", {20.0f, 5.0f});
    mover->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    mover->AddComponent<ContactProbe>(log);
    auto* trigger = mover->AddComponent<CircleCollider2D>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(0.5f);

    // Box2D hands a freed block to the next fixture, so "second" lands below "first" in memory.
    BoxCollider2D* spare = Wall("spare", {-20.0f, 5.0f}, {1.0f, 1.0f});
    Wall("first", {0.0f, 5.0f}, {1.0f, 1.0f});
    spare->SetEnabled(false);
    Wall("second", {0.0f, 5.0f}, {1.0f, 1.0f});
    Step();

    mover->transform()->SetPosition(Vector3(0.0f, 5.0f, 0.0f));
    Step();
    ASSERT_EQ(log.size(), 2u);
    // Both walls lie at the same place, so distance cannot decide the order. Sorting by address
    // would put "second" in front, and the order of events could then differ between runs.
    EXPECT_EQ(log[0].other, "first");
    EXPECT_EQ(log[1].other, "second");
}

}  // namespace
}  // namespace platform
