/*
 * Builds a deployment's settings from an optional JSON file and makes sure a usable set of secure
 * keys comes with them. Load picks the file, FromText parses it, KeptKeys supplies keys from the
 * data folder when the file has none, and CheckFingerprint compares the outcome with the digest of
 * the keys used before. The presence of the preference store decides how strict this is: without
 * it, keys and digest may be replaced, while with it a mismatch or an unusable key file ends in
 * ConfigError. Both private files go through WritePrivateFile.
 */
#include "platform/config/DeploymentConfig.hpp"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/engine/Log.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/text/Json.hpp"
#include "platform/text/TextFile.hpp"

namespace platform {
namespace {

constexpr int kGeneratedKeyBytes = 16;  // 32 hex digits
// A deployment file is a few hundred bytes; anything near this is not one.
constexpr std::size_t kMaxConfigBytes = std::size_t{1} << 20;

std::string Quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

// Reads "secureKeys"; the messages give positions and counts, never a key.
std::vector<std::string> ReadKeys(const Json& member, const std::string& origin) {
    // A member that is present must be complete: an empty array fails the count check below with
    // "found 0" rather than asking for the kept keys, which are used only when the member is
    // absent.
    if (!member.is_array()) {
        throw ConfigError(origin + ": \"secureKeys\" must be an array of texts");
    }
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < member.size(); ++i) {
        const Json& key = member[i];
        // The type test comes first because get_ref throws the library's own type error on other
        // kinds. The position counts from 1.
        if (!key.is_string() || key.get_ref<const std::string&>().empty()) {
            throw ConfigError(origin + ": secure key " + std::to_string(i + 1) + " must be a non-empty text");
        }
        keys.push_back(key.get<std::string>());
    }
    if (keys.size() < static_cast<std::size_t>(DeploymentConfig::kMinimumSecureKeys)) {
        throw ConfigError(origin + " needs at least " + std::to_string(DeploymentConfig::kMinimumSecureKeys) +
                          " secure keys, found " + std::to_string(keys.size()));
    }
    return keys;
}

std::map<std::string, std::string, std::less<>> ReadTexts(const Json& member, std::string_view name,
                                                          const std::string& origin) {
    if (!member.is_object()) {
        throw ConfigError(origin + ": " + Quoted(name) + " must be an object of texts");
    }
    std::map<std::string, std::string, std::less<>> texts;
    for (const auto& [id, value] : member.items()) {
        if (!value.is_string()) {
            throw ConfigError(origin + ": " + Quoted(name) + " member " + Quoted(id) + " must be a text");
        }
        texts.emplace(id, value.get<std::string>());
    }
    return texts;
}

Json ParseOrThrow(std::string_view text, const std::string& origin) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        // The parser's own message quotes the text it read, which may be a key: give the place only.
        throw ConfigError(origin + " is not valid JSON (error at byte " + std::to_string(error.byte) + ")");
    }
}

// Writes two lowercase digits for each byte, high half first, so 0xA7 becomes a7. CheckFingerprint
// accepts just these digits when it reads a digest back, so the alphabet here and there must stay
// the same.
std::string HexText(const unsigned char* bytes, int count) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

std::vector<std::string> MakeKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < DeploymentConfig::kMinimumSecureKeys; ++i) {
        unsigned char bytes[kGeneratedKeyBytes];
        if (RAND_bytes(bytes, kGeneratedKeyBytes) != 1) {
            throw ConfigError("cannot make secure keys: no random source");
        }
        keys.push_back(HexText(bytes, kGeneratedKeyBytes));
    }
    return keys;
}

