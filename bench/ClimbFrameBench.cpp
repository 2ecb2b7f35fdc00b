// Frame cost of a busy climb (logic, physics and contacts; nothing is drawn headless) against bare physics:
// frameToBox2d divides the game's frame by the time Box2D itself spent stepping in those same frames. A
// twin world holding a copy of the same bodies, fixtures and joints, stepped alone, is measured too; it
// runs cheaper than the game's own steps, as nothing drives its gears or swings its rope.
#include "bench/BusyClimb.hpp"
#include "game/core/Game.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/Screen.hpp"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <map>
#include <memory>

namespace {

using bench::BusyClimb;

BusyClimb& Climb() {
    static BusyClimb climb;
    return climb;
}

// The same bodies, fixtures and joints in a world of their own.
std::unique_ptr<b2World> Twin(b2World& source) {
    auto twin = std::make_unique<b2World>(source.GetGravity());
    std::map<b2Body*, b2Body*> bodies;
    for (b2Body* body = source.GetBodyList(); body != nullptr; body = body->GetNext()) {
        b2BodyDef def;
        def.type = body->GetType();
        def.position = body->GetPosition();
        def.angle = body->GetAngle();
        def.linearVelocity = body->GetLinearVelocity();
        def.angularVelocity = body->GetAngularVelocity();
        def.gravityScale = body->GetGravityScale();
        def.linearDamping = body->GetLinearDamping();
        def.angularDamping = body->GetAngularDamping();
        def.fixedRotation = body->IsFixedRotation();
        def.awake = body->IsAwake();
        def.enabled = body->IsEnabled();
        b2Body* copy = twin->CreateBody(&def);
        for (b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
            b2FixtureDef fixtureDef;
            fixtureDef.shape = fixture->GetShape();
            fixtureDef.density = fixture->GetDensity();
            fixtureDef.friction = fixture->GetFriction();
            fixtureDef.restitution = fixture->GetRestitution();
            fixtureDef.isSensor = fixture->IsSensor();
            fixtureDef.filter = fixture->GetFilterData();
            copy->CreateFixture(&fixtureDef);
        }
        b2MassData mass;
        body->GetMassData(&mass);
        copy->SetMassData(&mass);
        bodies[body] = copy;
    }
    for (b2Joint* joint = source.GetJointList(); joint != nullptr; joint = joint->GetNext()) {
        b2Body* a = bodies.at(joint->GetBodyA());
        b2Body* b = bodies.at(joint->GetBodyB());
        if (joint->GetType() == e_revoluteJoint) {
            auto* hinge = static_cast<b2RevoluteJoint*>(joint);
            b2RevoluteJointDef def;
            def.Initialize(a, b, hinge->GetAnchorA());
            def.enableLimit = hinge->IsLimitEnabled();
            def.lowerAngle = hinge->GetLowerLimit();
            def.upperAngle = hinge->GetUpperLimit();
            twin->CreateJoint(&def);
        } else if (joint->GetType() == e_distanceJoint) {
            auto* rope = static_cast<b2DistanceJoint*>(joint);
            b2DistanceJointDef def;
            def.Initialize(a, b, rope->GetAnchorA(), rope->GetAnchorB());
            def.minLength = rope->GetMinLength();
            def.maxLength = rope->GetMaxLength();
            twin->CreateJoint(&def);
        }
    }
    return twin;
}

void BM_BusyClimbFrame(benchmark::State& state) {
    BusyClimb& climb = Climb();
    const platform::PhysicsWorld& physics =
        platform::PhysicsWorld::Of(platform::SceneManager::GetActiveScene());
    const double physicsBefore = physics.box2dStepMilliseconds();
    const double playerBefore = climb.playerMicroseconds();
    int outOfPlay = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        climb.Frame();
        outOfPlay += Game::inGame && platform::Time::timeScale() > 0.0f ? 0 : 1;
    }
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    if (outOfPlay > 0) {
        // A frozen game over costs next to nothing: such a figure would not be a busy frame.
        state.SkipWithError("the climb ended while it was measured");
    }
    const double frames = static_cast<double>(state.iterations());
    // The game's own frame: the demo player's looking is the bench's hands, not the game.
    const double gameUs = (elapsed.count() - (climb.playerMicroseconds() - playerBefore)) / frames;
    // Box2D's own time inside these very frames: the bare physics of the same bodies in the same motion.
    const double physicsUs = (physics.box2dStepMilliseconds() - physicsBefore) * 1000.0 / frames;
    state.counters["box2dUs"] = physicsUs;
    state.counters["gameUs"] = gameUs;
    state.counters["frameToBox2d"] = physicsUs > 0.0 ? gameUs / physicsUs : 0.0;
    state.counters["bodies"] = static_cast<double>(climb.World().GetBodyCount());
    state.counters["meters"] = Game::animPoints.GetValue();
}
// A bounded stretch of the climb: 20 s of play, short enough for the climber to stay alive in it.
BENCHMARK(BM_BusyClimbFrame)->Iterations(1200)->Unit(benchmark::kMicrosecond);

// One frame's worth of fixed steps (60 fps frames over 0.02 s steps) of the same bodies, Box2D alone, kept
// awake.
void BM_BareBox2DSameBodies(benchmark::State& state) {
    std::unique_ptr<b2World> twin = Twin(Climb().World());
    // In the game the swinging character, the rope and the moving gears keep their bodies awake; alone,
    // the twin's would fall asleep within a second and cost nothing.
    twin->SetAllowSleeping(false);
    const float step = platform::Time::fixedDeltaTime();
    const float stepsPerFrame = (1.0f / 60.0f) / step;
    float owed = 0;
    for (auto _ : state) {
        for (owed += stepsPerFrame; owed >= 1.0f; owed -= 1.0f) {
            twin->Step(step, 8, 3);
        }
    }
    state.counters["bodies"] = static_cast<double>(twin->GetBodyCount());
}
BENCHMARK(BM_BareBox2DSameBodies)->Unit(benchmark::kMicrosecond);

}  // namespace
