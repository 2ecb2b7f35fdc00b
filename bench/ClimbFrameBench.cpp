// Frame cost of a busy climb (logic, physics and contacts; nothing is drawn headless) against a bare Box2D
// world holding a copy of the same bodies, fixtures and joints, stepped alone in the same program.
#include "bench/BusyClimb.hpp"
#include "game/core/Game.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/Screen.hpp"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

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
    for (auto _ : state) {
        climb.Frame();
    }
    state.counters["bodies"] = static_cast<double>(climb.World().GetBodyCount());
    state.counters["meters"] = Game::animPoints.GetValue();
}
BENCHMARK(BM_BusyClimbFrame)->Unit(benchmark::kMicrosecond);

// One frame's worth of fixed steps (60 fps frames over 0.02 s steps) of the same bodies, Box2D alone.
void BM_BareBox2DSameBodies(benchmark::State& state) {
    std::unique_ptr<b2World> twin = Twin(Climb().World());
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
