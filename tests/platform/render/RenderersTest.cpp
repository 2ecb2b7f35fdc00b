/*
 * Draws each kind of renderer through the fixture's camera and samples the picture at world
 * points, with ticks of the scene in between where something ages or moves. Renderers are changed
 * through their public fields, and the next draw or tick must pick the change up without being
 * told. The time steps are chosen so that lifetimes end clearly between two ticks and not on one.
 * Expected positions and counts are worked out from those steps.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "RenderFixture.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/render/TrailRenderer.hpp"

namespace platform::rendertest {
namespace {

constexpr Color32 kBlack{0, 0, 0, 255};

// The background is black and adds up to 0, so a sum above 60 means something was drawn, even a
// soft edge. Alpha is ignored.
bool Lit(Color32 c) {
    return c.r + c.g + c.b > 60;
}

using RenderersTest = RenderFixture;

TEST_F(RenderersTest, LineWidthNarrowsAndColourTurnsAlongTheLine) {
    GameObject* holder = scene->CreateGameObject("line");
    holder->transform()->localPosition = {0.0f, 0.0f, -50.0f};  // behind the camera: world points still show
    auto* line = holder->AddComponent<LineRenderer>();
    const Vector3 points[] = {{-0.8f, 0.0f, 0.0f}, {0.8f, 0.0f, 0.0f}};
    line->SetPositions(points);
    line->startWidth = 0.6f;
    line->endWidth = 0.1f;
    line->startColor = Color::red();
    line->endColor = Color::blue();
    const auto picture = Shoot();

    const Color32 start = At(*picture, -0.7f, 0.0f);
    const Color32 end = At(*picture, 0.7f, 0.0f);
    EXPECT_GT(start.r, 200);
    EXPECT_LT(start.b, 60);
    EXPECT_GT(end.b, 200);
    EXPECT_LT(end.r, 60);
    // Near the start the line is about 0.55 wide, near the end about 0.15.
    EXPECT_TRUE(Lit(At(*picture, -0.7f, 0.2f)));
    // The same height of 0.2 is tried at both ends: it is inside the half width of about 0.28 at
    // the left and outside that of about 0.07 at the right.
    EXPECT_FALSE(Lit(At(*picture, 0.7f, 0.2f)));
    EXPECT_FALSE(Lit(At(*picture, -0.7f, 0.4f)));
    EXPECT_FALSE(Lit(At(*picture, 0.95f, 0.0f)));  // and it ends at its last point
}

TEST_F(RenderersTest, LocalLinePointsFollowTheObjectAndBadIndicesAreErrors) {
    GameObject* object = scene->CreateGameObject("line");
    object->transform()->localPosition = {0.0f, 0.5f, 0.0f};
    auto* line = object->AddComponent<LineRenderer>();
    // The points are given at y = 0 and the object stands at 0.5, so the line must show at 0.5 and
    // leave y = 0 dark.
    line->useWorldSpace = false;
    line->SetPositionCount(2);
    line->SetPosition(0, {-0.5f, 0.0f, 0.0f});
    line->SetPosition(1, {0.5f, 0.0f, 0.0f});
    line->startWidth = line->endWidth = 0.2f;
    const auto picture = Shoot();
    EXPECT_TRUE(Lit(At(*picture, 0.0f, 0.5f)));
    EXPECT_FALSE(Lit(At(*picture, 0.0f, 0.0f)));
    // With two positions only 0 and 1 are valid; one past the end and a negative index both throw.
    EXPECT_THROW(line->SetPosition(2, {}), std::logic_error);
    EXPECT_THROW(line->GetPosition(-1), std::logic_error);
}

TEST_F(RenderersTest, TrailFollowsItsObjectAndFades) {
    GameObject* object = scene->CreateGameObject("trail");
    object->transform()->localPosition = {-0.8f, 0.0f, 0.0f};
    auto* trail = object->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->startWidth = 0.3f;
    trail->endWidth = 0.3f;
    trail->endColor = Color::white();
    for (int i = 0; i < 8; ++i) {
        // Eight steps of 0.2 lead from -0.8 to 0.8 in 0.4 seconds. That is less than the trail's
        // 0.5, so no point has expired yet; the middle was passed after four steps, 0.2 seconds
        // ago.
        object->transform()->localPosition.x += 0.2f;
        scene->Tick(0.05f);
    }
    EXPECT_GE(trail->positionCount(), 6);
    auto picture = Shoot();
    EXPECT_TRUE(Lit(At(*picture, 0.0f, 0.0f)));  // passed over a while ago
    EXPECT_FALSE(Lit(At(*picture, 0.0f, 0.5f)));

    for (int i = 0; i < 12; ++i) {
        scene->Tick(0.05f);  // standing still: the old points expire
    }
    // Twelve ticks make 0.6 seconds, longer than a point lives. One point may remain for the place
    // where the object stands.
    EXPECT_LE(trail->positionCount(), 1);
    picture = Shoot();
    EXPECT_FALSE(Lit(At(*picture, 0.0f, 0.0f)));
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(RenderersTest, MeshIsDrawnWithItsVertexColoursAndCanBeRewritten) {
    GameObject* object = scene->CreateGameObject("quad");
    auto* filter = object->AddComponent<MeshFilter>();
    object->AddComponent<MeshRenderer>();
    // A reference to the filter's own mesh, so edits made here are what the next draw uses.
    Mesh& mesh = *filter->mesh();
    mesh.vertices = {{-1.0f, -1.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}};
    mesh.colors.assign(4, Color::green());
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    auto picture = Shoot();
    EXPECT_TRUE(Near(At(*picture, -0.5f, -0.5f), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(*picture, 0.5f, 0.5f), kBlack));

    for (Vector3& v : mesh.vertices) {
        v += Vector3(1.0f, 1.0f, 0.0f);
    }
    picture = Shoot();
    EXPECT_TRUE(Near(At(*picture, 0.5f, 0.5f), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(*picture, -0.5f, -0.5f), kBlack));

    // Four vertices allow indices 0 to 3. The assignment itself goes through and the error comes
    // when the mesh is drawn.
    mesh.triangles = {0, 1, 7};
    EXPECT_THROW(Shoot(), std::logic_error);
    // Leaves the mesh with nothing to draw, so the bad index cannot cause another throw.
    mesh.triangles.clear();
}

TEST_F(RenderersTest, EmittedParticlesLiveTheirLifetimeThenDie) {
    GameObject* object = scene->CreateGameObject("sparks");
    auto* sparks = object->AddComponent<ParticleSystem>();
    sparks->main.playOnAwake = false;
    sparks->main.startLifetime = 0.5f;
    sparks->main.startSpeed = 0.0f;
    sparks->main.startSize = 0.5f;
    sparks->main.startColor = Color::yellow();
    // The flag is set after the component has been added, so the system is also stopped by hand;
    // otherwise its own emission could disturb the exact count of 7.
    sparks->Stop();
    EXPECT_FALSE(sparks->isPlaying());

    sparks->Emit(7);
    EXPECT_EQ(sparks->particleCount(), 7);
    scene->Tick(0.2f);
    EXPECT_EQ(sparks->particleCount(), 7);
    const auto picture = Shoot();
    EXPECT_GT(At(*picture, 0.0f, 0.0f).r, 100);  // drawn where they were born
    // The age goes from 0.2 through 0.4 to 0.6 and passes the lifetime of 0.5 in the second of
    // these ticks.
    scene->Tick(0.2f);
    scene->Tick(0.2f);
    EXPECT_EQ(sparks->particleCount(), 0);
}

TEST_F(RenderersTest, PlayingSystemEmitsAtItsRateAndFalls) {
    GameObject* object = scene->CreateGameObject("rain");
    auto* rain = object->AddComponent<ParticleSystem>();
    rain->main.startLifetime = 10.0f;
    rain->main.startSpeed = 0.0f;
    rain->main.gravityModifier = 1.0f;
    rain->main.simulationSpace = ParticleSystemSimulationSpace::World;
    rain->emission.rateOverTime = 20.0f;
    ASSERT_TRUE(rain->isPlaying());  // plays on awake
    for (int i = 0; i < 5; ++i) {
        scene->Tick(0.1f);
    }
    // Five ticks of 0.1 at 20 per second make 10; one more or less is allowed for rounding at a
    // tick's edge.
    EXPECT_NEAR(rain->particleCount(), 10, 1);
    // The oldest has fallen about g t^2 / 2 (a little more with whole steps).
    float lowest = 0.0f;
    for (const auto& p : rain->particles()) {
        lowest = std::min(lowest, p.position.y);
    }
    // The limits are the falls after 0.4 and 0.6 seconds, about 0.78 and 1.77, which leaves room
    // for the birth time of the first particle within its tick.
    EXPECT_LT(lowest, -0.5f * 9.81f * 0.16f);
    EXPECT_GT(lowest, -0.5f * 9.81f * 0.36f);

    rain->Stop();
    const int left = rain->particleCount();
    scene->Tick(0.1f);
    EXPECT_EQ(rain->particleCount(), left);  // stopping ends emission, not the particles
    // A stopped system counts as playing while particles are left. After they are cleared it takes
    // another tick before it reports the end.
    EXPECT_TRUE(rain->isPlaying());
    rain->Clear();
    scene->Tick(0.1f);
    EXPECT_FALSE(rain->isPlaying());
}

TEST_F(RenderersTest, SimulateAdvancesAtTimeScaleZeroAndPauses) {
    auto* sparks = scene->CreateGameObject("sparks")->AddComponent<ParticleSystem>();
    sparks->main.playOnAwake = false;
    sparks->main.startLifetime = 1.0f;
    sparks->Stop();
    sparks->Emit(3);
    // At scale zero a tick adds nothing to the age, but Simulate uses the seconds it is given: 0.5
    // and then 0.6 make 1.1, past the lifetime of 1.
    Time::SetTimeScale(0.0f);
    scene->Tick(0.5f);
    EXPECT_FLOAT_EQ(sparks->particles()[0].age, 0.0f);
    sparks->Simulate(0.5f);
    EXPECT_NEAR(sparks->particles()[0].age, 0.5f, 1e-4f);
    sparks->Simulate(0.6f);
    EXPECT_EQ(sparks->particleCount(), 0);
    Time::SetTimeScale(1.0f);
}

TEST_F(RenderersTest, TextLabelDrawsItsTextAndRemakesItOnChange) {
    GameObject* object = scene->CreateGameObject("label");
    auto* label = object->AddComponent<TextLabel>();
    label->text = "GORVANE";
    label->fontSize = 40;
    label->characterSize = 0.8f;
    label->color = Color::red();
    const auto first = label->texture();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(label->texture(), first);  // kept while nothing changes
    // A texture pixel is a hundredth of characterSize in world units, here 0.8 / 100 = 0.008.
    EXPECT_NEAR(label->size().x, static_cast<float>(first->width()) * 0.008f, 1e-4f);

    const auto picture = Shoot();
    int red = 0;
    for (const Color32& p : picture->pixels()) {
        // Counts strongly red pixels anywhere in the picture, so the test does not depend on the
        // shape or place of the letters.
        red += p.r > 128 && p.g < 64 ? 1 : 0;
    }
    EXPECT_GT(red, 20);

    label->text = "GORVANE GORVANE";
    const auto longer = label->texture();
    EXPECT_NE(longer, first);
    EXPECT_GT(longer->width(), first->width());
    // Empty text has no texture at all, and callers must expect null.
    label->text.clear();
    EXPECT_EQ(label->texture(), nullptr);
}

}  // namespace
}  // namespace platform::rendertest
