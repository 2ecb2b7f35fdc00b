/*
 * Creates the mesh on demand, so callers of mesh() never receive null.
 */
#include "platform/render/MeshFilter.hpp"

#include "platform/render/Mesh.hpp"

namespace platform {

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
    if (!sharedMesh) {
        sharedMesh = Mesh::Create();
    }
    return sharedMesh;
}

}  // namespace platform
