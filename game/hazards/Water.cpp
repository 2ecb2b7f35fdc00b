/*
 * Simulates the lava surface as a row of spring-driven nodes joined by quads, and animates its
 * materials and the pan of its sound. Start builds the nodes and quads, then sets lavaTransform,
 * without which Update does nothing. While the lava is in view, each frame may push a node,
 * advances the flipbook on high graphics, pulls the nodes toward rest, spreads their motion
 * sideways and writes the heights into the meshes. Splash and Waves feed in through the node
 * velocities, so their effect shows with the next simulated frame. Surface and flipbook move per
 * frame; panning alone follows elapsed time.
 */
#include "game/hazards/Water.hpp"

#include <algorithm>
#include <cmath>

#include "game/core/OptionsManager.hpp"
#include "game/hazards/LavaController.hpp"
#include "game/models/Constants.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleSystem.hpp"

using platform::Mathf;
using platform::Vector3;

namespace {

// Below this the lava is out of view and the surface rests.
constexpr float kOutOfViewY = -5.5f;
constexpr int kSpreadPasses = 8;
// A strip starts over once the texture would run past this.
constexpr float kStripEnd = 1.09f;
constexpr float kWaveX = 3.5f;
constexpr int kFlipbookCells = 6;
// Just under a sixth, so the sixth cell ends at 0.9996, inside the texture.
constexpr float kCell = 0.1666f;
// The calm cell every flipbook material shows between runs.
constexpr float kRestU0 = 0.8333f;
constexpr float kRestU1 = 1.0f;
constexpr float kRestV0 = 0.0f;
constexpr float kRestV1 = 0.1666f;
// Frames between flipbook cells, and how long a draw of no material holds the next run back.
constexpr int kFramesPerCell = 2;
constexpr int kFlipbookPause = -20;
constexpr float kPanGlideRate = 3.0f;
constexpr float kPanFadeSeconds = 5.0f;

// Without an options manager the surface counts as high quality.
bool HighGraphics() {
    OptionsManager* options = OptionsManager::GetInstance();
    return options == nullptr || options->GetSettingByID(Constants::SETTINGS_IDS_GRAPHICS).active;
}

}  // namespace

const platform::MethodTable& Water::Methods() const {
    static const auto table = platform::MethodTable::Of<Water>({{"UpdateMeshes", &Water::UpdateMeshes}});
    return table;
}

void Water::Start() {
    material_value_1 = platform::Material::PropertyToID("_value_1");
    material_value_2 = platform::Material::PropertyToID("_value_2");
    material_value_3 = platform::Material::PropertyToID("_value_3");
    material_value_4 = platform::Material::PropertyToID("_value_4");
    Vertices = {};
    // Read before SpawnWater, which picks templates and materials by it as it builds the quads.
    highQuality = HighGraphics();
    SpawnWater(left, width, baseheight, bottom);
    if (highQuality) {
        // The first four materials are the flipbook ones; index 4 is the still material of low
        // graphics and is left as it is.
        for (int i = 0; i < 4 && i < static_cast<int>(lavaMaterials.size()); ++i) {
            if (lavaMaterials[static_cast<std::size_t>(i)]) {
                SetCell(*lavaMaterials[static_cast<std::size_t>(i)], kRestU0, kRestU1, kRestV0, kRestV1);
            }
        }
    }
    lavaTransform = transform();
}

