#pragma once

#include <string_view>

/// The game's string ids: setting ids, preference keys and the secure-key index of each kind of data.
class Constants {
  public:
    Constants() = delete;

    // Settings.
    static constexpr std::string_view SETTINGS_IDS_SOUND = "ZIBBET_SETTINGS_IDS_SOUND";
    static constexpr std::string_view SETTINGS_IDS_MUSIC = "ZIBBET_SETTINGS_IDS_MUSIC";
    static constexpr std::string_view SETTINGS_IDS_VIBRATION = "ZIBBET_SETTINGS_IDS_VIBRATION";
    static constexpr std::string_view SETTINGS_IDS_BATTERY = "ZIBBET_SETTINGS_IDS_BATTERY";
    static constexpr std::string_view SETTINGS_IDS_GRAPHICS = "ZIBBET_SETTINGS_IDS_GRAPHICS";
    static constexpr std::string_view SETTINGS_IDS_HELP_SIGNS = "ZIBBET_SETTINGS_IDS_HELP_SIGNS";
    static constexpr std::string_view SETTINGS_IDS_TUTORIAL = "ZIBBET_SETTINGS_IDS_TUTORIAL";
    static constexpr std::string_view SETTINGS_IDS_DEBUGGER = "ZIBBET_SETTINGS_IDS_DEBUGGER";
    // The frame-rate check's flag and counter share the settings id prefix but are preference keys.
    static constexpr std::string_view SETTINGS_IDS_FPS_ANALYZER = "ZIBBET_SETTINGS_IDS_FPS_ANALYZER";
    static constexpr std::string_view SETTINGS_IDS_ANALYZER_COUNT = "ZIBBET_SETTINGS_IDS_ANALYZER_COUNT";

    // Preference keys.
    static constexpr std::string_view KEYS_MISSIONS_VERSION = "ZIBBET_KEYS_MISSIONS_VERSION";
    static constexpr std::string_view KEYS_MISSIONS_AVAILABLE = "ZIBBET_KEYS_MISSIONS_AVAILABLE";
    static constexpr std::string_view KEYS_SETTINGS_VERSION = "ZIBBET_KEYS_SETTINGS_VERSION";
    static constexpr std::string_view KEYS_SETTINGS_SETUP = "ZIBBET_KEYS_SETTINGS_SETUP";
    static constexpr std::string_view KEYS_SETTINGS_AVAILABLE = "ZIBBET_KEYS_SETTINGS_AVAILABLE";
    static constexpr std::string_view KEYS_SETTINGS_GRAPHICS_QUALITY_HEIGHT =
        "ZIBBET_KEYS_SETTINGS_GRAPHICS_QUALITY_HEIGHT";
    static constexpr std::string_view KEYS_SETTINGS_GRAPHICS_QUALITY_WIDTH =
        "ZIBBET_KEYS_SETTINGS_GRAPHICS_QUALITY_WIDTH";
    static constexpr std::string_view KEYS_CLOTHS_SETUP = "ZIBBET_KEYS_CLOTHS_SETUP";
    /// Appended to a cloth's item id to name its stored colour index.
    static constexpr std::string_view CLOTH_SUFFIX = "_CLOTH_SUFFIX";
    static constexpr std::string_view KEYS_PLAYER = "ZIBBET_KEYS_PLAYER";
    static constexpr std::string_view KEYS_HIGHSCORE = "ZIBBET_KEYS_HIGHSCORE";
    static constexpr std::string_view KEYS_STORE_FREE_COINS_AVAILABLE =
        "ZIBBET_KEYS_STORE_FREE_COINS_AVAILABLE";
    static constexpr std::string_view KEYS_TEMPORAL_CONTROL = "ZIBBET_KEYS_TEMPORAL_CONTROL";

    // Stored marker texts.
    static constexpr std::string_view SETTINGS_SETUP_DONE = "on";
    static constexpr std::string_view CLOTHS_SETUP_DONE = "setup";

    // Secure-key index per kind of data.
    static constexpr int SECURE_INDEX_SETTINGS = 0;
    static constexpr int SECURE_INDEX_TIMED_REWARDS = 1;
    static constexpr int SECURE_INDEX_CLOTHS = 2;
    static constexpr int SECURE_INDEX_MISSIONS = 3;
    static constexpr int SECURE_INDEX_PLAYER = 4;
};
