#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Color.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/render/Vector4.hpp"

namespace platform {

class Shader;
class Texture;

/// A shader and its named parameters: floats, colours, vectors and textures. Names are looked up once
/// with PropertyToID and set by id (the name overloads do both). "_Color" is the main colour (white until
/// set) and "_MainTex" the main texture. Materials are shared assets (std::shared_ptr); a renderer's
/// material() makes its own copy on first use.
class Material {
  public:
    /// Throws std::logic_error for a null shader.
    explicit Material(const Shader* shader);
    /// The registered shader of that name; throws std::logic_error when there is none.
    explicit Material(std::string_view shaderName);
    /// Copies the shader and every parameter.
    Material(const Material& other);
    Material& operator=(const Material& other);

    static std::shared_ptr<Material> Create(std::string_view shaderName) {
        return std::make_shared<Material>(shaderName);
    }
    /// The material of renderers that have none: "Sprites/Default", white. Shared; do not change it.
    static const std::shared_ptr<Material>& Default();

    /// A process-wide id for a parameter name; the same name always gives the same id.
    static int PropertyToID(std::string_view property);

    const Shader& shader() const { return *shader_; }
    /// Throws std::logic_error for a null shader.
    void SetShader(const Shader* shader);

    void SetFloat(int id, float value);
    void SetFloat(std::string_view property, float value) { SetFloat(PropertyToID(property), value); }
    void SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetInt(std::string_view property, int value) {
        SetFloat(PropertyToID(property), static_cast<float>(value));
    }
    /// 0 when never set.
    float GetFloat(int id) const;
    float GetFloat(std::string_view property) const { return GetFloat(PropertyToID(property)); }
    /// fallback when never set.
    float GetFloatOr(int id, float fallback) const;

    void SetColor(int id, Color value);
    void SetColor(std::string_view property, Color value) { SetColor(PropertyToID(property), value); }
    /// Transparent black when never set ("_Color" starts white).
    Color GetColor(int id) const;
    Color GetColor(std::string_view property) const { return GetColor(PropertyToID(property)); }

    void SetVector(int id, Vector4 value);
    void SetVector(std::string_view property, Vector4 value) { SetVector(PropertyToID(property), value); }
    /// Zero when never set.
    Vector4 GetVector(int id) const;
    Vector4 GetVector(std::string_view property) const { return GetVector(PropertyToID(property)); }

    /// The material shares the texture; null clears the slot.
    void SetTexture(int id, std::shared_ptr<Texture> texture);
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
        SetTexture(PropertyToID(property), std::move(texture));
    }
    /// Null when never set.
    std::shared_ptr<Texture> GetTexture(int id) const;
    std::shared_ptr<Texture> GetTexture(std::string_view property) const {
        return GetTexture(PropertyToID(property));
    }

    /// True when some parameter of that name was set (the main colour always is).
    bool HasProperty(int id) const;
    bool HasProperty(std::string_view property) const { return HasProperty(PropertyToID(property)); }

    /// "_Color".
    Color color() const;
    void SetColor(Color value);
    /// "_MainTex".
    std::shared_ptr<Texture> mainTexture() const;
    void SetMainTexture(std::shared_ptr<Texture> texture);
    /// Texture coordinates are multiplied by mainTextureScale, then mainTextureOffset is added.
    Vector2 mainTextureOffset;
    Vector2 mainTextureScale = Vector2::one();

    std::string name;

    /// Grows with every parameter change; effects compare it to refresh what they cached.
    std::uint64_t version() const { return version_; }
    /// State a shader effect keeps between draws of this material (a baked picture). Not copied.
    mutable std::shared_ptr<void> effectCache;

  private:
    template <class T>
    using Slots = std::vector<std::pair<int, T>>;

    const Shader* shader_;
    Slots<float> floats_;
    Slots<Color> colors_;
    Slots<Vector4> vectors_;
    Slots<std::shared_ptr<Texture>> textures_;
    std::uint64_t version_ = 1;
};

}  // namespace platform
