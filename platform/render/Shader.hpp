#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/render/RenderVertex.hpp"

namespace platform {

class Material;
class RenderContext;
class Texture;

/// One draw handed to a shader effect: geometry already in target pixels, tinted by its renderer.
struct ShaderDraw {
    RenderContext& context;
    const Material& material;
    /// The picture the renderer draws (its sprite's texture, or the material's main texture); may be null.
    Texture* texture;
    /// The effect may change these before it submits them.
    std::span<RenderVertex> vertices;
    std::span<const int> indices;
};

/// What a material does when it draws, by name: a small C++ effect that turns one draw into device
/// submissions (RenderContext::Submit). Shaders are registered once and live for the process.
/// Built in: "Sprites/Default" (and "UI/Default"): texture x vertex colour x "_Color"; "Sprites/Additive";
/// "Sprites/Cloth": "_TexMask" marks where "_Color" recolours the picture; "Sprites/Fill": only the part of
/// the picture up to "_Value" (0..1) shows, from the left or, with "_FillVertical" 1, from the bottom;
/// "Sprites/Flipbook": the cell "_Frame" of a "_Columns" x "_Rows" sheet, read left to right from the top;
/// "Screen/Freeze": "_MainTexture" crossfaded into "_SecTexture" by "_Blend" (0..1), tinted by "_Color".
class Shader {
  public:
    using Effect = std::function<void(ShaderDraw&)>;

    /// The shader of that name, or null when there is none.
    static const Shader* Find(std::string_view name);
    /// Adds a shader, or replaces the effect of an existing one (its address stays the same).
    static const Shader& Register(std::string name, Effect effect);
    /// Same as Material::PropertyToID.
    static int PropertyToID(std::string_view name);

    const std::string& name() const { return name_; }
    void Apply(ShaderDraw& draw) const { effect_(draw); }

    Shader(std::string name, Effect effect) : name_(std::move(name)), effect_(std::move(effect)) {}
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

  private:
    static Shader& Insert(std::string name, Effect effect);
    static void EnsureBuiltins();

    std::string name_;
    Effect effect_;
};

}  // namespace platform