// Writes a temporary file that is 0600 from its creation, then renames it into place, so the file is
// never readable by others and a crash never leaves half of it.
void WritePrivateFile(const std::filesystem::path& path, const std::string& text, std::string_view what) {
    // The temporary file sits in the same folder as the target, since rename can replace a file in
    // one step only within a file system. For process 4321 the name is the target's plus
    // .tmp-4321.
    std::filesystem::path temporary = path;
    temporary += ".tmp-" + std::to_string(getpid());
    // Removes the temporary file and then throws, so no caller continues past it. The error number
    // arrives by value because unlink may overwrite errno before the message is built.
    auto fail = [&](int error) {
        unlink(temporary.c_str());
        throw ConfigError("cannot write the " + std::string(what) + " " + path.string() + ": " +
                          std::strerror(error));
    };
    // O_EXCL refuses a file or link that already has this name, which ensures that the 0600 mode
    // applies to a file created here; an existing file would keep its own mode.
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) {
        // Left by an earlier process of the same id that died mid-write.
        unlink(temporary.c_str());
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    }
    if (fd < 0) {
        throw ConfigError("cannot write the " + std::string(what) + " " + path.string() + ": " +
                          std::strerror(errno));
    }
    std::size_t done = 0;
    // write may take fewer bytes than asked, so done advances by what was accepted and the rest is
    // offered again. A call interrupted before writing anything is simply repeated.
    while (done < text.size()) {
        const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            close(fd);
            fail(error);
        }
        done += static_cast<std::size_t>(wrote);
    }
    // The data has to reach the disk before the rename makes it visible under the final name;
    // otherwise a crash could leave the new name on an empty or partial file.
    if (fsync(fd) != 0) {
        const int error = errno;
        close(fd);
        fail(error);
    }
    close(fd);
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        fail(errno);
    }
}

void WriteKeyFile(const std::filesystem::path& path, const std::vector<std::string>& keys) {
    WritePrivateFile(path, ToCompactText(Json{{"secureKeys", keys}}) + "\n", "key file");
}

