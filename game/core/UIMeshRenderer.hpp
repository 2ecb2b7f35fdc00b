#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"

namespace platform {
class Material;
class Sprite;
class Texture2D;
}  // namespace platform

/// Feeds pictures into the texture slots of its image's material, in its first frame: slot ShaderInputs[i]
/// gets a copy of sprites[i]'s pixels, so an effect can read several pictures from one material.
class UIMeshRenderer : public platform::Component {
  public:
    /// Kept for the scene data; the image's own material is the one fed.
    std::shared_ptr<platform::Material> material;
    /// Material texture parameter names, one per sprite (scene data).
    std::vector<std::string> ShaderInputs;
    std::vector<std::shared_ptr<platform::Sprite>> sprites;

    /// A new picture of the sprite's size holding the pixels of the sprite's rect. Throws std::logic_error
    /// for a null sprite or one whose texture keeps no pixels in memory.
    static std::shared_ptr<platform::Texture2D> textureFromSprite(const platform::Sprite* sprite);

    void Start() override;
};
