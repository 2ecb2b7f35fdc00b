/*
 * Draws a mesh by moving its vertices to world space on the CPU and passing them on with the
 * mesh's own indices. The world_ buffer is kept between draws to reuse its memory.
 */
#include "platform/render/MeshRenderer.hpp"

#include "platform/engine/Transform.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/RenderContext.hpp"

namespace platform {

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Transform* t = transform();
    if (filter == nullptr || !filter->sharedMesh || filter->sharedMesh->vertices.empty()) {
        return Bounds(t->position(), Vector3::zero());
    }
    const Bounds local = filter->sharedMesh->bounds();
    const Vector3 lo = local.min();
    const Vector3 hi = local.max();
    // Corner 0 is lo; the loop adds the other seven, with the bits of i choosing hi or lo per
    // axis: i = 5 takes hi.x, lo.y, hi.z. All eight are needed because rotation can make any
    // corner the outermost.
    Bounds result(t->TransformPoint(lo), Vector3::zero());
    for (int i = 1; i < 8; ++i) {
        result.Encapsulate(
            t->TransformPoint({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z}));
    }
    return result;
}

void MeshRenderer::Draw(RenderContext& context) {
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (filter == nullptr || !filter->sharedMesh) {
        return;
    }
    const Mesh& mesh = *filter->sharedMesh;
    if (mesh.vertices.empty() || mesh.triangles.empty()) {
        return;
    }
    // Must come before the loop, which indexes uv and colors by vertex number.
    mesh.Validate();
    const Transform* t = transform();
    const Vector3 position = t->position();
    const Quaternion rotation = t->rotation();
    const Vector3 scale = t->lossyScale();
    world_.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        world_[i].position = position + rotation * Vector3::Scale(mesh.vertices[i], scale);
        world_[i].uv = mesh.uv.empty() ? Vector2() : mesh.uv[i];
        world_[i].color = mesh.colors.empty() ? Color::white() : mesh.colors[i];
    }
    context.DrawMesh(world_, mesh.triangles, drawMaterial());
}

}  // namespace platform
