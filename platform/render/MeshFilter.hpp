#pragma once

#include <memory>

#include "platform/engine/Component.hpp"

namespace platform {

class Mesh;

/// Holds the mesh its object's MeshRenderer draws.
class MeshFilter : public Component {
  public:
    /// Shared with whoever else holds it; null draws nothing.
    std::shared_ptr<Mesh> sharedMesh;

    /// The mesh, made empty on first use when there is none.
    const std::shared_ptr<Mesh>& mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh) { sharedMesh = std::move(mesh); }
};

}  // namespace platform
