/*
 * Drops library pictures from a component's child renderers on disable and puts them back by name
 * on enable.
 */
#include "game/scenes/PicturesWhileShown.hpp"

#include "game/art/SpriteLibrary.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Image.hpp"

namespace {

// Inactive children count too. A picture the library does not know is kept, since it could not be
// fetched again by name.
template <typename Drawn>
void LetGo(const platform::Component& root, std::vector<std::pair<Drawn*, std::string>>& kept) {
    kept.clear();
    for (Drawn* drawn : root.GetComponentsInChildren<Drawn>(true)) {
        if (drawn->sprite != nullptr && Art::SpriteLibrary::Has(drawn->sprite->name)) {
            kept.emplace_back(drawn, drawn->sprite->name);
            drawn->sprite = nullptr;
        }
    }
}

template <typename Drawn>
void TakeBack(std::vector<std::pair<Drawn*, std::string>>& kept) {
    for (auto& [drawn, name] : kept) {
        // A picture set in the meantime stays.
        if (drawn->sprite == nullptr) {
            drawn->sprite = Art::SpriteLibrary::Get(name);
        }
    }
    kept.clear();
}

}  // namespace

void PicturesWhileShown::OnEnable() {
    TakeBack(sprites_);
    TakeBack(images_);
}

void PicturesWhileShown::OnDisable() {
    LetGo(*this, sprites_);
    LetGo(*this, images_);
}