// Keeps a key file that cannot be used, since protected values written with its keys need them.
void MoveAside(const std::filesystem::path& path) {
    for (int n = 1;; ++n) {
        std::filesystem::path damaged = path;
        damaged += ".damaged-" + std::to_string(n);
        std::error_code error;
        // rename would silently replace an existing target, so the first free number is taken:
        // with .damaged-1 present the file becomes .damaged-2. symlink_status doesn't follow
        // links, so a dangling link also counts as taken.
        if (std::filesystem::exists(std::filesystem::symlink_status(damaged, error))) {
            continue;
        }
        std::filesystem::rename(path, damaged, error);
        if (error) {
            throw ConfigError("cannot move the damaged key file " + path.string() +
                              " aside: " + error.message());
        }
        Log::Warning("moved the damaged key file {} to {}", path.string(), damaged.string());
        return;
    }
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

// Saved progress is what the keys protect: once it exists, other keys would read all of it as edited
// and the game would wipe it.
bool HoldsProgress(const std::filesystem::path& dataFolder) {
    return Exists(dataFolder / DataFolder::kPrefsFileName);
}

std::string StartOverAdvice(const std::filesystem::path& dataFolder) {
    return "; to start over instead, move " + (dataFolder / DataFolder::kPrefsFileName).string() + " away";
}

// The kept keys, or why there are none usable.
struct KeptRead {
    std::vector<std::string> keys;
    // Empty when the keys are usable; otherwise the reason, worded to fit inside the caller's
    // message.
    std::string problem;
};

KeptRead ReadKeptKeys(const std::filesystem::path& path) {
    std::string text;
    try {
        text = TextFile::Read(path, kMaxConfigBytes);
    } catch (const TextFile::Error& e) {
        return {{}, e.what()};
    }
    try {
        // The caller names the file; "it" keeps the reason short.
        const DeploymentConfig kept = DeploymentConfig::FromText(text, "it");
        if (kept.SecureKeys().empty()) {
            return {{}, "it holds no secure keys"};
        }
        return {kept.SecureKeys(), {}};
    } catch (const ConfigError& damage) {
        return {{}, damage.what()};
    }
}

// Returns the keys in the data folder, making them if that costs nothing. A usable file wins. With
// saved progress, a missing or unusable file throws before anything is touched; without it, an
// unusable file is moved aside first, because writing the new one under the same name would
// replace it.
std::vector<std::string> KeptKeys(const std::filesystem::path& dataFolder) {
    const std::filesystem::path path = dataFolder / DeploymentConfig::kKeyFileName;
    const bool progress = HoldsProgress(dataFolder);
    if (Exists(path)) {
        KeptRead kept = ReadKeptKeys(path);
        if (kept.problem.empty()) {
            return std::move(kept.keys);
        }
        if (progress) {
            // New keys would make the game wipe the progress, and nothing could undo that.
            throw ConfigError("cannot use the key file " + path.string() + " (" + kept.problem +
                              "), and the saved progress in " + dataFolder.string() +
                              " needs its keys: put the key file back" + StartOverAdvice(dataFolder));
        }
        Log::Warning("the key file {} cannot be used: {}", path.string(), kept.problem);
        MoveAside(path);
    } else if (progress) {
        throw ConfigError("the key file " + path.string() + " is missing, and the saved progress in " +
                          dataFolder.string() + " needs its keys: put the key file back" +
                          StartOverAdvice(dataFolder));
    }
    std::vector<std::string> keys = MakeKeys();
    WriteKeyFile(path, keys);
    Log::Info("made new secure keys in {}", path.string());
    return keys;
}

// A digest of the keys, to tell later starts whether they have the keys that protected the progress.
// It cannot give the keys back, and it is kept beside them.
std::string Fingerprint(const std::vector<std::string>& keys) {
    std::string text = "gorvane secure keys\n";
    for (const std::string& key : keys) {
        // The length prefix keeps the boundaries between keys in the digest: ab, c gives 2:ab and
        // 1:c, while a, bc gives 1:a and 2:bc. Order counts too. Changing this text in any way
        // makes existing digests mismatch, and folders with saved progress would then be refused.
        text += std::to_string(key.size()) + ":" + key + "\n";
    }
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    // The joined text holds every key in the clear, so it is overwritten before its memory is
    // released.
    OPENSSL_cleanse(text.data(), text.size());
    return HexText(digest, SHA256_DIGEST_LENGTH);
}

// Compares the keys with the digest kept in the folder. With saved progress, a digest that is
// unreadable or different throws, while a missing one is written from the current keys. Without
// progress, nothing depends on the old keys, so a digest that is unreadable or different is
// replaced.
void CheckFingerprint(const std::vector<std::string>& keys, const std::string& origin,
                      const std::filesystem::path& dataFolder) {
    const std::filesystem::path path = dataFolder / DeploymentConfig::kFingerprintFileName;
    const std::string fingerprint = Fingerprint(keys);
    const bool progress = HoldsProgress(dataFolder);
    std::optional<std::string> kept;
    bool readable = false;
    if (Exists(path)) {
        std::string problem = "damaged";
        try {
            const std::string text = TextFile::Read(path, kMaxConfigBytes);
            // Drops the trailing newline that was written with the digest. For empty text or
            // newlines alone, find_last_not_of gives npos, and adding 1 wraps to 0, so kept is
            // empty and fails the length test.
            kept = text.substr(0, text.find_last_not_of('\n') + 1);
            readable = kept->size() == fingerprint.size() &&
                       kept->find_first_not_of("0123456789abcdef") == std::string::npos;
        } catch (const TextFile::Error& e) {
            problem = e.what();
        }
        // kept has no value when Read threw, so this test must come before the comparison below,
        // which dereferences it.
        if (progress && !readable) {
            throw ConfigError("cannot read the key fingerprint " + path.string() + " (" + problem +
                              "), which tells whether these keys protected the saved progress in " +
                              dataFolder.string() + ": delete it to trust the keys of " + origin);
        }
        if (progress && *kept != fingerprint) {
            throw ConfigError("the secure keys of " + origin +
                              " are not the ones that protected the saved progress in " +
                              dataFolder.string() + ": start with those keys" + StartOverAdvice(dataFolder));
        }
    }
    // A first start, or a data folder from before fingerprints, whose progress was made with these keys.
    if (!readable || *kept != fingerprint) {
        WritePrivateFile(path, fingerprint + "\n", "key fingerprint");
    }
}

}  // namespace

