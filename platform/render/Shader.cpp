/*
 * Holds the process-wide table of shaders by name. Find and Register both make sure the built-in
 * effects are in first, then look up or insert. Entries are never removed, so pointers and
 * references to shaders stay good while the table lives.
 */
#include "platform/render/Shader.hpp"

#include <map>
#include <memory>
#include <stdexcept>

#include "platform/render/BuiltinEffects.hpp"
#include "platform/render/Material.hpp"

namespace platform {
namespace {

std::map<std::string, std::unique_ptr<Shader>, std::less<>>& Registry() {
    // std::less<> lets Find search with a string_view without building a string.
    static std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
    return shaders;
}

}  // namespace

Shader& Shader::Insert(std::string name, Effect effect) {
    if (!effect) {
        throw std::logic_error("Shader::Register: \"" + name + "\" needs an effect");
    }
    auto& shaders = Registry();
    auto it = shaders.find(name);
    if (it != shaders.end()) {
        it->second->effect_ = std::move(effect);  // keeps the address materials hold
        return *it->second;
    }
    // The name is copied here because it is moved into the map as the key afterwards.
    auto shader = std::make_unique<Shader>(name, std::move(effect));
    Shader& result = *shader;
    shaders.emplace(std::move(name), std::move(shader));
    return result;
}

void Shader::EnsureBuiltins() {
    // The static's initialiser runs once. It calls Insert, not Register, because Register would
    // come back here while the static is still being initialised.
    static const bool done = [] {
        BuiltinEffects::RegisterAll(
            [](std::string name, Effect effect) { Insert(std::move(name), std::move(effect)); });
        return true;
    }();
    (void)done;
}

const Shader* Shader::Find(std::string_view name) {
    EnsureBuiltins();
    auto& shaders = Registry();
    auto it = shaders.find(name);
    return it != shaders.end() ? it->second.get() : nullptr;
}

const Shader& Shader::Register(std::string name, Effect effect) {
    // The built-ins go in first, so a caller's effect under a built-in name replaces that one and
    // is not overwritten later.
    EnsureBuiltins();
    return Insert(std::move(name), std::move(effect));
}

int Shader::PropertyToID(std::string_view name) {
    return Material::PropertyToID(name);
}

}  // namespace platform
