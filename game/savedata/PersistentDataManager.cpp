/*
 * Loads, repairs and stores the player's settings, missions and cloth colours, and starts up other
 * managers once the economy is ready. Awake works on the preferences and fills AvailableSettings
 * and AvailableMissions; Start then finds the economy running or starts it, and both ways lead to
 * onStoreInitialized, whose steps include loading the colours. Setting and mission lists are kept
 * as a JSON array of ids plus one record under each id. Missions and colours must also pass a
 * check tied to their own secure index. The update methods write the store before the copy in
 * memory.
 */
#include "game/savedata/PersistentDataManager.hpp"

#include "game/core/ListExtenstions.hpp"
#include "game/hazards/PowerUpsGen.hpp"
#include "game/menus/ModalOptionsManager.hpp"
#include "game/models/Constants.hpp"
#include "game/progression/FreeCoinRewardManager.hpp"
#include "game/progression/GiftManager.hpp"
#include "game/progression/MissionManager.hpp"
#include "game/progression/PopulateMissionStars.hpp"
#include "game/progression/TemporalManager.hpp"
#include "game/savedata/MissionCatalogue.hpp"
#include "game/savedata/PlayerManager.hpp"
#include "game/savedata/SecurePlayerPrefs.hpp"
#include "game/services/AdHandler.hpp"
#include "game/services/SocialHelper.hpp"
#include "game/store/CustomClothesManager.hpp"
#include "game/store/MainCustomClothesManager.hpp"
#include "game/store/StoreAssets.hpp"
#include "game/store/StoreCustomClothesManager.hpp"
#include "game/store/StoreFreeCoinsManager.hpp"
#include "game/store/StoreMoreAcornsManager.hpp"
#include "game/store/StoreUpgradesManager.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/input/Device.hpp"
#include "platform/services/Economy.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/Json.hpp"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <utility>

namespace {

using Models::Mission;
using Models::SettingsOption;

// The index given when a value is stored is the one its check is later made with, so writes and
// checks of the same data have to use the same constant.
constexpr int kMissions = Constants::SECURE_INDEX_MISSIONS;
constexpr int kCloths = Constants::SECURE_INDEX_CLOTHS;
// Stored colour indices above this are taken as edited; one past a cloth's own palette shows its first
// colour, so it is kept.
constexpr int kHighestColorIndex = 6;

// Throws platform::JsonError unless the text is a JSON array of texts.
std::vector<std::string> ParseIdList(const std::string& text) {
    // Valid JSON can still have the wrong shape, so that is tested after parsing: ["a","b"] gives
    // two ids in that order, [] gives none, and {"a":1} or ["a",3] throws. Repeated ids are kept.
    const platform::Json json = platform::ParseJson(text);
    if (!json.is_array()) {
        throw platform::JsonError(std::string("id list must be an array, but is ") + json.type_name());
    }
    std::vector<std::string> ids;
    ids.reserve(json.size());
    for (const auto& id : json) {
        if (!id.is_string()) {
            throw platform::JsonError(std::string("id list entries must be texts, but one is ") +
                                      id.type_name());
        }
        ids.push_back(id.get<std::string>());
    }
    return ids;
}

// Writes the itemIDs alone, in the order of the records, which is the form ParseIdList reads back.
// No records give [], not an empty text. The records themselves have to be stored separately,
// under their own ids.
template <class Record>
std::string IdListText(const std::vector<Record>& records) {
    platform::Json ids = platform::Json::array();
    for (const Record& record : records) {
        ids.push_back(record.itemID);
    }
    return platform::ToCompactText(ids);
}

template <class Record>
std::string RecordText(const Record& record) {
    return platform::ToCompactText(platform::Json(record));
}

// The itemID is itself the storage key, and kMissions is the index LoadMissions verifies with.
// Mission writes go through here so that key and index stay in step with that reader.
void StoreMission(const Mission& mission) {
    SecurePlayerPrefs::SetString(mission.itemID, RecordText(mission), kMissions);
}

std::vector<std::string> ClothIds() {
    std::vector<std::string> ids;
    // Joins the six clothing categories in this order without removing repeats. A category left
    // out here would get no default colours from InitCustomClothsColors, and its stored colours
    // would not be loaded.
    for (const auto* category : {&StoreAssets::CC_CHEST_CATEGORY, &StoreAssets::CC_EYES_CATEGORY,
                                 &StoreAssets::CC_HEAD_CATEGORY, &StoreAssets::CC_MOUTH_CATEGORY,
                                 &StoreAssets::CC_PAW_L_CATEGORY, &StoreAssets::CC_PAW_R_CATEGORY}) {
        ids.insert(ids.end(), category->itemIds.begin(), category->itemIds.end());
    }
    return ids;
}

// Any record failing its check, or not parsing, drops all stored progress: nothing, with a warning.
std::optional<std::vector<Mission>> LoadMissions(const std::string& idList) {
    try {
        std::vector<Mission> missions;
        for (const std::string& id : ParseIdList(idList)) {
            // The check comes before the parse, so a record that fails it contributes nothing. One
            // failure ends the load: if the third of five ids fails, the two missions already read
            // are dropped with the rest.
            if (!SecurePlayerPrefs::VerifyString(id, kMissions)) {
                platform::Log::Warning("Stored mission {} fails its check, catalogue rebuilt", id);
                return std::nullopt;
            }
            missions.push_back(platform::ParseJson(SecurePlayerPrefs::GetString(id)).get<Mission>());
        }
        return missions;
    } catch (const platform::JsonError& error) {
        platform::Log::Warning("Stored missions are damaged, catalogue rebuilt: {}", error.what());
        return std::nullopt;
    }
}

// Both the loading and the saving of colours build their key here. A change to the suffix would
// make them look under new keys and leave the colours already stored behind.
std::string ColorKey(std::string_view clothId) {
    return std::string(clothId) + std::string(Constants::CLOTH_SUFFIX);
}

// The economy keeps its own file beside the preferences, in the same data folder.
std::filesystem::path EconomyStorePath() {
    return platform::PlayerPrefs::Store().Path().parent_path() / platform::DataFolder::kEconomyFileName;
}

// The ready event comes once per start of the economy, a frame after it, and the scene that started it
// may be gone by then: it goes to the owner that is live when it arrives, which ignores it when its own
// first frame already ran the set-up.
void ListenForStoreReady() {
    // A function-local static is built on the first call only, so the Start of a later scene adds
    // no second listener. The lambda captures nothing because the subscription outlives the
    // component that made it.
    static const platform::Subscription subscription = platform::Economy::storeInitialized().Subscribe([] {
        if (PersistentDataManager::instance != nullptr) {
            PersistentDataManager::instance->onStoreInitialized();
        }
    });
}

}  // namespace

