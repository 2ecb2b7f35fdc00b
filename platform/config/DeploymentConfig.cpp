#include "platform/config/DeploymentConfig.hpp"

#include <fcntl.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/engine/Log.hpp"
#include "platform/text/Json.hpp"

namespace platform {
namespace {

constexpr int kGeneratedKeyBytes = 16;  // 32 hex digits

struct ReadResult {
    std::string text;
    int error = 0;
};

ReadResult ReadFile(const std::filesystem::path& path) {
    ReadResult result;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        result.error = errno;
        return result;
    }
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        result.text.append(buffer, got);
    }
    if (std::ferror(file)) {
        result.error = errno != 0 ? errno : EIO;
    }
    std::fclose(file);
    return result;
}

std::string Quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

// Reads "secureKeys"; the messages give positions and counts, never a key.
std::vector<std::string> ReadKeys(const Json& member, const std::string& origin) {
    if (!member.is_array()) {
        throw ConfigError(origin + ": \"secureKeys\" must be an array of texts");
    }
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < member.size(); ++i) {
        const Json& key = member[i];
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

// Writes a temporary file that is 0600 from its creation, then renames it into place, so the keys are
// never readable by others and a crash never leaves half a key file.
void WriteKeyFile(const std::filesystem::path& path, const std::vector<std::string>& keys) {
    const std::string text = ToCompactText(Json{{"secureKeys", keys}}) + "\n";
    std::filesystem::path temporary = path;
    temporary += ".tmp-" + std::to_string(getpid());
    auto fail = [&](int error) {
        unlink(temporary.c_str());
        throw ConfigError("cannot write the key file " + path.string() + ": " + std::strerror(error));
    };
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) {
        // Left by an earlier process of the same id that died mid-write.
        unlink(temporary.c_str());
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    }
    if (fd < 0) {
        throw ConfigError("cannot write the key file " + path.string() + ": " + std::strerror(errno));
    }
    std::size_t done = 0;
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

// Keeps a key file that cannot be used, since protected values written with its keys need them.
void MoveAside(const std::filesystem::path& path) {
    for (int n = 1;; ++n) {
        std::filesystem::path damaged = path;
        damaged += ".damaged-" + std::to_string(n);
        std::error_code error;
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

std::vector<std::string> KeptKeys(const std::filesystem::path& dataFolder) {
    const std::filesystem::path path = dataFolder / DeploymentConfig::kKeyFileName;
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        const ReadResult read = ReadFile(path);
        if (read.error != 0) {
            throw ConfigError("cannot read the key file " + path.string() + ": " + std::strerror(read.error));
        }
        try {
            const DeploymentConfig kept =
                DeploymentConfig::FromText(read.text, "the key file " + path.string());
            if (!kept.SecureKeys().empty()) {
                return kept.SecureKeys();
            }
            Log::Warning("the key file {} holds no secure keys", path.string());
        } catch (const ConfigError& damage) {
            Log::Warning("{}", damage.what());
        }
        MoveAside(path);
    }
    std::vector<std::string> keys = MakeKeys();
    WriteKeyFile(path, keys);
    Log::Info("made new secure keys in {}", path.string());
    return keys;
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
        const ReadResult read = ReadFile(*file);
        if (read.error != 0) {
            throw ConfigError("cannot read " + origin + ": " + std::strerror(read.error));
        }
        config = FromText(read.text, origin);
    }
    if (config.secureKeys_.empty()) {
        config.secureKeys_ = KeptKeys(dataFolder);
    }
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
        } else {
            // Most likely a misspelt member; say so rather than quietly running without it.
            Log::Warning("{}: unknown member {} ignored", origin, Quoted(name));
        }
    }
    return config;
}

std::optional<std::string> DeploymentConfig::GamesServiceId(std::string_view name) const {
    auto found = gamesService_.find(name);
    return found == gamesService_.end() ? std::nullopt : std::optional<std::string>(found->second);
}

std::optional<std::string> DeploymentConfig::Link(std::string_view name) const {
    auto found = links_.find(name);
    return found == links_.end() ? std::nullopt : std::optional<std::string>(found->second);
}

}  // namespace platform
