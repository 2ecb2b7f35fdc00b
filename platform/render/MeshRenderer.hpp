#pragma once

#include <vector>

#include "platform/render/RenderVertex.hpp"
#include "platform/render/Renderer.hpp"

namespace platform {

/// Draws the mesh of the MeshFilter on the same object, with its material (main texture "_MainTex").
class MeshRenderer : public Renderer {
  public:
    Bounds bounds() const override;
    void Draw(RenderContext& context) override;

  private:
    std::vector<RenderVertex> world_;
};

}  // namespace platform