PersistentDataManager* PersistentDataManager::instance = nullptr;

void PersistentDataManager::Awake() {
    instance = this;
    // One transaction: a start-up cut short leaves the store as it was, never half wiped or half built.
    platform::PlayerPrefs::Store().Transaction([this] {
        // The number is read only once its check has passed. The minimum itself is too old: with a
        // minimum of 3, a stored 3 is wiped and a 4 is kept. DeleteAll clears settings and cloth
        // colours along with missions, so it has to run before the two set-ups below, which write
        // defaults into the emptied store.
        if (!SecurePlayerPrefs::VerifyInt(Constants::KEYS_MISSIONS_VERSION, kMissions) ||
            SecurePlayerPrefs::GetInt(Constants::KEYS_MISSIONS_VERSION) <= MISSIONS_MINIMUM_VERSION) {
            platform::Log::Info("Database version below minimum, Game will be RESET");
            platform::PlayerPrefs::DeleteAll();
        }
        // Only the log depends on this test. After a wipe the marker is gone too, so a reset also
        // logs the lost-data message.
        if (platform::PlayerPrefs::HasKey(Constants::KEYS_SETTINGS_SETUP)) {
            platform::Log::Warning("There is user data available");
        } else {
            platform::Log::Error("USER DATA IS LOST OR NOT FOUND");
        }
        SetupSettings();
        SetupMissions();
    });
}

void PersistentDataManager::Start() {
    // The listener has to be in place before Initialize, as the ready event is what runs the
    // set-up on a first load. When the economy is already running, its event may have passed, so
    // the set-up is called directly.
    ListenForStoreReady();
    if (platform::Economy::IsInitialized()) {
        onStoreInitialized();
        return;
    }
    // The first load of the process: the set-up follows the ready event.
    platform::Economy::Initialize(StoreAssets(), EconomyStorePath());
    SocialHelper::Initialize();
}

void PersistentDataManager::OnDestroy() {
    // The next scene's Awake may run before this component is destroyed. instance then points to
    // the newer one already, and clearing it would leave the game without a manager.
    if (instance == this) {
        instance = nullptr;
    }
}

