/*
 * Keeps a material's parameters as small vectors of id and value pairs, one vector per value type,
 * searched from front to back. Names turn into ids through one process-wide table, so the setters
 * and getters compare integers only. Each setter writes its slot and then raises version_, while
 * changing the shader or assigning another material also drops effectCache. The main colour and
 * main texture use these same slots, through ids looked up once.
 */
#include "platform/render/Material.hpp"

#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/render/Shader.hpp"

namespace platform {
namespace {

// The pointer leads into the vector and is valid only until PutSlot makes that vector grow, so the
// getters copy the value out at once.
template <class T>
const T* FindSlot(const std::vector<std::pair<int, T>>& slots, int id) {
    for (const auto& [key, value] : slots) {
        if (key == id) {
            return &value;
        }
    }
    return nullptr;
}

// Overwriting in place keeps at most one entry per id, which is why FindSlot may stop at its first
// match.
template <class T>
void PutSlot(std::vector<std::pair<int, T>>& slots, int id, T value) {
    for (auto& [key, existing] : slots) {
        if (key == id) {
            existing = std::move(value);
            return;
        }
    }
    slots.emplace_back(id, std::move(value));
}

// Numbering starts at 1, so 0 is not handed out as an id.
struct NameTable {
    std::unordered_map<std::string, int> ids;
    int next = 1;
};

// Built on the first call, so ids can be requested while another file's statics are still being
// initialised.
NameTable& Names() {
    static NameTable table;
    return table;
}

// Looks the shader up before the delegated constructor runs, so a wrong name is reported by name
// and not as a null shader.
const Shader* Required(std::string_view shaderName) {
    const Shader* shader = Shader::Find(shaderName);
    if (shader == nullptr) {
        throw std::logic_error("Material: no shader named \"" + std::string(shaderName) + "\"");
    }
    return shader;
}

int ColorId() {
    static const int id = Material::PropertyToID("_Color");
    return id;
}

int MainTexId() {
    static const int id = Material::PropertyToID("_MainTex");
    return id;
}

}  // namespace

int Material::PropertyToID(std::string_view name) {
    NameTable& table = Names();
    // A known name keeps its id, and next moves on only after a real insert: the first name gets
    // 1, the second 2, and the first again still 1.
    auto [it, added] = table.ids.try_emplace(std::string(name), table.next);
    if (added) {
        ++table.next;
    }
    return it->second;
}

Material::Material(const Shader* shader) : shader_(shader) {
    if (shader_ == nullptr) {
        throw std::logic_error("Material: a material needs a shader");
    }
    // Written directly to the slot and not through SetColor, so a new material still starts at
    // version 1.
    PutSlot(colors_, ColorId(), Color::white());
}

Material::Material(std::string_view shaderName) : Material(Required(shaderName)) {}

// effectCache is left out, so the copy starts without one, and version_ restarts at 1. Textures
// are shared with the source, not duplicated.
Material::Material(const Material& other)
    : mainTextureOffset(other.mainTextureOffset),
      mainTextureScale(other.mainTextureScale),
      name(other.name),
      shader_(other.shader_),
      floats_(other.floats_),
      colors_(other.colors_),
      vectors_(other.vectors_),
      textures_(other.textures_) {}

Material& Material::operator=(const Material& other) {
    if (this != &other) {
        shader_ = other.shader_;
        floats_ = other.floats_;
        colors_ = other.colors_;
        vectors_ = other.vectors_;
        textures_ = other.textures_;
        mainTextureOffset = other.mainTextureOffset;
        mainTextureScale = other.mainTextureScale;
        name = other.name;
        effectCache.reset();
        // Counts on from this object's own version instead of taking the other's: 5 assigned from
        // 2 becomes 6, so whoever remembered 5 sees a change.
        ++version_;
    }
    return *this;
}

const std::shared_ptr<Material>& Material::Default() {
    static const std::shared_ptr<Material> material = [] {
        auto made = Create("Sprites/Default");
        made->name = "Default";
        return made;
    }();
    return material;
}

void Material::SetShader(const Shader* shader) {
    if (shader == nullptr) {
        throw std::logic_error("Material: a material needs a shader");
    }
    shader_ = shader;
    // Parameters stay in place across a shader change; only the state kept for the old shader
    // goes.
    effectCache.reset();
    ++version_;
}

void Material::SetFloat(int id, float value) {
    PutSlot(floats_, id, value);
    ++version_;
}

float Material::GetFloat(int id) const {
    return GetFloatOr(id, 0.0f);
}

float Material::GetFloatOr(int id, float fallback) const {
    const float* value = FindSlot(floats_, id);
    return value != nullptr ? *value : fallback;
}

void Material::SetColor(int id, Color value) {
    PutSlot(colors_, id, value);
    ++version_;
}

Color Material::GetColor(int id) const {
    const Color* value = FindSlot(colors_, id);
    return value != nullptr ? *value : Color::clear();
}

void Material::SetVector(int id, Vector4 value) {
    PutSlot(vectors_, id, value);
    ++version_;
}

Vector4 Material::GetVector(int id) const {
    const Vector4* value = FindSlot(vectors_, id);
    return value != nullptr ? *value : Vector4();
}

void Material::SetTexture(int id, std::shared_ptr<Texture> texture) {
    // A null texture is stored as an entry, so GetTexture returns null while HasProperty stays
    // true.
    PutSlot(textures_, id, std::move(texture));
    ++version_;
}

std::shared_ptr<Texture> Material::GetTexture(int id) const {
    const std::shared_ptr<Texture>* value = FindSlot(textures_, id);
    return value != nullptr ? *value : nullptr;
}

// The four vectors are independent, so one id may hold a float and a colour at once.
bool Material::HasProperty(int id) const {
    return FindSlot(floats_, id) != nullptr || FindSlot(colors_, id) != nullptr ||
           FindSlot(vectors_, id) != nullptr || FindSlot(textures_, id) != nullptr;
}

Color Material::color() const {
    return GetColor(ColorId());
}
void Material::SetColor(Color value) {
    SetColor(ColorId(), value);
}
std::shared_ptr<Texture> Material::mainTexture() const {
    return GetTexture(MainTexId());
}
void Material::SetMainTexture(std::shared_ptr<Texture> texture) {
    SetTexture(MainTexId(), std::move(texture));
}

}  // namespace platform
