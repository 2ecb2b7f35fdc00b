// Cost of our physics layer over Box2D: the same 63 bodies (a kinematic hook, a 25-piece hinged rope with a
// hanging character, 34 loose boxes and balls, three static walls) stepped through PhysicsWorld and through a
// bare b2World. The ratio of the two times is the layer's overhead (transform sync, change checks, events).
#include <box2d/box2d.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/Engine.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/DistanceJoint2D.hpp"
#include "platform/physics/HingeJoint2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace {

using namespace platform;

// Both worlds advance by this step, 50 steps to a simulated second, so their times can be compared
// step for step.
constexpr float kStep = 0.02f;
constexpr int kPieces = 25;
constexpr int kLoose = 34;
constexpr float kHookY = 5.73f;
constexpr float kPieceSpacing = 0.29f;
constexpr int kRopeLayer = 9;
constexpr int kKickEvery = 50;

float PieceY(int rank) {
    return kHookY - kPieceSpacing * static_cast<float>(rank);
}
float CharacterY() {
    return PieceY(kPieces) - 0.7f;
}
// Even indices go left and odd ones right, and each such pair shares a slot. Slots fill four
// columns 0.8 apart, then move up a row. For example, i = 11 gives side 1 and slot 5, so column 1
// of row 1, at (2.3, -4.1).
b2Vec2 LoosePosition(int i) {
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    const int slot = i / 2;
    return {side * (1.5f + 0.8f * static_cast<float>(slot % 4)), -5.0f + 0.9f * static_cast<float>(slot / 4)};
}
// Limit in degrees to either side, tightening towards the character: rank 20 gives 180, rank 21
// gives 90 and rank 25 gives 30. The 0 for lower ranks does not mean a locked hinge: both worlds
// test the rank themselves and leave those hinges without a limit.
float HingeLimit(int rank) {
    return rank >= 20 ? 180.0f / static_cast<float>(rank - 19) : 0.0f;
}

// The rope and pile through our components, as the game builds them.
class LayeredWorld {
  public:
    // Sizes, anchors and limits are written out again in BareWorld, so a change here has to be
    // made there too, or the ratio compares two different loads.
    LayeredWorld() {
        SceneManager::Reset();
        Time::Reset();
        scene_ = std::make_unique<Scene>("bench");
        world_ = &PhysicsWorld::Of(*scene_);
        world_->box2d().SetAllowSleeping(false);  // a steady load: nothing drops out of the step
        // The character is on this layer as well, so it passes through the rope just as the pieces
        // pass through each other. The hook and the loose bodies stay off it.
        world_->IgnoreLayerCollision(kRopeLayer, kRopeLayer);

        Wall({0.0f, -6.5f}, {12.0f, 1.0f});
        Wall({-6.5f, 0.0f}, {1.0f, 14.0f});
        Wall({6.5f, 0.0f}, {1.0f, 14.0f});

        GameObject* rope = scene_->CreateGameObject("rope");
        GameObject* hook = scene_->CreateGameObject("hook", rope->transform());
        hook->transform()->SetPosition(Vector3(0.0f, kHookY, 0.0f));
        hook->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        hook->AddComponent<BoxCollider2D>()->SetSize({0.2f, 0.2f});
        Rigidbody2D* previous = hook->GetComponent<Rigidbody2D>();
        for (int rank = 1; rank <= kPieces; ++rank) {
            GameObject* piece = scene_->CreateGameObject("piece", rope->transform());
            piece->SetLayer(kRopeLayer);
            piece->transform()->SetPosition(Vector3(0.0f, PieceY(rank), 0.0f));
            auto* body = piece->AddComponent<Rigidbody2D>();
            piece->AddComponent<BoxCollider2D>()->SetSize({0.08f, 0.34f});
            auto* hinge = piece->AddComponent<HingeJoint2D>();
            hinge->SetConnectedBody(previous);
            // Anchors are local to each body: this piece's top edge is pinned to the bottom edge
            // of the one before, half of the 0.34 height each way. For rank 1 the same -0.17 is
            // measured from the hook's centre.
            hinge->SetAnchor({0.0f, 0.17f});
            hinge->SetConnectedAnchor({0.0f, -0.17f});
            if (rank >= 20) {
                hinge->SetLimits({-HingeLimit(rank), HingeLimit(rank)});
                hinge->SetUseLimits(true);
            }
            previous = body;
        }
        GameObject* character = scene_->CreateGameObject("character");
        character->SetLayer(kRopeLayer);
        character->transform()->SetPosition(Vector3(0.0f, CharacterY(), -2.0f));
        character_ = character->AddComponent<Rigidbody2D>();
        character->AddComponent<BoxCollider2D>()->SetSize({0.6f, 0.8f});
        auto* hinge = character->AddComponent<HingeJoint2D>();
        hinge->SetConnectedBody(previous);
        hinge->SetAnchor({0.0f, 0.4f});
        hinge->SetConnectedAnchor({0.0f, -0.17f});
        auto* leash = character->AddComponent<DistanceJoint2D>();
        leash->SetConnectedBody(hook->GetComponent<Rigidbody2D>());
        // The leash only stops the character from moving too far from the hook; it can come closer
        // freely, which BareWorld spells out as a minimum length of 0.
        leash->SetMaxDistanceOnly(true);

        for (int i = 0; i < kLoose; ++i) {
            GameObject* loose = scene_->CreateGameObject("loose");
            const b2Vec2 p = LoosePosition(i);
            loose->transform()->SetPosition(Vector3(p.x, p.y, 0.0f));
            loose->AddComponent<Rigidbody2D>();
            if (i % 2 == 0) {
                loose->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
            } else {
                loose->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
            }
        }
    }
    // The scene is destroyed before the manager is reset, the reverse of the order in the
    // constructor.
    ~LayeredWorld() {
        scene_.reset();
        SceneManager::Reset();
    }

