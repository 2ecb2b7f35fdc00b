/*
 * Checks hinge and distance joints by letting gravity, impulses or a motor act on them and
 * measuring where the bodies end up. Setters only configure a joint; the simulation's own joint is
 * made in a step, while disabling it or destroying a connected body removes it at once. The
 * component of a broken or orphaned joint lives on until the scene's tick ends the frame, which is
 * why several tests step first and tick afterwards. A joint with no connected body is pinned to
 * the world. Steps last 0.02 seconds.
 */
#include <algorithm>
#include <cmath>

#include "PhysicsTestSupport.hpp"
#include "platform/physics/DistanceJoint2D.hpp"
#include "platform/physics/HingeJoint2D.hpp"

namespace platform {
namespace {

using JointTest = PhysicsTest;

TEST_F(JointTest, AHingeWithLimitsKeepsItsAngleInsideThem) {
    struct Case {
        bool useLimits;
        float lowestExpected;  // the lowest angle the arm may reach, degrees
    };
    for (const Case c : {Case{true, -30.0f}, Case{false, -200.0f}}) {
        // A horizontal arm pinned to the world at its left end; gravity swings it down (clockwise).
        Rigidbody2D* arm = Make("arm", {1.0f, 0.0f})->AddComponent<Rigidbody2D>();
        arm->gameObject()->AddComponent<BoxCollider2D>()->SetSize({2.0f, 0.2f});
        auto* hinge = arm->gameObject()->AddComponent<HingeJoint2D>();
        // The arm is 2 long and centred at x = 1, so this anchor is its left end, at the world
        // origin.
        hinge->SetAnchor({-1.0f, 0.0f});
        hinge->SetUseLimits(c.useLimits);
        hinge->SetLimits({30.0f, -30.0f});  // either order
        // Both extremes start at 0 because the joint angle is measured from the arm's starting
        // pose.
        float lowest = 0.0f;
        float highest = 0.0f;
        for (int i = 0; i < 150; ++i) {
            Step();
            lowest = std::min(lowest, hinge->jointAngle());
            highest = std::max(highest, hinge->jointAngle());
        }
        EXPECT_TRUE(hinge->isConnected());
        EXPECT_NEAR(hinge->connectedAnchor().x, 0.0f, 1e-4f);  // the world point under the anchor
        if (c.useLimits) {
            // One degree either way allows for the solver's softness at the stop. The lower bound
            // alone would also pass for an arm that never moved, so the second check demands that
            // it reached the limit.
            EXPECT_GE(lowest, -31.0f);
            EXPECT_LE(lowest, -29.0f);  // it did swing into the limit
            EXPECT_LE(highest, 31.0f);
        } else {
            // Twice the limit's angle, to show that limits which are set but not in use do not
            // hold the arm.
            EXPECT_LT(lowest, -60.0f);
        }
        // The pinned end stays where it was.
        const Vector2 pin = arm->position() + Vector2(-std::cos(arm->rotation() * Mathf::Deg2Rad),
                                                      -std::sin(arm->rotation() * Mathf::Deg2Rad));
        // The pin is the centre minus one arm half-length along the arm. At -30 degrees the centre
        // is (0.866, -0.5) and the offset (-0.866, 0.5), which gives (0, 0).
        EXPECT_NEAR(pin.x, 0.0f, 0.02f);
        EXPECT_NEAR(pin.y, 0.0f, 0.02f);
        Object::DestroyImmediate(arm->gameObject());
    }
}

TEST_F(JointTest, ARopeLetsTheBodyComeCloserButNotFurther) {
    struct Case {
        bool maxDistanceOnly;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        Rigidbody2D* hook = Make("hook", {0.0f, 0.0f})->AddComponent<Rigidbody2D>();
        hook->SetBodyType(RigidbodyType2D::Kinematic);
        Rigidbody2D* weight = Ball("weight", {0.0f, -2.0f}, 0.1f);
        auto* rope = weight->gameObject()->AddComponent<DistanceJoint2D>();
        rope->SetConnectedBody(hook);
        rope->SetMaxDistanceOnly(c.maxDistanceOnly);
        // Read before any step, so the automatic distance has to be worked out from the placement
        // before the joint exists in the simulation.
        EXPECT_NEAR(rope->distance(), 2.0f, 1e-4f);  // taken from the placement
        Step();
        EXPECT_NEAR(rope->distance(), 2.0f, 1e-4f);

        // Thrown up toward the hook, then left to fall back under gravity.
        weight->SetVelocity({0.0f, 4.0f});
        // Starts above any distance the weight can have, so the first sample replaces it.
        float nearest = 10.0f;
        float furthest = 0.0f;
        for (int i = 0; i < 100; ++i) {
            Step();
            // The hook stays at the origin, so the length of the weight's position is its distance
            // from the hook.
            const float d = weight->position().Magnitude();
            nearest = std::min(nearest, d);
            furthest = std::max(furthest, d);
        }
        EXPECT_LT(furthest, 2.02f);
        if (c.maxDistanceOnly) {
            // Thrown at 4 m/s the weight rises 16 / 19.62, about 0.8 m, and comes within about 1.2
            // of the hook. As a rigid rod the joint cancels the throw, and the distance stays
            // within 0.02 of 2.
            EXPECT_LT(nearest, 1.5f);
        } else {
            EXPECT_GT(nearest, 1.98f);
        }
        Object::DestroyImmediate(weight->gameObject());
        Object::DestroyImmediate(hook->gameObject());
    }
}

TEST_F(JointTest, DestroyingABodyDestroysItsJointsAndTheirRefsReadNull) {
    Rigidbody2D* anchor = Ball("anchor", {0.0f, 0.0f});
    anchor->SetBodyType(RigidbodyType2D::Kinematic);
    Rigidbody2D* left = Ball("left", {-1.0f, 0.0f});
    Rigidbody2D* right = Ball("right", {1.0f, 0.0f});
    auto* leftHinge = left->gameObject()->AddComponent<HingeJoint2D>();
    leftHinge->SetConnectedBody(anchor);
    auto* rightRope = right->gameObject()->AddComponent<DistanceJoint2D>();
    rightRope->SetConnectedBody(anchor);
    // This joint connects left and right without the anchor, so it must outlive the anchor's
    // destruction: 3 joints become 1.
    auto* leftToRight = left->gameObject()->AddComponent<DistanceJoint2D>();
    leftToRight->SetConnectedBody(right);
    const Ref<HingeJoint2D> hingeRef(leftHinge);
    const Ref<DistanceJoint2D> ropeRef(rightRope);
    const Ref<DistanceJoint2D> spanRef(leftToRight);
    Step();
    // Joints are counted after a step because that is when they are made.
    ASSERT_EQ(world_->jointCount(), 3);

    Object::DestroyImmediate(anchor->gameObject());
    EXPECT_EQ(world_->jointCount(), 1);  // gone at once from the simulation
    // The raw pointer is still usable here, since the component is destroyed only at the end of
    // the frame. After the tick only the refs may be asked.
    EXPECT_FALSE(leftHinge->isConnected());
    scene_->Tick(0.0f);  // the components go at the end of the frame
    EXPECT_FALSE(hingeRef);
    EXPECT_FALSE(ropeRef);
    EXPECT_TRUE(spanRef);

    // The span sits on left's object, so it has to go because of the body at its other end, while
    // right's object itself stays.
    Object::Destroy(right);  // only the body component: its joints go with it
    scene_->Tick(0.0f);
    EXPECT_FALSE(spanRef);
    EXPECT_EQ(world_->jointCount(), 0);
    Step();  // nothing is rebuilt from a destroyed joint
    EXPECT_EQ(world_->jointCount(), 0);
}

TEST_F(JointTest, AJointCanBeDisabledEnabledAndReconnected) {
    Rigidbody2D* hookA = Make("hookA", {0.0f, 0.0f})->AddComponent<Rigidbody2D>();
    hookA->SetBodyType(RigidbodyType2D::Kinematic);
    Rigidbody2D* hookB = Make("hookB", {3.0f, 0.0f})->AddComponent<Rigidbody2D>();
    hookB->SetBodyType(RigidbodyType2D::Kinematic);
    Rigidbody2D* weight = Ball("weight", {0.0f, -1.0f}, 0.1f);
    auto* rope = weight->gameObject()->AddComponent<DistanceJoint2D>();
    rope->SetConnectedBody(hookA);
    rope->SetMaxDistanceOnly(true);
    Step(20);
    EXPECT_NEAR(weight->position().y, -1.0f, 0.02f);  // hangs

    rope->SetEnabled(false);
    EXPECT_FALSE(rope->isConnected());
    // A free fall of 20 steps covers about 0.8 m, from -1 to about -1.8.
    Step(20);
    EXPECT_LT(weight->position().y, -1.5f);  // falls free

    // The weight is put exactly one rope length below the second hook and stopped, so the rope is
    // neither stretched nor slack by more than rounding when it comes back.
    weight->transform()->SetPosition(Vector3(3.0f, -1.0f, 0.0f));
    weight->SetVelocity(Vector2::zero());
    rope->SetConnectedBody(hookB);
    rope->SetDistance(1.0f);
    rope->SetEnabled(true);
    // Without a working joint, 40 steps would drop the weight more than 3 m, so staying at -1
    // shows that the new hook holds it.
    Step(40);
    EXPECT_TRUE(rope->isConnected());
    EXPECT_NEAR(weight->position().x, 3.0f, 0.02f);
    EXPECT_NEAR(weight->position().y, -1.0f, 0.02f);
}

TEST_F(JointTest, AnAutomaticConnectedAnchorReadsWhereTheAnchorsMeetBeforeTheJointIsMade) {
    GameObject* base = Make("base", {0.0f, 0.0f});
    base->transform()->localScale = Vector3(2.0f, 2.0f, 1.0f);
    Rigidbody2D* baseBody = base->AddComponent<Rigidbody2D>();
    baseBody->SetBodyType(RigidbodyType2D::Kinematic);
    Rigidbody2D* tail = Ball("tail", {2.0f, 3.0f}, 0.1f);
    auto* hinge = tail->gameObject()->AddComponent<HingeJoint2D>();
    hinge->SetConnectedBody(baseBody);
    hinge->SetAnchor({0.0f, 0.5f});
    // The anchor's world point (2, 3.5) in the base's scaled local space.
    EXPECT_NEAR(hinge->connectedAnchor().x, 1.0f, 1e-4f);
    EXPECT_NEAR(hinge->connectedAnchor().y, 1.75f, 1e-4f);

    // Moving the connected anchor down (x kept) pulls the tail down by twice that, the base's scale.
    hinge->SetConnectedAnchor({hinge->connectedAnchor().x, 1.25f});
    EXPECT_FALSE(hinge->autoConfigureConnectedAnchor());
    // With gravity off only the joint moves the tail, so the end position measures the anchors
    // alone.
    tail->SetGravityScale(0.0f);
    Step(30);
    EXPECT_NEAR(tail->position().x, 2.0f, 0.01f);
    EXPECT_NEAR(tail->position().y, 2.0f, 0.01f);
}

TEST_F(JointTest, AHingeMotorDrivesTheJointAtItsSpeed) {
    Rigidbody2D* wheel = Ball("wheel", {0.0f, 0.0f});
    auto* axle = wheel->gameObject()->AddComponent<HingeJoint2D>();
    // The speed is in degrees per second and the second value is the largest torque, ample for so
    // light a wheel. The axle goes through the centre, so gravity adds no turning.
    axle->SetMotor({-90.0f, 1000.0f});
    axle->SetUseMotor(true);
    Step(25);
    EXPECT_NEAR(axle->jointSpeed(), -90.0f, 0.5f);
    EXPECT_NEAR(wheel->angularVelocity(), -90.0f, 0.5f);
    axle->SetUseMotor(false);
    // Drag would slow the wheel during the next 25 steps and blur the expected speed.
    wheel->SetAngularDrag(0.0f);
    wheel->AddTorque(0.5f, ForceMode2D::Impulse);  // +4 rad/s on I = 0.125: a driven axle would undo it
    Step(25);
    // 0.5 / 0.125 = 4 rad/s, about 229 degrees per second, so the wheel should turn at about +139.
    EXPECT_NEAR(wheel->angularVelocity(), -90.0f + 4.0f * Mathf::Rad2Deg, 1.0f);
}

TEST_F(JointTest, AJointWithoutABodyIsAProgrammingError) {
    // Adding the component is accepted. The error comes in the step, when the joint is to be made
    // and finds no body on its object.
    Make("loose", {0.0f, 0.0f})->AddComponent<HingeJoint2D>();
    EXPECT_THROW(Step(), std::logic_error);
}

TEST_F(JointTest, AJointBreaksAboveItsBreakForce) {
    Rigidbody2D* weight = Ball("weight", {0.0f, -1.0f}, 0.1f);
    weight->SetMass(2.0f);
    auto* hinge = weight->gameObject()->AddComponent<HingeJoint2D>();
    // The anchor is 1 above the weight, at the world origin, so the weight hangs straight down
    // without swinging and the reaction force is just its weight.
    hinge->SetAnchor({0.0f, 1.0f});
    hinge->SetBreakForce(30.0f);  // holds 2 kg (19.6 N) but not a hard yank
    const Ref<HingeJoint2D> handle(hinge);
    Step(10);
    EXPECT_TRUE(hinge->isConnected());
    EXPECT_NEAR(hinge->reactionForce().Magnitude(), 2.0f * 9.81f, 1.0f);
    // Stopping an impulse of 5 within one step of 0.02 s takes about 250 N, far over the limit of
    // 30.
    weight->AddImpulse({0.0f, -5.0f});
    Step();
    EXPECT_FALSE(hinge->isConnected());
    scene_->Tick(0.0f);
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST_F(JointTest, AHingedRopeHangsAndItsCutOffLowerPartFallsAfterBeingReparented) {
    GameObject* rope = Make("rope", {0.0f, 0.0f});
    GameObject* hook = Make("hook", {0.0f, 5.73f}, rope->transform());
    Rigidbody2D* previous = hook->AddComponent<Rigidbody2D>();
    previous->SetBodyType(RigidbodyType2D::Kinematic);
    std::vector<Rigidbody2D*> pieces;
    // Each piece hangs from the one before, the first from the hook. Pieces are placed 0.29 apart
    // while their anchors want 0.17 + 0.17 = 0.34, so the chain starts squeezed and stretches out
    // under gravity.
    for (int rank = 1; rank <= 25; ++rank) {
        GameObject* piece =
            Make("piece", {0.0f, 5.73f - 0.29f * static_cast<float>(rank)}, rope->transform());
        piece->SetLayer(9);
        Rigidbody2D* body = piece->AddComponent<Rigidbody2D>();
        body->SetMass(0.1f);
        piece->AddComponent<BoxCollider2D>()->SetSize({0.08f, 0.34f});
        auto* hinge = piece->AddComponent<HingeJoint2D>();
        hinge->SetConnectedBody(previous);
        hinge->SetAnchor({0.0f, 0.17f});
        hinge->SetConnectedAnchor({0.0f, -0.17f});
        pieces.push_back(body);
        previous = body;
    }
    // The boxes are 0.34 tall and placed 0.29 apart, so neighbours overlap. Without this they
    // would push each other away and fight the hinges.
    world_->IgnoreLayerCollision(9, 9);
    Rigidbody2D* weight = Ball("weight", {0.0f, -2.22f}, 0.3f);
    weight->SetMass(0.1f);
    auto* hinge = weight->gameObject()->AddComponent<HingeJoint2D>();
    hinge->SetConnectedBody(previous);
    hinge->SetConnectedAnchor({0.0f, -0.26f});
    Step(150);
    // 25 links of 0.34 below the hook and the weight 0.26 under the last (a long chain sags a little).
    EXPECT_NEAR(weight->position().y, 5.73f - 25 * 0.34f - 0.26f, 0.15f);
    EXPECT_NEAR(weight->position().x, 0.0f, 0.01f);

    // Cut under piece 14 and hang the lower part from a new object, as the rope system does.
    Object::DestroyImmediate(pieces[14]->GetComponent<HingeJoint2D>());
    GameObject* lower = Make("lower rope", {0.0f, 0.0f});
    for (std::size_t i = 14; i < pieces.size(); ++i) {
        // The true keeps the world position. Changing the parent must neither move the bodies nor
        // undo the hinges between them.
        pieces[i]->transform()->SetParent(lower->transform(), true);
    }
    const float upperEnd = pieces[13]->position().y;
    const float weightBefore = weight->position().y;
    Step(25);                                               // half a second
    EXPECT_GT(pieces[13]->position().y, upperEnd - 0.05f);  // still held by the hook
    // Half a second of free fall is about 1.2 m, so 0.9 leaves room for the chain's recoil.
    EXPECT_LT(weight->position().y, weightBefore - 0.9f);   // falls free
    // The two pieces were 0.34 apart before the cut; the gap has to grow by at least another 0.5.
    EXPECT_GT(pieces[13]->position().y - pieces[14]->position().y, 0.34f + 0.5f);
    EXPECT_NEAR(pieces[24]->position().y - weight->position().y, 0.26f, 0.05f);  // and holds together
}

}  // namespace
}  // namespace platform