void PersistentDataManager::onStoreInitialized() {
    if (storeSetUp_) {
        return;
    }
    // Set before the steps run, so a call that arrives during or after them returns at once. It
    // also means that a set-up stopped by an exception is not started again on this component.
    storeSetUp_ = true;
    setUpSteps.clear();
    // The name is recorded after the step returns, so setUpSteps lists the completed steps in
    // order. A step that throws leaves its name out and stops those after it; an absent manager
    // just leaves a gap.
    auto step = [this](std::string_view name, auto&& run) {
        run();
        setUpSteps.push_back(name);
    };
    // The order is fixed: later steps read what earlier ones set up. Steps whose managers the game does
    // not have yet are left out where they stand (none now).
    step("freeOffers", [] { FreeCoinRewardManager::Initialize(); });
    if (missionManager) {
        step("missions", [&] { missionManager->Setup(); });
    }
    if (moreAcornsManager) {
        step("moreAcorns", [&] { moreAcornsManager->Setup(); });
    }
    if (upgradesManager) {
        step("upgrades", [&] { upgradesManager->Setup(); });
    }
    if (freeCoinsManager) {
        step("freeAcorns", [&] { freeCoinsManager->Setup(); });
    }
    if (optionsManager) {
        step("settings", [&] { optionsManager->Setup(); });
    }
    if (powerUpsGenerator) {
        step("powerUps", [&] { powerUpsGenerator->Setup(); });
    }
    step("gifts", [] { GiftManager::Setup(); });
    step("visitTimer", [] { TemporalManager::Initialize(); });
    if (PlayerManager* player = PlayerManager::GetInstance()) {
        step("player", [&] { player->Setup(); });
    }
    if (starsPopulateScript) {
        step("levelBar", [&] { starsPopulateScript->UpdateMissionLevel(); });
    }
    // Repeating this on each scene load is harmless to the balance: 0 becomes 1, and 1 or more
    // stays as it is.
    step("defaultCharacter", [] {
        const std::string raccoon(Constants::STORE_CHARACTERS_RACCOON);
        if (platform::Economy::GetItemBalance(raccoon) <= 0) {
            platform::Economy::GiveItem(raccoon, 1);
        }
    });
    // ClothEquipedColorsMap is filled here and not in Awake, so this step has to stay ahead of the
    // clothing managers' own set-up.
    step("clothColours", [this] { InitCustomClothsColors(); });
    if (CustomClothesManager* dresser = CustomClothesManager::GetInstance()) {
        step("clothes", [&] { dresser->Setup(); });
    }
    if (customClothesManager) {
        step("clothesStore", [&] { customClothesManager->Setup(); });
    }
    if (mainClothsManager) {
        step("wardrobe", [&] { mainClothsManager->Setup(); });
    }
    if (platform::Device::deviceType() == platform::DeviceType::Handheld) {
        step("ads", [] { AdHandler::Setup(); });
    }
}

// Settings.

std::vector<SettingsOption> PersistentDataManager::GetOptionsList() {
    // This order becomes the order of AvailableSettings and of the stored id list after a reset or
    // an update. Changing an entry's text key, icon or default does not reach a player who has a
    // readable record for it, since UpdateBaseSettings keeps that record whole.
    std::vector<SettingsOption> options;
    ListExtenstions::AddMany(options,
                             SettingsOption(std::string(Constants::SETTINGS_IDS_SOUND), "options_sound",
                                            "Options Icons/Sound", true),
                             SettingsOption(std::string(Constants::SETTINGS_IDS_MUSIC), "options_music",
                                            "Options Icons/Music", true),
                             SettingsOption(std::string(Constants::SETTINGS_IDS_VIBRATION),
                                            "options_vibration", "Options Icons/Vibration", true),
                             SettingsOption(std::string(Constants::SETTINGS_IDS_BATTERY), "options_battery",
                                            "Options Icons/Battery", false),
                             SettingsOption(std::string(Constants::SETTINGS_IDS_GRAPHICS), "options_graphics",
                                            "Options Icons/Graphics", true),
                             SettingsOption(std::string(Constants::SETTINGS_IDS_HELP_SIGNS),
                                            "options_help_signs", "Options Icons/HelpSigns", true),
                             SettingsOption(std::string(Constants::SETTINGS_IDS_TUTORIAL), "options_tutorial",
                                            "Options Icons/Tutorial", true),
                             SettingsOption(std::string(Constants::SETTINGS_IDS_DEBUGGER), "options_debugger",
                                            std::nullopt, true));
    return options;
}