// Resets the nodes to a flat surface at Top and builds one quad between each pair of neighbours:
// quad i uses nodes i and i + 1, so there must be one node more than quads.
void Water::SpawnWater(float Left, float Width, float Top, float Bottom) {
    xpositions.assign(kNodes, 0.0f);
    ypositions.assign(kNodes, Top);
    velocities.assign(kNodes, 0.0f);
    accelerations.assign(kNodes, 0.0f);
    meshobjects.assign(kQuads, nullptr);
    meshes.assign(kQuads, nullptr);
    baseheight = Top;
    left = Left;
    bottom = Bottom;
    for (int i = 0; i < kNodes; ++i) {
        xpositions[static_cast<std::size_t>(i)] =
            static_cast<float>(i) * Width * (1.0f / static_cast<float>(kQuads)) + Left;
    }

    const std::array<const platform::Template*, 4> templates = {&watermesh, &watermesh2, &watermesh3,
                                                                &watermesh4};
    float u0 = 0.0f;
    float u1 = tile;
    for (int i = 0; i < kQuads; ++i) {
        const auto q = static_cast<std::size_t>(i);
        auto mesh = platform::Mesh::Create();
        mesh->name = "LavaSurface";
        QuadCorners(i);
        mesh->vertices.assign(Vertices.begin(), Vertices.end());
        mesh->uv = {{u0, 1.0f}, {u1, 1.0f}, {u0, 0.0f}, {u1, 0.0f}};
        // Corners run top left, top right, bottom left, bottom right; both triangles wind the same
        // way, so the quad faces one side as a whole.
        mesh->triangles = {0, 1, 3, 3, 2, 0};
        meshes[q] = mesh;

        // With a tile of 0.25 the quads take 0 to 0.25 and so on up to 1.0; the next would end at
        // 1.25, past 1.09, so the strip restarts after four quads.
        if (u1 + tile > kStripEnd) {
            u0 = 0.0f;
            u1 = tile;
        } else {
            u0 = u1;
            u1 += tile;
        }

        // Groups of four quads share a material on high graphics: quads 0 to 3 take 0, 4 to 7 take
        // 1, and quad 16 is back at 0. Low graphics uses the first template with material 4
        // throughout.
        const int kind = highQuality ? (i / 4) % 4 : 0;
        const std::size_t materialIndex = highQuality ? static_cast<std::size_t>(kind) : 4u;
        // Placed at the world origin under the surface: the vertices are world points as built, and the
        // quads follow the floor from then on.
        platform::GameObject* quad = Instantiate(*templates[static_cast<std::size_t>(kind)], Vector3::zero(),
                                                 platform::Quaternion::identity(), transform());
        if (auto* filter = quad->GetComponent<platform::MeshFilter>()) {
            filter->SetMesh(mesh);
        }
        if (auto* renderer = quad->GetComponent<platform::MeshRenderer>()) {
            renderer->sharedMaterial =
                materialIndex < lavaMaterials.size() ? lavaMaterials[materialIndex] : nullptr;
        }
        meshobjects[q] = quad;
    }
    leftDeltas.assign(kNodes, 0.0f);
    rightDeltas.assign(kNodes, 0.0f);
}

// Gives the node nearest to xpos, or -1 when xpos is off the surface or the nodes are not built
// yet. With nodes 0.25 apart from -5, xpos -4.4 lies 2.4 steps in and gives node 2.
int Water::NodeAt(float xpos) const {
    if (xpositions.size() != static_cast<std::size_t>(kNodes)) {
        return -1;
    }
    const float first = xpositions.front();
    const float last = xpositions.back();
    // Written so that NaN is off the surface too.
    if (!(xpos >= first && xpos <= last)) {
        return -1;
    }
    return Mathf::RoundToInt((xpos - first) / (last - first) * static_cast<float>(kQuads));
}

// The sign of velocity sets which way the node moves, while the particles follow its size alone:
// -4 gives a start speed of 13 and a lifetime of 1.21. The particle system is only configured
// here, not played.
void Water::Splash(float xpos, float velocity) {
    const int node = NodeAt(xpos);
    if (node < 0) {
        return;
    }
    velocities[static_cast<std::size_t>(node)] += velocity;
    if (platform::GameObject* object = splash.Get()) {
        if (auto* particles = object->GetComponent<platform::ParticleSystem>()) {
            const float strength = std::fabs(velocity);
            particles->main.startSpeed = 9.0f + 2.0f * std::sqrt(strength);
            particles->main.startLifetime = 0.93f + 0.07f * strength;
        }
    }
}

void Water::Waves(float xpos, float velocity) {
    const int node = NodeAt(xpos);
    if (node >= 0) {
        // NodeAt stays inside the surface; a bad index is a bug and throws.
        velocities.at(static_cast<std::size_t>(node)) += velocity;
    }
}

void Water::QuadCorners(int quad) {
    const auto a = static_cast<std::size_t>(quad);
    const std::size_t b = a + 1;
    Vertices[0] = {xpositions[a], ypositions[a], z};
    Vertices[1] = {xpositions[b], ypositions[b], z};
    Vertices[2] = {xpositions[a], bottom, z};
    Vertices[3] = {xpositions[b], bottom, z};
}

