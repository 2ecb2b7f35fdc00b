#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class GameObject;
class Material;
class Mesh;
class Transform;
}  // namespace platform

class LavaController;

/// The rolling top of the underground lava floor: a row of spring nodes drawn as mesh strips down to a
/// fixed bottom line. Random waves keep it moving, falling bodies splash it, its lava materials run a
/// flipbook now and then, and it steers the floor's sound toward the side of the latest wave. Lives on
/// the floor's own object; the springs count frames, not seconds.
class Water : public platform::Component {
  public:
    static constexpr int kNodes = 33;
    static constexpr int kQuads = kNodes - 1;

    /// Node x (fixed after creation), height and speed (units per frame), and last acceleration.
    std::vector<float> xpositions;
    std::vector<float> ypositions;
    std::vector<float> velocities;
    std::vector<float> accelerations;
    /// The quad objects and their four-vertex meshes.
    std::vector<platform::Ref<platform::GameObject>> meshobjects;
    std::vector<std::shared_ptr<platform::Mesh>> meshes;
    /// The object with the splash particles.
    platform::Ref<platform::GameObject> splash;
    std::shared_ptr<platform::Material> mat;
    /// Quad templates, each with a MeshFilter and a MeshRenderer.
    platform::Template watermesh;
    platform::Template watermesh2;
    platform::Template watermesh3;
    platform::Template watermesh4;
    float springconstant = 0.02f;
    float damping = 0.04f;
    /// Share of a height difference passed to the neighbours in each spread pass.
    float spread = 0.05f;
    /// Vertex z, rest height, first node x, the quads' lower edge and the span of the nodes (world units).
    float z = 0.0f;
    float baseheight = 0.0f;
    float left = 0.0f;
    float bottom = 0.0f;
    float width = 0.0f;
    /// Frames between two random waves, minus one.
    int wavetime = 0;
    int count = 0;
    int count2 = 0;
    /// Texture width of one quad.
    float tile = 0.06f;
    /// The flipbook material being animated, -1 for none.
    int matlava = -1;
    /// Flipbook row and column, 1 to 6.
    int row = 1;
    int index = 1;
    int len = 0;
    bool highQuality = true;
    /// 0 to 3 the flipbook materials, 4 the low-graphics one.
    std::vector<std::shared_ptr<platform::Material>> lavaMaterials;
    /// The floor whose "PAN" this surface drives; handed over by the floor.
    platform::Ref<LavaController> lavaScript;
    /// Panning, -1 left to 1 right; the glide's target, start and progress; the drift after it.
    float pan = 0.0f;
    float nextPan = 0.0f;
    float oldPan = 0.0f;
    float panAlpha = 0.0f;
    float direction = 0.0f;
    float panSpeed = 0.0f;
    float force = 0.0f;
    std::array<platform::Vector3, 4> Vertices{};
    std::vector<float> leftDeltas;
    std::vector<float> rightDeltas;
    int material_value_1 = 0;
    int material_value_2 = 0;
    int material_value_3 = 0;
    int material_value_4 = 0;
    platform::Ref<platform::Transform> lavaTransform;

    void Start() override;
    void Update() override;
    const platform::MethodTable& Methods() const override;

    /// A body fell in at xpos with the given strength (signed: falling in pushes down).
    void Splash(float xpos, float velocity);
    /// Pushes the node nearest to xpos.
    void Waves(float xpos, float velocity);
    /// Builds the nodes and the quads (world units).
    void SpawnWater(float Left, float Width, float Top, float Bottom);
    /// Writes the node heights into the quads.
    void UpdateMeshes();

    /// The node under xpos (nearest, a tie to the even one), or -1 off the surface.
    int NodeAt(float xpos) const;

  private:
    void RollWaves();
    void Flipbook();
    void Springs();
    void Spread();
    void Panning(float dt);
    void SetCell(platform::Material& material, float u0, float u1, float v0, float v1) const;
    void QuadCorners(int quad);
};