// Returns nothing for a missing, unreadable or misplaced record and leaves the remedy to the
// caller: SetupSettings resets all settings, while UpdateBaseSettings puts in the one default.
std::optional<SettingsOption> PersistentDataManager::LoadSetting(const std::string& id) const {
    if (!platform::PlayerPrefs::HasKey(id)) {
        return std::nullopt;
    }
    try {
        SettingsOption option = platform::ParseJson(SecurePlayerPrefs::GetString(id)).get<SettingsOption>();
        // A record can parse and still be the wrong one. If the key for sound held the record for
        // music, accepting it would give two music entries and no sound.
        if (option.itemID != id) {
            platform::Log::Warning("Stored setting {} holds the record of {}", id, option.itemID);
            return std::nullopt;
        }
        return option;
    } catch (const platform::JsonError& error) {
        platform::Log::Warning("Stored setting {} is damaged: {}", id, error.what());
        return std::nullopt;
    }
}

void PersistentDataManager::SetupSettings() {
    // Settings are read plainly: the player may have edited them, and that is accepted.
    const int version = SecurePlayerPrefs::GetInt(Constants::KEYS_SETTINGS_VERSION);
    // The marker is tested before the version, so the version counts only for a completed set-up.
    // Without the marker the defaults are written; with it, an older version is updated and an
    // equal or higher one is loaded as stored.
    if (SecurePlayerPrefs::GetString(Constants::KEYS_SETTINGS_SETUP) != Constants::SETTINGS_SETUP_DONE) {
        InitBaseSettings();
        return;
    }
    if (version < SETTINGS_VERSION) {
        UpdateBaseSettings();
        return;
    }

    std::vector<std::string> ids;
    try {
        ids = ParseIdList(SecurePlayerPrefs::GetString(Constants::KEYS_SETTINGS_AVAILABLE));
    } catch (const platform::JsonError& error) {
        platform::Log::Warning("Stored settings list is damaged, settings reset: {}", error.what());
        InitBaseSettings();
        return;
    }
    // Collected aside and moved into AvailableSettings only when each listed id has loaded and
    // each default is present, so a list found wanting halfway is not left in use.
    std::vector<SettingsOption> loaded;
    for (const std::string& id : ids) {
        std::optional<SettingsOption> option = LoadSetting(id);
        if (!option) {
            platform::Log::Warning("Stored setting {} is missing or damaged, settings reset", id);
            InitBaseSettings();
            return;
        }
        loaded.push_back(std::move(*option));
    }
    // A list that lost a setting would fail every later lookup of it.
    for (const SettingsOption& option : GetOptionsList()) {
        // The test runs one way. There are eight defaults: a list with seven of them leads to a
        // reset, while a ninth id that is not a default stays, provided its record loads.
        const bool listed = std::any_of(loaded.begin(), loaded.end(),
                                        [&](const SettingsOption& o) { return o.itemID == option.itemID; });
        if (!listed) {
            platform::Log::Warning("Stored settings list lacks {}, settings reset", option.itemID);
            InitBaseSettings();
            return;
        }
    }
    AvailableSettings = std::move(loaded);
}

void PersistentDataManager::InitBaseSettings() {
    std::vector<SettingsOption> defaults = GetOptionsList();
    // Marker, id list and records are written together, so a failure midway cannot leave the
    // marker standing without its records. AvailableSettings is replaced only afterwards, so an
    // exception leaves the list in memory unchanged.
    platform::PlayerPrefs::Store().Transaction([&] {
        SecurePlayerPrefs::SetInt(Constants::KEYS_SETTINGS_VERSION, SETTINGS_VERSION);
        for (const SettingsOption& option : defaults) {
            SecurePlayerPrefs::SetString(option.itemID, RecordText(option));
        }
        SecurePlayerPrefs::SetString(Constants::KEYS_SETTINGS_SETUP, Constants::SETTINGS_SETUP_DONE);
        SecurePlayerPrefs::SetString(Constants::KEYS_SETTINGS_AVAILABLE, IdListText(defaults));
        // These two values are in neither the id list nor AvailableSettings. UpdateBaseSettings
        // leaves them alone, so a version update does not bring them back to true and 0 as this
        // reset does.
        SecurePlayerPrefs::SetBoolean(Constants::SETTINGS_IDS_FPS_ANALYZER, true);
        SecurePlayerPrefs::SetInt(Constants::SETTINGS_IDS_ANALYZER_COUNT, 0);
    });
    AvailableSettings = std::move(defaults);
}

