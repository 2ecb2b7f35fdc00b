#pragma once

#include <functional>
#include <string>

#include "platform/render/Shader.hpp"

namespace platform {

/// The shader effects every build has (see Shader.hpp for what each does with its parameters).
class BuiltinEffects {
  public:
    using Add = std::function<void(std::string, Shader::Effect)>;

    /// Hands every built-in shader to add, by name.
    static void RegisterAll(const Add& add);

    static void Tint(ShaderDraw& draw);
    static void Additive(ShaderDraw& draw);
    static void Cloth(ShaderDraw& draw);
    static void Fill(ShaderDraw& draw);
    static void Flipbook(ShaderDraw& draw);
    static void Freeze(ShaderDraw& draw);
};

}  // namespace platform
