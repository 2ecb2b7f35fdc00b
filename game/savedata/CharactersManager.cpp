/*
 * Finds the active character by walking the characters category in order and parsing the
 * description of the first good that is equipped; OnDestroy clears instance only if a newer
 * component has not replaced it.
 */
#include "game/savedata/CharactersManager.hpp"

#include "game/store/StoreAssets.hpp"
#include "platform/services/Economy.hpp"

CharactersManager* CharactersManager::instance = nullptr;

void CharactersManager::Awake() {
    instance = this;
}

void CharactersManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

Models::CharacterInfo CharactersManager::GetActiveCharacter() const {
    for (const std::string& id : StoreAssets::CHARACTERS_CATEGORY.itemIds) {
        if (platform::Economy::IsVirtualGoodEquipped(id)) {
            return Models::CharacterInfo::FromJson(platform::Economy::GetItemByItemId(id).description);
        }
    }
    return {};
}
