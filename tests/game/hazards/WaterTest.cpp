/*
 * Checks a lava surface made of 33 spring nodes with 32 quads drawn between neighbouring nodes.
 * The fixture puts the Water on the same object as a LavaController and keeps random waves away,
 * so a test can push one node and predict the frames that follow. Tests on the fixture's surface
 * run one Frame() first, after which its nodes, strips and material values are in place. A push
 * goes into a node's velocity, each frame turns velocity into height, and the strips are rewritten
 * from the heights. The flipbook materials and the left-right pan of the lava sound are stepped by
 * the same frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "game/hazards/LavaController.hpp"
#include "game/hazards/Water.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "tests/game/hazards/KillFloorRig.hpp"

namespace {

// Node spacing 0.25: every node x and midpoint is exact.
constexpr float kLeft = -4.0f;
// 8 / 32 quads gives the 0.25 spacing, so node i lies at -4 + 0.25 * i and node 16 is exactly at x
// = 0, where the tests push.
constexpr float kWidth = 8.0f;
// A rest height of 0 keeps the far, tiny ripples representable.
constexpr float kTop = 0.0f;
constexpr float kBottom = -1.0f;
// Far more frames than any test runs: no random wave disturbs the springs.
constexpr int kNoWaves = 1 << 30;

// Each quad starts with an empty filter and renderer, so whatever mesh and material a test later
// finds there was put there by the water.
platform::Template Quad(const char* name) {
    return platform::Template(name, [](platform::GameObject& root) {
        root.AddComponent<platform::MeshFilter>();
        root.AddComponent<platform::MeshRenderer>();
    });
}

class WaterTest : public KillFloorSceneTest {
  protected:
    // The base set-up must run first because rig and scene are used right after it. The fixed seed
    // makes the random draws the same on each run.
    void SetUp() override {
        KillFloorSceneTest::SetUp();
        platform::Random::InitState(7);
        floor = &rig->AddFloor(FloorKind::Underground, 0.0f);
        water = floor->gameObject()->AddComponent<Water>();
        water->left = kLeft;
        water->width = kWidth;
        water->baseheight = kTop;
        water->bottom = kBottom;
        water->z = -0.2f;
        // The wave test lowers this again; every other test relies on it to keep the nodes at rest
        // until it pushes them.
        water->wavetime = kNoWaves;
        water->watermesh = Quad("LavaQuad1");
        water->watermesh2 = Quad("LavaQuad2");
        water->watermesh3 = Quad("LavaQuad3");
        water->watermesh4 = Quad("LavaQuad4");
        // Materials 0 to 3 are the flipbook ones that the strips share out; number 4 is the low
        // graphics material.
        for (int i = 0; i < 5; ++i) {
            water->lavaMaterials.push_back(platform::Material::Create("Sprites/Default"));
        }
        platform::GameObject* splash = scene->CreateGameObject("Splash", floor->transform());
        particles = splash->AddComponent<platform::ParticleSystem>();
        water->splash = splash;
    }
    // Height above the rest line, negative when the node is pushed down. It reads ypositions
    // directly, so the nodes must have been built.
    float Offset(int node) const { return water->ypositions[static_cast<std::size_t>(node)] - kTop; }
    float LargestOffset() const {
        float largest = 0.0f;
        for (int i = 0; i < Water::kNodes; ++i) {
            largest = std::max(largest, std::fabs(Offset(i)));
        }
        return largest;
    }
    static float Value(const platform::Material& material, const char* name) {
        return material.GetFloat(name);
    }

    LavaController* floor = nullptr;
    Water* water = nullptr;
    platform::ParticleSystem* particles = nullptr;
};

TEST_F(WaterTest, BuildsThirtyTwoFourCornerStripsDownToTheBottomLine) {
    Frame();
    ASSERT_EQ(water->meshes.size(), 32u);
    ASSERT_EQ(water->xpositions.size(), 33u);
    EXPECT_FLOAT_EQ(water->xpositions.front(), kLeft);
    EXPECT_FLOAT_EQ(water->xpositions.back(), kLeft + kWidth);
    for (int i = 0; i < Water::kQuads; ++i) {
        SCOPED_TRACE(i);
        const platform::Mesh& mesh = *water->meshes[static_cast<std::size_t>(i)];
        ASSERT_EQ(mesh.vertices.size(), 4u);
        EXPECT_NO_THROW(mesh.Validate());
        // Corners 0 and 1 are the top left and top right, 2 and 3 lie on the bottom line. The two
        // triangles share the diagonal from 0 to 3.
        EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 3, 3, 2, 0}));
        const float x0 = water->xpositions[static_cast<std::size_t>(i)];
        const float x1 = water->xpositions[static_cast<std::size_t>(i) + 1];
        EXPECT_FLOAT_EQ(mesh.vertices[0].x, x0);
        EXPECT_FLOAT_EQ(mesh.vertices[1].x, x1);
        EXPECT_FLOAT_EQ(mesh.vertices[2].y, kBottom);
        EXPECT_FLOAT_EQ(mesh.vertices[3].y, kBottom);
        EXPECT_FLOAT_EQ(mesh.vertices[3].z, -0.2f);
        // The strip's texture runs 0.06 per quad and starts over at quad 18.
        const int strip = i % 18;
        // For example, quad 20 is strip 2 of the second run, so its texture goes from 0.12 to
        // 0.18.
        EXPECT_NEAR(mesh.uv[0].x, 0.06f * static_cast<float>(strip), 1e-5f);
        EXPECT_NEAR(mesh.uv[1].x, 0.06f * static_cast<float>(strip + 1), 1e-5f);
        EXPECT_EQ(mesh.uv[0].y, 1.0f);
        EXPECT_EQ(mesh.uv[2].y, 0.0f);
        // Groups of four quads take the four flipbook materials in turn.
        platform::GameObject* quad = water->meshobjects[static_cast<std::size_t>(i)].Get();
        ASSERT_NE(quad, nullptr);
        EXPECT_EQ(quad->transform()->parent(), floor->transform());
        EXPECT_EQ(quad->GetComponent<platform::MeshFilter>()->sharedMesh.get(), &mesh);
        // Quad 13 gives 13 / 4 = 3, the fourth material; quad 17 gives 17 / 4 = 4, which wraps
        // round to the first.
        EXPECT_EQ(quad->GetComponent<platform::MeshRenderer>()->sharedMaterial,
                  water->lavaMaterials[static_cast<std::size_t>((i / 4) % 4)]);
    }
}

TEST_F(WaterTest, LowGraphicsGivesEveryStripTheLowMaterial) {
    platform::GameObject* holder = scene->CreateGameObject("LowSurface");
    // The holder is inactive so that the strips come from the explicit SpawnWater call below, made
    // after highQuality is switched off.
    holder->SetActive(false);
    auto* low = holder->AddComponent<Water>();
    low->watermesh = water->watermesh;
    low->lavaMaterials = water->lavaMaterials;
    low->highQuality = false;
    low->SpawnWater(kLeft, kWidth, kTop, kBottom);
    for (const platform::Ref<platform::GameObject>& quad : low->meshobjects) {
        EXPECT_EQ(quad->GetComponent<platform::MeshRenderer>()->sharedMaterial, water->lavaMaterials[4]);
    }
}

TEST_F(WaterTest, EveryFrameRewritesTheStripsFromTheNodeHeights) {
    Frame();
    // x = 0 is node 16. The splash only sets the node moving; its height changes in the next
    // frame.
    water->Splash(0.0f, -0.5f);
    Frame();
    const platform::Mesh& middle = *water->meshes[16];
    // Strip 16 spans nodes 16 and 17, so its two top corners must follow exactly those heights
    // while its bottom corners stay put.
    EXPECT_FLOAT_EQ(middle.vertices[0].y, water->ypositions[16]);
    EXPECT_FLOAT_EQ(middle.vertices[1].y, water->ypositions[17]);
    EXPECT_LT(middle.vertices[0].y, kTop);
    EXPECT_FLOAT_EQ(middle.vertices[2].y, kBottom);
    EXPECT_EQ(water->len, 32);
}

TEST_F(WaterTest, OneNodeSpringsBackFrameByFrame) {
    Frame();
    // Without spread a node feels only its own spring, so the rows can be worked out by hand and
    // the neighbour must stay at exactly 0.
    water->spread = 0.0f;
    water->Splash(0.0f, -0.5f);
    struct Row {
        float offset;
        float velocity;
    };
    // force = 0.02 y + 0.04 v; y += v; v -= force, once per frame.
    const Row rows[] = {{-0.5f, -0.48f}, {-0.98f, -0.4508f}, {-1.4308f, -0.41317f}};
    // Second row: force = 0.02 * -0.5 + 0.04 * -0.48 = -0.0292, then y = -0.5 - 0.48 = -0.98 and v
    // = -0.48 + 0.0292 = -0.4508. The height moves by the old velocity, so the order of the three
    // steps matters.
    for (const Row& row : rows) {
        Frame();
        EXPECT_NEAR(Offset(16), row.offset, 1e-4f);
        EXPECT_NEAR(water->velocities[16], row.velocity, 1e-4f);
        EXPECT_EQ(Offset(15), 0.0f);
    }
}

TEST_F(WaterTest, APokeSpreadsEightNodesAFrameSymmetricallyAndDiesAway) {
    Frame();
    water->Splash(0.0f, -0.5f);
    Frame();
    // Eight spread passes carry it eight nodes each way in one frame, and no further.
    for (int k = 0; k <= 16; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(Offset(16 - k), Offset(16 + k), 1e-6f);
        if (k <= 8) {
            EXPECT_NE(Offset(16 + k), 0.0f);
        } else {
            EXPECT_EQ(Offset(16 + k), 0.0f);
        }
    }
    // Another eight nodes each way reach the edges, since node 0 is 16 away from the push.
    Frame();
    EXPECT_NE(Offset(0), 0.0f);
    const float early = LargestOffset();
    // Damping has to win over the spreading: after 600 frames the highest ripple must be under a
    // twentieth of what it was in the second frame.
    Frames(600);
    EXPECT_LT(LargestOffset(), early * 0.05f);
}

TEST_F(WaterTest, TheSurfaceRestsWhileFrozenOrOutOfView) {
    Frame();
    water->Splash(0.0f, -0.5f);
    platform::Time::SetTimeScale(0.0f);
    Frames(5);
    // The comparison can be exact because the splash wrote a velocity and no height: one moving
    // frame would already show.
    EXPECT_EQ(Offset(16), 0.0f);
    platform::Time::SetTimeScale(1.0f);
    // Lowering the floor object to -5.5 takes the surface out of view with time running normally,
    // so this half tests the second condition alone.
    floor->transform()->localPosition.y = -5.5f;
    Frames(5);
    EXPECT_EQ(Offset(16), 0.0f);
    // Slow motion keeps the full per-frame motion.
    floor->transform()->localPosition.y = 0.0f;
    platform::Time::SetTimeScale(0.25f);
    Frame();
    // The push has waited in the velocity. One frame moves the node by about the full -0.5, where
    // scaling by time would give about -0.125; the wide tolerance leaves room for what spreads to
    // the neighbours.
    EXPECT_NEAR(Offset(16), -0.5f, 0.3f);
    EXPECT_LT(Offset(16), 0.0f);
}

TEST_F(WaterTest, APointFindsItsNearestNodeWithTiesToTheEvenOne) {
    Frame();
    const float step = kWidth / 32.0f;
    struct Row {
        float x;
        int node;
    };
    // Half a step rounds down to 0 and one and a half rounds up to 2, both even. Both edges belong
    // to the surface, while a point 0.01 beyond either one, or NaN, gives -1.
    const Row rows[] = {{kLeft, 0},
                        {kLeft + 0.5f * step, 0},
                        {kLeft + 1.5f * step, 2},
                        {kLeft + 16.4f * step, 16},
                        {kLeft + kWidth, 32},
                        {kLeft - 0.01f, -1},
                        {kLeft + kWidth + 0.01f, -1},
                        {std::numeric_limits<float>::quiet_NaN(), -1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(water->NodeAt(row.x), row.node);
    }
    // Off the surface nothing is pushed and the splash particles are left as they were.
    particles->main.startSpeed = 1.0f;
    water->Splash(kLeft - 1.0f, 3.0f);
    water->Waves(kLeft + kWidth + 1.0f, 3.0f);
    for (float v : water->velocities) {
        EXPECT_EQ(v, 0.0f);
    }
    EXPECT_EQ(particles->main.startSpeed.constant(), 1.0f);
}

TEST_F(WaterTest, AWaveOnABrokenSurfaceIsABugThatThrows) {
    Frame();
    water->Waves(kLeft + kWidth, 0.25f);
    EXPECT_FLOAT_EQ(water->velocities.back(), 0.25f) << "the right edge is the last node";
    // Node lists out of step with each other can only come from a bug: nothing may swallow it.
    water->velocities.resize(4);
    EXPECT_THROW(water->Waves(kLeft + kWidth, 0.25f), std::logic_error);
}

TEST_F(WaterTest, ASplashTunesTheParticlesByItsStrength) {
    Frame();
    water->Splash(1.0f, -4.0f);
    // A push of -4 counts by its size: the speed comes to 13 and the lifetime to 1.21. The push
    // itself keeps its sign in the node velocity below.
    EXPECT_FLOAT_EQ(particles->main.startSpeed.constant(), 9.0f + 2.0f * 2.0f);
    EXPECT_FLOAT_EQ(particles->main.startLifetime.constant(), 0.93f + 0.07f * 4.0f);
    EXPECT_FLOAT_EQ(water->velocities[static_cast<std::size_t>(water->NodeAt(1.0f))], -4.0f);
    // The splash only changes the settings; no particle has been emitted by it.
    EXPECT_EQ(particles->particleCount(), 0);
}

TEST_F(WaterTest, AWaveStartsEveryWavetimePlusOneFrames) {
    Frame();
    struct Row {
        int wavetime;
        int frames;
        int waves;
    };
    // A wave takes wavetime + 1 frames: with 0 there is one every frame, with 2 nine frames hold 9
    // / 3 = 3, and with 4 they hold only one full period of 5.
    const Row rows[] = {{0, 5, 5}, {2, 9, 3}, {4, 9, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.wavetime);
        water->wavetime = row.wavetime;
        // The counter starts from 0 for each row; frames left from the row before would shift the
        // first wave.
        water->count = 0;
        int waves = 0;
        for (int i = 0; i < row.frames; ++i) {
            // Clearing the direction before each frame makes a non-zero value afterwards proof of
            // a wave in that very frame.
            water->direction = 0.0f;
            Frame();
            // Each wave sets the drift direction toward the side it started on.
            waves += water->direction != 0.0f ? 1 : 0;
        }
        EXPECT_EQ(waves, row.waves);
    }
}

TEST_F(WaterTest, AFlipbookRunShowsThirtyFiveCellsOneEveryThirdFrameThenRests) {
    Frame();
    platform::Material& running = *water->lavaMaterials[2];
    platform::Material& other = *water->lavaMaterials[1];
    EXPECT_FLOAT_EQ(Value(running, "_value_1"), 0.8333f);
    EXPECT_FLOAT_EQ(Value(running, "_value_4"), 0.1666f);
    // The run is started by hand: matlava picks the material and count2 is the frame counter, so
    // the first cell appears on the third frame.
    water->matlava = 2;
    water->count2 = 0;
    Frames(2);
    EXPECT_FLOAT_EQ(Value(running, "_value_1"), 0.8333f);
    Frame();
    // Row 1 from column 2: the top row of the sheet, second cell.
    EXPECT_NEAR(Value(running, "_value_1"), 0.1666f, 1e-5f);
    EXPECT_NEAR(Value(running, "_value_2"), 0.3332f, 1e-5f);
    EXPECT_NEAR(Value(running, "_value_3"), 0.8330f, 1e-5f);
    EXPECT_NEAR(Value(running, "_value_4"), 0.9996f, 1e-5f);
    // The 6 by 6 sheet is entered at its second cell, which leaves 35 cells. One is already
    // showing, so 34 more at three frames each lead to the last.
    Frames(34 * 3);
    // The last cell: bottom row, last column.
    EXPECT_EQ(water->row, 6);
    EXPECT_EQ(water->index, 6);
    EXPECT_NEAR(Value(running, "_value_1"), 0.833f, 1e-5f);
    EXPECT_NEAR(Value(running, "_value_3"), 0.0f, 1e-5f);
    EXPECT_EQ(water->matlava, 2);
    // Three frames later the run ends: matlava goes to -1, row and index go back to 1, and the
    // material returns to the values it had before. The other material was not part of the run and
    // must not have changed.
    Frames(3);
    EXPECT_EQ(water->matlava, -1);
    EXPECT_EQ(water->row, 1);
    EXPECT_EQ(water->index, 1);
    EXPECT_FLOAT_EQ(Value(running, "_value_1"), 0.8333f);
    EXPECT_FLOAT_EQ(Value(running, "_value_2"), 1.0f);
    EXPECT_FLOAT_EQ(Value(running, "_value_3"), 0.0f);
    EXPECT_FLOAT_EQ(Value(running, "_value_4"), 0.1666f);
    EXPECT_FLOAT_EQ(Value(other, "_value_1"), 0.8333f);
}

TEST_F(WaterTest, AStrongWaveTurnsTheLavaSoundToItsSideThenFadesBackToTheMiddle) {
    Frame();
    ASSERT_EQ(water->lavaScript.Get(), floor);
    // What a strong wave on the right leaves behind.
    water->oldPan = 0.0f;
    water->nextPan = 1.0f;
    water->direction = -1.0f;
    water->panAlpha = 0.0f;
    water->panSpeed = 1.0f;
    // Twenty frames are enough for the pan to arrive at nextPan, while panSpeed has hardly begun
    // to fade.
    Frames(20);
    EXPECT_NEAR(water->pan, 1.0f, 1e-4f);
    EXPECT_NEAR(floor->killFloorEv.GetParameterValue("PAN"), 1.0f, 1e-4f);
    // The drift back: pan falls by panSpeed per second while panSpeed fades by 1/5 per second.
    Frames(150);
    EXPECT_NEAR(water->panSpeed, 0.5f, 0.01f);
    // 150 frames are 2.5 seconds, so panSpeed is 1 - 2.5 / 5 = 0.5 and pan is 1 - 1.875 = -0.875.
    // The pan runs past the middle; the sound still fades to the centre because it receives pan *
    // panSpeed.
    EXPECT_NEAR(water->pan, 1.0f - (2.5f - 2.5f * 2.5f / 10.0f), 0.03f);
    EXPECT_NEAR(floor->killFloorEv.GetParameterValue("PAN"), water->pan * water->panSpeed, 1e-4f);
    // By now 310 frames, more than 5 seconds, have passed, so panSpeed has run out and the product
    // is 0 whatever pan has become.
    Frames(160);
    EXPECT_NEAR(floor->killFloorEv.GetParameterValue("PAN"), 0.0f, 1e-4f);
}

}  // namespace