DeploymentConfig DeploymentConfig::Load(std::optional<std::filesystem::path> file,
                                        const std::filesystem::path& dataFolder) {
    if (!file) {
        if (const char* named = std::getenv(kEnvironmentVariable); named != nullptr && named[0] != '\0') {
            file = named;
        }
    }
    DeploymentConfig config;
    if (file) {
        const std::string origin = "the config file " + file->string();
        std::string text;
        try {
            text = TextFile::Read(*file, kMaxConfigBytes);
        } catch (const TextFile::Error& e) {
            throw ConfigError("cannot read " + origin + ": " + e.what());
        }
        config = FromText(text, origin);
    }
    std::string keysOrigin = file ? "the config file " + file->string() : std::string();
    // Keys in the deployment file take precedence, and then the key file is neither read nor made.
    // An empty list here means the member was absent, as ReadKeys rejects short lists.
    if (config.secureKeys_.empty()) {
        config.secureKeys_ = KeptKeys(dataFolder);
        keysOrigin = "the key file " + (dataFolder / kKeyFileName).string();
    }
    // Runs last and for either source, so a changed deployment file is caught as well as a swapped
    // key file. It also records the digest of keys made moments ago.
    CheckFingerprint(config.secureKeys_, keysOrigin, dataFolder);
    return config;
}

DeploymentConfig DeploymentConfig::FromText(std::string_view text, const std::string& origin) {
    const Json root = ParseOrThrow(text, origin);
    if (!root.is_object()) {
        throw ConfigError(origin + " must hold a JSON object");
    }
    DeploymentConfig config;
    for (const auto& [name, member] : root.items()) {
        if (name == "secureKeys") {
            config.secureKeys_ = ReadKeys(member, origin);
        } else if (name == "adPublisherId") {
            if (!member.is_null() && !member.is_string()) {
                throw ConfigError(origin + ": \"adPublisherId\" must be a text");
            }
            config.adPublisherId_ = OptionalTextFrom(member);
        } else if (name == "gamesService") {
            config.gamesService_ = ReadTexts(member, name, origin);
        } else if (name == "links") {
            config.links_ = ReadTexts(member, name, origin);
        } else if (name == "deviceType") {
            // Comparing a member of another kind with a text gives false, so numbers and null
            // reach the error as well.
            if (member == "handheld") {
                config.deviceType_ = DeviceType::Handheld;
            } else if (member == "desktop") {
                config.deviceType_ = DeviceType::Desktop;
            } else {
                throw ConfigError(origin + ": \"deviceType\" must be \"handheld\" or \"desktop\"");
            }
        } else if (name == "gamesServiceSignedOut") {
            if (!member.is_boolean()) {
                throw ConfigError(origin + ": \"gamesServiceSignedOut\" must be true or false");
            }
            config.gamesServiceSignedOut_ = member.get<bool>();
        } else {
            // Most likely a misspelt member; say so rather than quietly running without it.
            Log::Warning("{}: unknown member {} ignored", origin, Quoted(name));
        }
    }
    return config;
}

// The map's transparent comparison finds a string_view without building a string, and an unknown
// name gives nullopt rather than an error.
std::optional<std::string> DeploymentConfig::GamesServiceId(std::string_view name) const {
    auto found = gamesService_.find(name);
    return found == gamesService_.end() ? std::nullopt : std::optional<std::string>(found->second);
}

std::optional<std::string> DeploymentConfig::Link(std::string_view name) const {
    auto found = links_.find(name);
    return found == links_.end() ? std::nullopt : std::optional<std::string>(found->second);
}

}  // namespace platform
