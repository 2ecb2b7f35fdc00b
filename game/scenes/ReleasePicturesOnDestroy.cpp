/*
 * Hands each listed picture name to the sprite library for release when the object is destroyed.
 */
#include "game/scenes/ReleasePicturesOnDestroy.hpp"

#include "game/art/SpriteLibrary.hpp"

void ReleasePicturesOnDestroy::OnDestroy() {
    for (const std::string& picture : pictures) {
        Art::SpriteLibrary::Release(picture);
    }
}