    // Counting starts at 1, so the kicks fall on steps 50, 100, 150 and so on. Step 50 pushes by
    // -3 and step 100 by +3; alternating the sign keeps the character swinging instead of drifting
    // to one side.
    void Step() {
        if (++steps_ % kKickEvery == 0) {
            character_->AddImpulse({steps_ % (2 * kKickEvery) == 0 ? 3.0f : -3.0f, 0.0f});
        }
        world_->FixedStep(*scene_, kStep);
        // Contact events are handed out after the step that produced them. BareWorld has no such
        // call, so its cost counts as part of the layer's overhead.
        world_->DispatchContacts(*scene_);
    }
    int bodyCount() const { return world_->bodyCount(); }

  private:
    // The wall gets a collider but no Rigidbody2D; its counterpart in BareWorld is a body of
    // Box2D's default static type.
    void Wall(Vector2 position, Vector2 size) {
        GameObject* wall = scene_->CreateGameObject("wall");
        wall->transform()->SetPosition(position);
        wall->AddComponent<BoxCollider2D>()->SetSize(size);
    }

    std::unique_ptr<Scene> scene_;
    // Borrowed, as is character_: the destructor releases only scene_.
    PhysicsWorld* world_ = nullptr;
    Rigidbody2D* character_ = nullptr;
    int steps_ = 0;
};

// The same bodies, shapes, masses (1 kg each) and joints straight in Box2D.
class BareWorld {
  public:
    BareWorld() : world_(b2Vec2(0.0f, -9.81f)) {
        world_.SetAllowSleeping(false);
        StaticBox({0.0f, -6.5f}, {12.0f, 1.0f});
        StaticBox({-6.5f, 0.0f}, {1.0f, 14.0f});
        StaticBox({6.5f, 0.0f}, {1.0f, 14.0f});

        b2BodyDef hookDef;
        hookDef.type = b2_kinematicBody;
        hookDef.position.Set(0.0f, kHookY);
        b2Body* hook = world_.CreateBody(&hookDef);
        AddBox(hook, {0.2f, 0.2f}, false);
        b2Body* previous = hook;
        for (int rank = 1; rank <= kPieces; ++rank) {
            b2Body* piece = Dynamic({0.0f, PieceY(rank)});
            AddBox(piece, {0.08f, 0.34f}, true);
            b2RevoluteJointDef hinge;
            hinge.bodyA = previous;
            hinge.bodyB = piece;
            // The joint's body A is the earlier piece, so its bottom anchor comes first here,
            // while the component version names its own top anchor first.
            hinge.localAnchorA.Set(0.0f, -0.17f);
            hinge.localAnchorB.Set(0.0f, 0.17f);
            if (rank >= 20) {
                hinge.enableLimit = true;
                // Box2D takes radians where the component takes degrees: rank 25's 30 degrees
                // become about 0.524.
                hinge.lowerAngle = -HingeLimit(rank) * b2_pi / 180.0f;
                hinge.upperAngle = HingeLimit(rank) * b2_pi / 180.0f;
            }
            world_.CreateJoint(&hinge);
            previous = piece;
        }
        character_ = Dynamic({0.0f, CharacterY()});
        AddBox(character_, {0.6f, 0.8f}, true);
        b2RevoluteJointDef hinge;
        hinge.bodyA = previous;
        hinge.bodyB = character_;
        hinge.localAnchorA.Set(0.0f, -0.17f);
        hinge.localAnchorB.Set(0.0f, 0.4f);
        world_.CreateJoint(&hinge);
        b2DistanceJointDef leash;
        leash.bodyA = hook;
        leash.bodyB = character_;
        // The length is the starting distance, 5.73 + 2.22 = 7.95. With a minimum of 0, a maximum
        // equal to the length and no stiffness set, the joint acts only as a stop at 7.95 and lies
        // slack below it.
        leash.length = kHookY - CharacterY();
        leash.minLength = 0.0f;
        leash.maxLength = leash.length;
        world_.CreateJoint(&leash);

        for (int i = 0; i < kLoose; ++i) {
            b2Body* loose = Dynamic(LoosePosition(i));
            if (i % 2 == 0) {
                b2CircleShape circle;
                circle.m_radius = 0.3f;
                AddShape(loose, circle, false);
            } else {
                AddBox(loose, {0.5f, 0.5f}, false);
            }
        }
    }