void Water::UpdateMeshes() {
    len = static_cast<int>(meshes.size());
    int last = -1;
    for (int i = 0; i < len; ++i) {
        platform::Mesh* mesh = meshes[static_cast<std::size_t>(i)].get();
        if (mesh == nullptr) {
            continue;
        }
        last = i;
        std::vector<Vector3>& v = mesh->vertices;
        // A mesh without exactly four corners gets a fresh set; the in-place writes below rely on
        // that size.
        if (v.size() != Vertices.size()) {
            QuadCorners(i);
            v.assign(Vertices.begin(), Vertices.end());
            continue;
        }
        // Written in place: a surface rewrite every frame must not go through the scratch corners.
        const auto a = static_cast<std::size_t>(i);
        const std::size_t b = a + 1;
        v[0] = {xpositions[a], ypositions[a], z};
        v[1] = {xpositions[b], ypositions[b], z};
        v[2] = {xpositions[a], bottom, z};
        v[3] = {xpositions[b], bottom, z};
    }
    // The scratch corners end on the last quad written, as they always have.
    if (last >= 0) {
        QuadCorners(last);
    }
}

void Water::Update() {
    platform::Transform* surface = lavaTransform.Get();
    if (platform::Time::timeScale() <= 0.0f || surface == nullptr || surface->position().y <= kOutOfViewY) {
        return;
    }
    // The order matters: a wave pushed here moves its node in Springs, travels in Spread and
    // reaches the screen in UpdateMeshes, all in the same frame.
    RollWaves();
    if (highQuality) {
        Flipbook();
    }
    Springs();
    Spread();
    UpdateMeshes();
    Panning(platform::Time::deltaTime());
}

void Water::RollWaves() {
    // wavetime is counted in frames that get past Update's early return, so the wait stands still
    // while the game is paused or the lava is out of view.
    if (count < wavetime) {
        ++count;
        return;
    }
    const int side = platform::Random::Range(0, 2);
    const float v = platform::Random::Range(-0.6f, 0.8f);
    if (side == 1) {
        Waves(kWaveX, v);
        // The pan first glides to the wave's side, then direction carries it back toward the other
        // one.
        nextPan = 1.0f;
        direction = -1.0f;
    } else {
        Waves(-kWaveX, v);
        nextPan = -1.0f;
        direction = 1.0f;
    }
    count = 0;
    // Restarts the glide from wherever the pan is now, so a new wave does not make the sound jump.
    oldPan = pan;
    panAlpha = 0.0f;
    // Only a strong wave is heard from its side.
    if (v > 0.5f) {
        panSpeed = 1.0f;
    }
}

void Water::Flipbook() {
    if (matlava < 0) {
        // Draws -1 to 3. With -1 no material runs: count2 drops to -20 and a new draw follows next
        // frame, but a material drawn then waits until count2 has climbed back to 2.
        matlava = platform::Random::Range(-1, 4);
        if (matlava == -1) {
            count2 = kFlipbookPause;
        }
    }
    // count2 goes 0, 1, 2 before this holds again, so during a run a new cell appears on every
    // third call.
    if (count2 >= kFramesPerCell && matlava >= 0) {
        if (index < kFlipbookCells) {
            ++index;
        } else if (row < kFlipbookCells) {
            ++row;
            index = 1;
        } else {
            // After row 6, column 6 the run is over. count2 is not reset on this path, so a
            // material drawn on the next call advances at once.
            row = 1;
            index = 1;
            if (static_cast<std::size_t>(matlava) < lavaMaterials.size() &&
                lavaMaterials[static_cast<std::size_t>(matlava)]) {
                SetCell(*lavaMaterials[static_cast<std::size_t>(matlava)], kRestU0, kRestU1, kRestV0,
                        kRestV1);
            }
            matlava = -1;
            return;
        }
        if (static_cast<std::size_t>(matlava) < lavaMaterials.size() &&
            lavaMaterials[static_cast<std::size_t>(matlava)]) {
            const auto column = static_cast<float>(index);
            // Rows count from the top but v from the bottom, hence 7 - row. Row 1, column 2 gives
            // u 0.1666 to 0.3332 and v 0.833 to 0.9996; row 6, column 6 is nearly the rest cell,
            // so the run ends without a visible jump.
            const auto fromBottom = static_cast<float>(7 - row);
            SetCell(*lavaMaterials[static_cast<std::size_t>(matlava)], column * kCell - kCell, column * kCell,
                    fromBottom * kCell - kCell, fromBottom * kCell);
        }
        count2 = 0;
    } else {
        ++count2;
    }
}

