/*
 * Keeps the player record in memory as an optional and mirrors it to the protected preferences
 * under a single key and secure key index. Setup has to run first: it fills the optional from the
 * stored text or with a fresh record. Until then the getters throw through Record and the setters
 * throw through Persist. Each setter changes the record in memory and then writes the whole record
 * again as compact JSON.
 */
#include "game/savedata/PlayerManager.hpp"

#include "game/models/Constants.hpp"
#include "game/savedata/SecurePlayerPrefs.hpp"
#include "platform/engine/Log.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/Json.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

PlayerManager* PlayerManager::instance = nullptr;

void PlayerManager::Awake() {
    instance = this;
}

void PlayerManager::OnDestroy() {
    // A newer manager may already have taken the pointer in its Awake; destroying the older one
    // must not clear it.
    if (instance == this) {
        instance = nullptr;
    }
}

void PlayerManager::Setup() {
    const std::string_view key = Constants::KEYS_PLAYER;
    const int index = Constants::SECURE_INDEX_PLAYER;
    std::optional<Models::Player> loaded;
    // The check comes before the parse, so text without a matching check entry never reaches the
    // JSON parser.
    if (SecurePlayerPrefs::VerifyString(key, index)) {
        const std::string text = SecurePlayerPrefs::GetString(key);
        if (!text.empty()) {
            try {
                loaded = platform::ParseJson(text).get<Models::Player>();
            } catch (const platform::JsonError& error) {
                platform::Log::Warning(
                    "The stored player record does not parse ({}); starting again at level 0", error.what());
            }
        }
    } else if (platform::PlayerPrefs::HasKey(key)) {
        platform::Log::Warning("The stored player record fails its check; starting again at level 0");
    }
    if (!loaded) {
        Player = Models::Player{};
        Persist();
        return;
    }
    // A level beyond the tables would index past them; stars above the level's size are the
    // mission-complete screen's to settle.
    loaded->level = std::clamp(loaded->level, MIN_LEVEL, MAX_LEVEL);
    loaded->currentLevelStars = std::max(loaded->currentLevelStars, 0);
    // A stored level of 20 has become 14 here and -3 has become 0. The corrected values reach the
    // store only with the next Persist.
    Player = *loaded;
}

void PlayerManager::Persist() {
    if (!Player) {
        throw std::logic_error("Serializing null Player");
    }
    SecurePlayerPrefs::SetString(Constants::KEYS_PLAYER, platform::ToCompactText(platform::Json(*Player)),
                                 Constants::SECURE_INDEX_PLAYER);
}

// The range is applied in Setup, not here, so callers pass a level within MIN_LEVEL..MAX_LEVEL.
void PlayerManager::SetLevel(int level) {
    if (Player) {
        Player->level = level;
    }
    Persist();
}

void PlayerManager::SetCurrentLevelStars(int stars) {
    if (Player) {
        Player->currentLevelStars = stars;
    }
    Persist();
}

int PlayerManager::GetLevel() const {
    return Record().level;
}

int PlayerManager::GetCurrentLevelStars() const {
    return Record().currentLevelStars;
}

const Models::Player& PlayerManager::Record() const {
    if (!Player) {
        throw std::logic_error("The player record is read before PlayerManager::Setup");
    }
    return *Player;
}
