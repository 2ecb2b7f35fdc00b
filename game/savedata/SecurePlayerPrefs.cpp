/*
 * Stores values beside digests that tie them to a secret key, and compares the two on request. The
 * int, float and string setters turn the value into text and pass it to WriteChecked with a
 * callback that writes the value entry; the Verify methods read the entry back, format it the same
 * way and let CheckMatches compare. Reading does not check, so a caller that relies on a value
 * calls the matching Verify too, with the index used for writing. Booleans have their own
 * three-entry layout. setKeys must come before any setter, Verify or delete call.
 */
#include "game/savedata/SecurePlayerPrefs.hpp"

#include "platform/engine/Random.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/storage/Md5.hpp"
#include "platform/text/NumberFormat.hpp"

#include <functional>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

constexpr std::string_view kCheckPrefix = "zvk#";
constexpr std::string_view kRandomPrefix = "zr#";

// Built on first use, so the list exists however early setKeys is called.
std::vector<std::string>& Keys() {
    static std::vector<std::string> keys;
    return keys;
}

// Errors name the index only: a key must never reach a log or a message.
const std::string& SecureKey(int index) {
    const auto& keys = Keys();
    if (keys.empty()) {
        throw std::logic_error("protected preference used before the secure keys were installed");
    }
    // With three installed keys, 0 to 2 pass, while 3 and -1 throw.
    if (index < 0 || static_cast<std::size_t>(index) >= keys.size()) {
        throw std::logic_error("secure key index " + std::to_string(index) + " is outside the " +
                               std::to_string(keys.size()) + " installed keys");
    }
    // The reference points into the installed list, so it must not be held across a call to
    // setKeys.
    return keys[static_cast<std::size_t>(index)];
}

// The order, text first and key after it, is part of the stored format: changing it would make
// existing entries fail their check.
std::string Digest(std::string_view text, const std::string& secureKey) {
    std::string bytes;
    bytes.reserve(text.size() + secureKey.size());
    bytes.append(text);
    bytes.append(secureKey);
    return platform::Md5::HexDigest(bytes);
}

// The secure key shapes the name as well as the content. A value written under index 1 and
// verified under index 0 is therefore looked up under a different name.
std::string CheckName(std::string_view key, const std::string& secureKey) {
    std::string prefixed(kCheckPrefix);
    prefixed.append(key);
    return Digest(prefixed, secureKey);
}

// The random entry only has to change unpredictably; it needs no part of the game's seeded source.
platform::RandomStream& BooleanNoise() {
    static platform::RandomStream stream(std::random_device{}());
    return stream;
}

void WriteChecked(std::string_view key, std::string_view valueText, int index,
                  const std::function<void()>& writeValue) {
    // The key lookup and both digests come before the transaction, so a bad index throws with
    // nothing written.
    const std::string& secureKey = SecureKey(index);
    const std::string name = CheckName(key, secureKey);
    const std::string content = Digest(valueText, secureKey);
    // Value before check, in one transaction: a crash can leave neither half alone.
    platform::PlayerPrefs::Store().Transaction([&] {
        writeValue();
        platform::PlayerPrefs::SetString(name, content);
    });
}

bool CheckMatches(std::string_view key, std::string_view valueText, int index) {
    const std::string& secureKey = SecureKey(index);
    const auto stored = platform::PlayerPrefs::Store().GetString(CheckName(key, secureKey));
    // A missing check entry counts as a mismatch and gives false; only a bad index or missing keys
    // throw.
    return stored && *stored == Digest(valueText, secureKey);
}

}  // namespace

void SecurePlayerPrefs::setKeys(std::vector<std::string> keys) {
    Keys() = std::move(keys);
}

void SecurePlayerPrefs::SetInt(std::string_view key, int value, int index) {
    WriteChecked(key, platform::FormatInt(value), index, [&] { platform::PlayerPrefs::SetInt(key, value); });
}

void SecurePlayerPrefs::SetFloat(std::string_view key, float value, int index) {
    // The digest covers the text, not the float itself, so VerifyFloat has to use this same
    // formatter.
    WriteChecked(key, platform::FormatFloatGeneral(value), index,
                 [&] { platform::PlayerPrefs::SetFloat(key, value); });
}

void SecurePlayerPrefs::SetString(std::string_view key, std::string_view value, int index) {
    WriteChecked(key, value, index, [&] { platform::PlayerPrefs::SetString(key, value); });
}

void SecurePlayerPrefs::SetBoolean(std::string_view key, bool value) {
    const std::string& secureKey = SecureKey(0);
    std::string randomName(kRandomPrefix);
    randomName.append(key);
    randomName = Digest(randomName, secureKey);
    const std::string noise =
        Digest(platform::FormatInt(BooleanNoise().Range(0, std::numeric_limits<int>::max())), secureKey);
    // The check covers the noise and the value together: for true it is the digest of the noise
    // followed by "1". Noise from one write does not fit the check of another, which is why all
    // three entries go into one transaction.
    const std::string check = Digest(noise + (value ? "1" : "0"), secureKey);
    const std::string checkName = Digest(key, secureKey);
    platform::PlayerPrefs::Store().Transaction([&] {
        platform::PlayerPrefs::SetInt(key, value ? 1 : 0);
        platform::PlayerPrefs::SetString(randomName, noise);
        platform::PlayerPrefs::SetString(checkName, check);
    });
}

int SecurePlayerPrefs::GetInt(std::string_view key) {
    return platform::PlayerPrefs::GetInt(key);
}

float SecurePlayerPrefs::GetFloat(std::string_view key) {
    return platform::PlayerPrefs::GetFloat(key);
}

std::string SecurePlayerPrefs::GetString(std::string_view key) {
    return platform::PlayerPrefs::GetString(key);
}

bool SecurePlayerPrefs::GetBoolean(std::string_view key) {
    return platform::PlayerPrefs::GetInt(key) == 1;
}

bool SecurePlayerPrefs::VerifyInt(std::string_view key, int index) {
    // A key that was never written reads as 0 but has no check entry, so the result is false.
    return CheckMatches(key, platform::FormatInt(GetInt(key)), index);
}

bool SecurePlayerPrefs::VerifyFloat(std::string_view key, int index) {
    return CheckMatches(key, platform::FormatFloatGeneral(GetFloat(key)), index);
}

bool SecurePlayerPrefs::VerifyString(std::string_view key, int index) {
    // An empty string stored through SetString passes, so callers that need content test for it
    // separately, as PlayerManager::Setup does.
    return CheckMatches(key, GetString(key), index);
}

void SecurePlayerPrefs::DeleteSecureKey(std::string_view key, int index) {
    // The index must be the one used for writing, or the name computed here misses the real check
    // entry and leaves it behind.
    const std::string name = CheckName(key, SecureKey(index));
    platform::PlayerPrefs::Store().Transaction([&] {
        platform::PlayerPrefs::DeleteKey(key);
        platform::PlayerPrefs::DeleteKey(name);
    });
}
