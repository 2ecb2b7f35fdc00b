#include "game/art/SpriteLibrary.hpp"

#include <map>
#include <stdexcept>

#include "game/art/ArtCatalog.hpp"

namespace Art {
namespace {

struct Entry {
    SpriteLibrary::Paint paint;
    std::shared_ptr<platform::Sprite> sprite;
};

std::map<std::string, Entry, std::less<>>& Entries() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

void EnsureCatalog() {
    static const bool done = [] {
        ArtCatalog::RegisterAll();
        return true;
    }();
    (void)done;
}

}  // namespace

const std::shared_ptr<platform::Sprite>& SpriteLibrary::Get(std::string_view name) {
    EnsureCatalog();
    auto& entries = Entries();
    auto it = entries.find(name);
    if (it == entries.end()) {
        throw std::logic_error("SpriteLibrary: no sprite named \"" + std::string(name) + "\"");
    }
    if (!it->second.sprite) {
        it->second.sprite = it->second.paint();
        if (!it->second.sprite) {
            throw std::logic_error("SpriteLibrary: painting \"" + std::string(name) + "\" gave nothing");
        }
        it->second.sprite->name = it->first;
    }
    return it->second.sprite;
}

void SpriteLibrary::Register(std::string name, Paint paint) {
    if (!paint) {
        throw std::logic_error("SpriteLibrary: \"" + name + "\" needs a painter");
    }
    Entries().insert_or_assign(std::move(name), Entry{std::move(paint), nullptr});
}

bool SpriteLibrary::Has(std::string_view name) {
    EnsureCatalog();
    return Entries().find(name) != Entries().end();
}

std::vector<std::string> SpriteLibrary::Names() {
    EnsureCatalog();
    std::vector<std::string> names;
    for (const auto& [name, entry] : Entries()) {
        names.push_back(name);
    }
    return names;
}

void SpriteLibrary::PaintAll() {
    for (const std::string& name : Names()) {
        Get(name);
    }
}

void SpriteLibrary::Forget() {
    for (auto& [name, entry] : Entries()) {
        entry.sprite.reset();
    }
}

}  // namespace Art