void PersistentDataManager::UpdateBaseSettings() {
    const std::vector<SettingsOption> defaults = GetOptionsList();
    std::vector<SettingsOption> settings;
    platform::PlayerPrefs::Store().Transaction([&] {
        SecurePlayerPrefs::SetInt(Constants::KEYS_SETTINGS_VERSION, SETTINGS_VERSION);
        for (const SettingsOption& option : defaults) {
            // The player's stored choices stay; a damaged record counts as missing.
            std::optional<SettingsOption> kept = LoadSetting(option.itemID);
            // If sound is stored and a newly added option is not, the sound record is used without
            // being rewritten and the new option is stored from its default. A stored option that
            // is no longer a default drops out of the list, though its record stays in the store.
            if (!kept) {
                SecurePlayerPrefs::SetString(option.itemID, RecordText(option));
            }
            settings.push_back(kept ? std::move(*kept) : option);
        }
        SecurePlayerPrefs::SetString(Constants::KEYS_SETTINGS_SETUP, Constants::SETTINGS_SETUP_DONE);
        SecurePlayerPrefs::SetString(Constants::KEYS_SETTINGS_AVAILABLE, IdListText(defaults));
    });
    AvailableSettings = std::move(settings);
}

void PersistentDataManager::UpdateSettings(const SettingsOption& option) {
    if (option.itemID.empty()) {
        return;
    }
    // Searching from the back picks the later of two entries with the same id. The lookup comes
    // before the write, so an unknown id throws with the store untouched.
    auto found = std::find_if(AvailableSettings.rbegin(), AvailableSettings.rend(),
                              [&](const SettingsOption& o) { return o.itemID == option.itemID; });
    if (found == AvailableSettings.rend()) {
        throw std::logic_error("Setting not found");
    }
    SecurePlayerPrefs::SetString(option.itemID, RecordText(option), Constants::SECURE_INDEX_SETTINGS);
    *found = option;
}

// Missions.

void PersistentDataManager::SetupMissions() {
    std::optional<std::string> idList;
    // A list that fails its check leaves idList unset and is handled like an empty one: the
    // mission records are not read, and the catalogue is stored afresh over them.
    if (SecurePlayerPrefs::VerifyString(Constants::KEYS_MISSIONS_AVAILABLE, kMissions)) {
        idList = SecurePlayerPrefs::GetString(Constants::KEYS_MISSIONS_AVAILABLE);
    }
    int version = SecurePlayerPrefs::VerifyInt(Constants::KEYS_MISSIONS_VERSION, kMissions)
                      ? SecurePlayerPrefs::GetInt(Constants::KEYS_MISSIONS_VERSION)
                      : 0;

    if (!idList || idList->empty()) {
        AvailableMissions = InitMissions(std::nullopt);
        SecurePlayerPrefs::SetInt(Constants::KEYS_MISSIONS_VERSION, MISSIONS_VERSION, kMissions);
        return;
    }

    const std::optional<std::vector<Mission>> loaded = LoadMissions(*idList);
    if (!loaded) {
        // Sends a failed load into the rebuilding branch below, which relies on
        // MISSIONS_MINIMUM_VERSION being zero or more; the other branch dereferences loaded and
        // must not be reached without it. InitMissions then gets no earlier missions, so even
        // those whose own records were intact start again.
        version = 0;
    }

    if (version <= MISSIONS_MINIMUM_VERSION) {
        SecurePlayerPrefs::SetInt(Constants::KEYS_MISSIONS_VERSION, MISSIONS_VERSION, kMissions);
        AvailableMissions = InitMissions(loaded);
    } else {
        AvailableMissions = std::move(*loaded);
    }
}

