#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Protected preferences over platform::PlayerPrefs. Each value is stored under its own key beside a
/// check entry: name H(check prefix + key, k), content H(value text, k), where H(t, k) is the MD5 hex
/// digest of t followed by the secure key k chosen by an index. A value and its check entry are written
/// in one store transaction. Using an index beyond the installed keys, or any protected operation
/// before setKeys, throws std::logic_error.
class SecurePlayerPrefs {
  public:
    SecurePlayerPrefs() = delete;

    /// Installs the secure keys, replacing earlier ones (once per process, from the deployment).
    static void setKeys(std::vector<std::string> keys);

    static void SetInt(std::string_view key, int value, int index = 0);
    static void SetFloat(std::string_view key, float value, int index = 0);
    static void SetString(std::string_view key, std::string_view value, int index = 0);
    /// Stores 1 or 0 with a random entry and a check entry, always under secure key 0.
    static void SetBoolean(std::string_view key, bool value);

    /// The value entry as stored, unchecked; 0, 0 or "" when missing.
    static int GetInt(std::string_view key);
    static float GetFloat(std::string_view key);
    static std::string GetString(std::string_view key);
    /// True only when the value entry holds the int 1; unchecked.
    static bool GetBoolean(std::string_view key);

    /// True when the check entry exists and matches the current value entry.
    static bool VerifyInt(std::string_view key, int index = 0);
    static bool VerifyFloat(std::string_view key, int index = 0);
    static bool VerifyString(std::string_view key, int index = 0);

    /// Removes the value entry and its check entry.
    static void DeleteSecureKey(std::string_view key, int index = 0);
};