    void Step() {
        if (++steps_ % kKickEvery == 0) {
            character_->ApplyLinearImpulseToCenter(
                b2Vec2(steps_ % (2 * kKickEvery) == 0 ? 3.0f : -3.0f, 0.0f), true);
        }
        world_.Step(kStep, 8, 3);
    }
    int bodyCount() const { return world_.GetBodyCount(); }

  private:
    b2Body* Dynamic(b2Vec2 position) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = position;
        def.angularDamping = 0.05f;
        return world_.CreateBody(&def);
    }
    void StaticBox(b2Vec2 position, b2Vec2 size) {
        b2BodyDef def;
        def.position = position;
        AddBox(world_.CreateBody(&def), size, false);
    }
    // SetAsBox takes half extents, hence the halving: the 12 by 1 floor is passed as 6 by 0.5.
    void AddBox(b2Body* body, b2Vec2 size, bool rope) {
        b2PolygonShape box;
        box.SetAsBox(0.5f * size.x, 0.5f * size.y);
        AddShape(body, box, rope);
    }
    // CreateFixture clones the shape, so callers may pass one from their own stack.
    void AddShape(b2Body* body, const b2Shape& shape, bool rope) {
        b2FixtureDef def;
        def.shape = &shape;
        def.density = 1.0f;
        def.friction = 0.4f;
        def.filter.groupIndex = rope ? -1 : 0;  // rope parts pass through each other
        body->CreateFixture(&def);
        // Creating a fixture recomputes the mass from the density, so the 1 kg has to be set
        // afterwards. The inertia must be divided by the old mass before that mass is overwritten:
        // a 0.5 by 0.5 box goes from 0.25 kg and about 0.0104 to 1 kg and about 0.0417. This holds
        // for one fixture per body; another would need the sum rescaled.
        if (body->GetType() == b2_dynamicBody) {
            b2MassData mass;
            body->GetMassData(&mass);
            mass.I /= mass.mass;
            mass.mass = 1.0f;
            body->SetMassData(&mass);
        }
    }

    b2World world_;
    b2Body* character_ = nullptr;
    int steps_ = 0;
};

// World needs a default constructor, Step and bodyCount. Building it and the 100 settling steps
// stay outside the timed loop, so the first timed step is number 101 and the first timed kick
// comes at 150.
template <class World>
void StepWorld(benchmark::State& state) {
    World world;
    for (int i = 0; i < 100; ++i) {
        world.Step();  // let the pile settle into its steady load
    }
    for (auto _ : state) {
        world.Step();
    }
    state.counters["bodies"] = static_cast<double>(world.bodyCount());
}

void BM_PhysicsWorldStep(benchmark::State& state) {
    StepWorld<LayeredWorld>(state);
}
void BM_BareBox2DStep(benchmark::State& state) {
    StepWorld<BareWorld>(state);
}

}  // namespace

BENCHMARK(BM_BareBox2DStep);
BENCHMARK(BM_PhysicsWorldStep);