// Without previous, each catalogue row is stored as new, replacing whatever its id held. With it,
// a row whose itemID is found there keeps the earlier record, once resolveConflict has settled it
// against the row, and a row not found is stored as new. The caller has to put the result into
// AvailableMissions and store the version.
std::vector<Mission> PersistentDataManager::InitMissions(
    const std::optional<std::vector<Mission>>& previous) {
    std::vector<Mission> missions = MissionCatalogue::Rows();
    std::vector<std::pair<std::size_t, Mission>> merged;
    platform::PlayerPrefs::Store().Transaction([&] {
        for (std::size_t i = 0; i < missions.size(); ++i) {
            const Mission& row = missions[i];
            if (!previous) {
                StoreMission(row);
                continue;
            }
            auto match = std::find_if(previous->begin(), previous->end(),
                                      [&](const Mission& m) { return m.itemID == row.itemID; });
            if (match == previous->end()) {
                // The slot's old mission left the catalogue: its stored record goes too.
                if (i < previous->size()) {
                    SecurePlayerPrefs::DeleteSecureKey((*previous)[i].itemID, kMissions);
                }
                StoreMission(row);
                continue;
            }
            Mission kept = *match;
            kept.resolveConflict(row);
            StoreMission(kept);
            merged.emplace_back(i, std::move(kept));
        }
        // Each merged mission takes the place of its own row, so the returned list and the id list
        // saved next keep the catalogue's order and length.
        for (auto& [position, mission] : merged) {
            missions[position] = std::move(mission);
        }
        // Saved in the same transaction as the records, so the list cannot name a mission whose
        // record was not written.
        SecurePlayerPrefs::SetString(Constants::KEYS_MISSIONS_AVAILABLE, IdListText(missions), kMissions);
    });
    return missions;
}

void PersistentDataManager::UpdateMissions(const Mission& mission) {
    if (mission.itemID.empty()) {
        return;
    }
    auto found = std::find_if(AvailableMissions.rbegin(), AvailableMissions.rend(),
                              [&](const Mission& m) { return m.itemID == mission.itemID; });
    // An unknown id throws because its record would be stored under a key the id list does not
    // name, and LoadMissions, which goes by that list, would not read it back.
    if (found == AvailableMissions.rend()) {
        throw std::logic_error("Mission not found");
    }
    StoreMission(mission);
    *found = mission;
}

// Cloth colours.

void PersistentDataManager::InitCustomClothsColors() {
    const std::vector<std::string> ids = ClothIds();
    std::map<std::string, int, std::less<>> colors;
    platform::PlayerPrefs::Store().Transaction([&] {
        // The marker must pass its check and also hold the expected text. If either fails, all
        // colours are stored again as 0, whatever was there before.
        const bool setUp =
            SecurePlayerPrefs::VerifyString(Constants::KEYS_CLOTHS_SETUP, kCloths) &&
            SecurePlayerPrefs::GetString(Constants::KEYS_CLOTHS_SETUP) == Constants::CLOTHS_SETUP_DONE;
        if (!setUp) {
            // -1 in memory marks "never chosen" for this first start-up only; 0 is what is stored.
            for (const std::string& id : ids) {
                colors[id] = -1;
                SecurePlayerPrefs::SetInt(ColorKey(id), 0, kCloths);
            }
            SecurePlayerPrefs::SetString(Constants::KEYS_CLOTHS_SETUP, Constants::CLOTHS_SETUP_DONE, kCloths);
            // Leaves the lambda, not the method: the transaction ends normally and the -1 entries
            // still reach ClothEquipedColorsMap below.
            return;
        }
        for (const std::string& id : ids) {
            const std::string key = ColorKey(id);
            const int stored = SecurePlayerPrefs::GetInt(key);
            // A stored 0 to 6 that passes its check is kept. A 7, a -1 or a value failing the
            // check is stored again as 0, this time under kCloths so that it passes on the next
            // start. The map is filled by reading the key once more, so it holds the repaired
            // value.
            if (!SecurePlayerPrefs::VerifyInt(key, kCloths) || stored < 0 || stored > kHighestColorIndex) {
                SecurePlayerPrefs::SetInt(key, 0, kCloths);
            }
            colors[id] = SecurePlayerPrefs::GetInt(key);
        }
    });
    // Replaces the whole map after the transaction, so an exception inside it leaves the earlier
    // colours in memory.
    ClothEquipedColorsMap = std::move(colors);
}

// Callers should pass 0 to 6: the index is stored without a range check, and one outside that
// range would last only until InitCustomClothsColors next runs and turns it into 0. A cloth not
// yet in the map gets an entry, and a first choice replaces its -1.
void PersistentDataManager::SetCustomClothColor(const std::string& clothId, int colorIndex) {
    SecurePlayerPrefs::SetInt(ColorKey(clothId), colorIndex, kCloths);
    ClothEquipedColorsMap[clothId] = colorIndex;
}