void Water::Springs() {
    float* y = ypositions.data();
    float* v = velocities.data();
    float* a = accelerations.data();
    const float k = springconstant;
    const float d = damping;
    const float rest = baseheight;
    float f = force;
    for (int n = 0; n < kNodes; ++n) {
        // A damped spring: the pull grows with the distance from rest and with the node's speed.
        // With k 0.02 and damping 0.04, a still node 1 above rest keeps its height this frame,
        // gains velocity -0.02 and stands at 0.98 above rest next frame.
        f = k * (y[n] - rest) + v[n] * d;
        a[n] = -f;
        // The height moves by the velocity from before this frame's pull; swapping these two lines
        // would change how the waves swing.
        y[n] += v[n];
        v[n] += a[n];
    }
    force = f;
}

void Water::Spread() {
    // Each pass reads the heights only before it writes them, and each node takes its right-hand share
    // before its left-hand one: done on local copies that way, the sums are the same to the bit.
    std::array<float, kNodes> y;
    std::array<float, kNodes> v;
    std::array<float, kNodes> fromLeft{};
    std::array<float, kNodes> fromRight{};
    std::copy_n(ypositions.begin(), kNodes, y.begin());
    std::copy_n(velocities.begin(), kNodes, v.begin());
    const float s = spread;
    constexpr int last = kNodes - 1;
    // Motion reaches one node further each pass, so a push can travel up to eight nodes a frame.
    for (int pass = 0; pass < kSpreadPasses; ++pass) {
        for (int n = 1; n < kNodes; ++n) {
            // Both differences are taken from the same heights before any are changed, so the
            // result does not depend on the direction of the loop.
            fromLeft[n] = s * (y[n] - y[n - 1]);
        }
        for (int n = 0; n < last; ++n) {
            fromRight[n] = s * (y[n] - y[n + 1]);
        }
        v[0] += fromLeft[1];
        for (int n = 1; n < last; ++n) {
            // Each node receives what its neighbours computed toward it. With s 0.05 and one node
            // 1 above a flat row, each neighbour rises by 0.05 and the node falls to 0.9, so the
            // total height is kept.
            v[n] = v[n] + fromRight[n - 1] + fromLeft[n + 1];
        }
        v[last] += fromRight[last - 1];
        y[0] += fromLeft[1];
        for (int n = 1; n < last; ++n) {
            y[n] = y[n] + fromRight[n - 1] + fromLeft[n + 1];
        }
        y[last] += fromRight[last - 1];
    }
    std::copy_n(y.begin(), kNodes, ypositions.begin());
    std::copy_n(v.begin(), kNodes, velocities.begin());
    // Node 0 has no left neighbour and the last node no right one, so those two entries are not
    // written.
    std::copy_n(fromLeft.begin() + 1, last, leftDeltas.begin() + 1);
    std::copy_n(fromRight.begin(), last, rightDeltas.begin());
}

void Water::Panning(float dt) {
    // The glide takes about a third of a second at a rate of 3; drifting and fading start after
    // it.
    if (panAlpha < 1.0f) {
        panAlpha += kPanGlideRate * dt;
        pan = Mathf::Lerp(oldPan, nextPan, panAlpha);
    } else {
        if (pan > -1.0f && direction == -1.0f) {
            pan -= panSpeed * dt;
        }
        if (pan < 1.0f && direction == 1.0f) {
            pan += panSpeed * dt;
        }
        // Turns the drift round once the pan has passed an end. A speed fading from 1 to 0 over
        // five seconds covers 2.5 units, so after a strong wave, if no other follows, the pan
        // crosses from one side to the other and starts back.
        if ((pan > 1.0f || pan < -1.0f) && (direction == 1.0f || direction == -1.0f)) {
            direction = -direction;
        }
        if (panSpeed > 0.0f) {
            panSpeed -= dt / kPanFadeSeconds;
        }
    }
    if (LavaController* floor = lavaScript.Get()) {
        // Sends the pan scaled by its fading speed: pan 0.5 at speed 0.4 gives 0.2, and the sound
        // settles in the centre as the speed runs out.
        floor->SetPanParam(Mathf::Lerp(0.0f, pan, panSpeed));
    }
}

// The four values are the cell's left, right, bottom and top edges in the texture. The property
// ids are looked up in Start, so this must not run before them.
void Water::SetCell(platform::Material& material, float u0, float u1, float v0, float v1) const {
    material.SetFloat(material_value_1, u0);
    material.SetFloat(material_value_2, u1);
    material.SetFloat(material_value_3, v0);
    material.SetFloat(material_value_4, v1);
}
