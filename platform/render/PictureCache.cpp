/*
 * Flattens a sprite into one file and rebuilds it from there. Store packs a fixed header, the key,
 * the texture's name, the raw pixels and a checksum over all of that into one buffer, writes it
 * under a temporary name and renames it into place. Load reads the whole file back and tests it
 * before it makes a texture and a sprite, while HasCurrent looks at the header alone. They agree
 * on the place through PathOf and on the format through Header, so Store and Load must change
 * together. After construction only writable_ changes: the first failed write clears it for good.
 */
#include "platform/render/PictureCache.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <type_traits>
#include <vector>

#include "platform/render/Texture2D.hpp"

namespace platform {
namespace {

constexpr char kMagic[4] = {'G', 'V', 'P', 'C'};
// The file layout itself; the painting code's version is the caller's.
constexpr std::uint32_t kLayout = 1;
// Load refuses a larger side, which keeps width times height times pixel size far from overflowing
// a 64-bit size.
constexpr int kMaxSide = 16384;

// Copied to and from the file byte for byte, so numbers keep the machine's own byte order and a
// change of field, type or order needs a new kLayout. There is no padding: 4 magic bytes, 8
// integers and 11 floats make 4 + 32 + 44 = 80.
struct Header {
    char magic[4];
    std::uint32_t layout;
    std::uint32_t version;
    std::uint32_t keyLength;
    std::uint32_t nameLength;
    std::int32_t width;
    std::int32_t height;
    std::uint32_t filter;
    std::uint32_t wrap;
    float rect[4];
    float pivot[2];
    float pixelsPerUnit;
    float border[4];
};
static_assert(std::is_trivially_copyable_v<Header> && sizeof(Header) == 80, "the header is written as it is");

// A fast word-at-a-time hash: it only has to notice damage, not resist forgery.
std::uint64_t Checksum(const unsigned char* data, std::size_t size) {
    constexpr std::uint64_t k1 = 0x9E3779B97F4A7C15ull;
    constexpr std::uint64_t k2 = 0xC2B2AE3D27D4EB4Full;
    // The size is part of the seed because the tail is padded with zeros: without it, data
    // differing only in a few trailing zero bytes would give the same sum.
    std::uint64_t h = 0x2545F4914F6CDD1Dull ^ size;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        // Copied rather than read through a cast pointer, since data need not be aligned for a
        // 64-bit read.
        std::memcpy(&word, data + i, 8);
        h ^= word * k1;
        // A rotation by 31 between the multiplications, so the order of the words counts as well
        // as their values.
        h = ((h << 31) | (h >> 33)) * k2;
    }
    std::uint64_t tail = 0;
    // The last 0 to 7 bytes; with a size that divides by 8 nothing is copied and tail stays 0.
    std::memcpy(&tail, data + i, size - i);
    h ^= tail * k1;
    // Multiplying carries a change only towards the high bits; these shifts bring it back down to
    // the low ones.
    h ^= h >> 29;
    h *= k2;
    h ^= h >> 32;
    return h;
}

// FNV-1a in 32 bits, wrapping on overflow. The result is part of every file name, so another hash
// would leave the existing entries unfound.
std::uint32_t KeyHash(std::string_view key) {
    std::uint32_t h = 2166136261u;
    for (const char c : key) {
        // Without the cast, bytes above 127 would be sign-extended where char is signed, and names
        // would differ between platforms.
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return h;
}

std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable set to nothing counts as unset, so DefaultFolder goes on to its next choice.
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    std::filesystem::path path(value);
    if (!path.is_absolute()) {
        return std::nullopt;  // relative values are invalid by the base directory rules
    }
    return path;
}

bool ReadWhole(const std::filesystem::path& path, std::vector<unsigned char>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(file) : -1;
    ok = ok && size >= 0 && std::fseek(file, 0, SEEK_SET) == 0;
    if (ok) {
        // An empty file succeeds with no bytes; Load's test for a minimum size turns it away.
        bytes.resize(static_cast<std::size_t>(size));
        ok = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    }
    std::fclose(file);
    return ok;
}

// Reads errno, so it must be called before any clean-up that could overwrite it.
std::string ErrorText(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

}  // namespace

PictureCache::PictureCache(std::filesystem::path folder, std::uint32_t version)
    : folder_(std::move(folder)), version_(version) {}

std::optional<std::filesystem::path> PictureCache::DefaultFolder() {
    if (auto cache = AbsoluteFromEnvironment("XDG_CACHE_HOME")) {
        return *cache / "gorvane";
    }
    if (auto home = AbsoluteFromEnvironment("HOME")) {
        return *home / ".cache" / "gorvane";
    }
    return std::nullopt;
}

std::filesystem::path PictureCache::PathOf(std::string_view key) const {
    std::string file;
    // The readable part stops at 64 bytes to keep names short, but the hash covers the whole key,
    // so long keys with the same start still differ. A key "ui/box" becomes "ui_box-" plus eight
    // hex digits and ".px"; no separator survives, so the file stays directly in folder_.
    for (const char c : key.substr(0, 64)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-';
        file += plain ? c : '_';
    }
    // Keys that read the same once cleaned still get files of their own.
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "-%08x.px", KeyHash(key));
    return folder_ / (file + suffix);
}

bool PictureCache::HasCurrent(std::string_view key) const {
    std::FILE* file = std::fopen(PathOf(key).c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    Header header;
    const bool read = std::fread(&header, sizeof header, 1, file) == 1;
    std::fclose(file);
    // A short read leaves header unset, so read has to be tested first. Only the key's length can
    // be compared here; its bytes lie behind the header, and Load compares those.
    return read && std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 && header.layout == kLayout &&
           header.version == version_ && header.keyLength == key.size();
}

std::shared_ptr<Sprite> PictureCache::Load(std::string_view key) const {
    std::vector<unsigned char> bytes;
    if (!ReadWhole(PathOf(key), bytes) || bytes.size() < sizeof(Header) + sizeof(std::uint64_t)) {
        return nullptr;
    }
    Header header;
    std::memcpy(&header, bytes.data(), sizeof header);
    // The numbers from the file are bounded before any sum uses them. With nameLength no larger
    // than the file, the total below cannot wrap round to a size that happens to match.
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.layout != kLayout ||
        header.version != version_ || header.keyLength != key.size() || header.width < 1 ||
        header.height < 1 || header.width > kMaxSide || header.height > kMaxSide || header.filter > 1 ||
        header.wrap > 1 || header.nameLength > bytes.size()) {
        return nullptr;
    }
    const std::size_t pixelBytes = static_cast<std::size_t>(header.width) * header.height * sizeof(Color32);
    const std::size_t body = sizeof header + header.keyLength + header.nameLength + pixelBytes;
    // The size must match exactly, which keeps every later copy inside bytes. With four-byte
    // pixels, a 2 by 2 picture with a 3-byte key and a 4-byte name needs 80 + 3 + 4 + 16 + 8 =
    // 111.
    if (bytes.size() != body + sizeof(std::uint64_t)) {
        return nullptr;
    }
    std::uint64_t stored;
    std::memcpy(&stored, bytes.data() + body, sizeof stored);
    if (stored != Checksum(bytes.data(), body)) {
        return nullptr;
    }
    const unsigned char* at = bytes.data() + sizeof header;
    if (std::memcmp(at, key.data(), key.size()) != 0) {
        return nullptr;  // another key's file under this name
    }
    at += header.keyLength;

    auto texture = Texture2D::Create(header.width, header.height);
    texture->name.assign(reinterpret_cast<const char*>(at), header.nameLength);
    at += header.nameLength;
    std::memcpy(texture->MutablePixels().data(), at, pixelBytes);
    // Only Point is set; a 1 leaves the mode the new texture came with.
    if (header.filter == 0) {
        texture->SetFilterMode(FilterMode::Point);
    }
    texture->wrapMode = header.wrap == 0 ? TextureWrapMode::Clamp : TextureWrapMode::Repeat;
    try {
        return Sprite::Create(texture, Rect(header.rect[0], header.rect[1], header.rect[2], header.rect[3]),
                              {header.pivot[0], header.pivot[1]}, header.pixelsPerUnit,
                              {header.border[0], header.border[1], header.border[2], header.border[3]});
    } catch (const std::logic_error&) {
        return nullptr;  // a rectangle outside the picture: not one of ours
    }
}

bool PictureCache::Store(std::string_view key, const Sprite& sprite, std::string* error) {
    // Every failure that goes through here also ends later writes, as writable_ is never set back
    // to true.
    auto fail = [&](std::string why) {
        writable_ = false;
        if (error != nullptr) {
            *error = std::move(why);
        }
        return false;
    };
    if (!writable_) {
        return fail("an earlier write to " + folder_.string() + " failed");
    }
    const auto* texture = dynamic_cast<const Texture2D*>(sprite.texture().get());
    if (texture == nullptr) {
        if (error != nullptr) {
            *error = "only pictures held in memory can be kept";
        }
        return false;  // not the folder's fault: later writes may still work
    }

    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.layout = kLayout;
    header.version = version_;
    header.keyLength = static_cast<std::uint32_t>(key.size());
    header.nameLength = static_cast<std::uint32_t>(texture->name.size());
    header.width = texture->width();
    header.height = texture->height();
    header.filter = texture->filterMode() == FilterMode::Point ? 0 : 1;
    header.wrap = texture->wrapMode == TextureWrapMode::Clamp ? 0 : 1;
    const Rect& rect = sprite.rect();
    // Copied member by member into arrays, so the file's order does not hang on how Rect and
    // Vector4 are laid out.
    const float rectValues[4] = {rect.x, rect.y, rect.width, rect.height};
    std::memcpy(header.rect, rectValues, sizeof rectValues);
    // The normalized pivot, not the one in pixels, because Load hands it to Sprite::Create.
    header.pivot[0] = sprite.normalizedPivot().x;
    header.pivot[1] = sprite.normalizedPivot().y;
    header.pixelsPerUnit = sprite.pixelsPerUnit();
    const Vector4 border = sprite.border();
    const float borderValues[4] = {border.x, border.y, border.z, border.w};
    std::memcpy(header.border, borderValues, sizeof borderValues);

    const auto pixels = texture->pixels();
    std::vector<unsigned char> bytes(sizeof header + key.size() + texture->name.size() + pixels.size_bytes() +
                                     sizeof(std::uint64_t));
    unsigned char* at = bytes.data();
    std::memcpy(at, &header, sizeof header);
    at += sizeof header;
    std::memcpy(at, key.data(), key.size());
    at += key.size();
    std::memcpy(at, texture->name.data(), texture->name.size());
    at += texture->name.size();
    std::memcpy(at, pixels.data(), pixels.size_bytes());
    at += pixels.size_bytes();
    // at now stands just behind the pixels, so the sum covers everything but itself, the same
    // range as body in Load.
    const std::uint64_t sum = Checksum(bytes.data(), static_cast<std::size_t>(at - bytes.data()));
    std::memcpy(at, &sum, sizeof sum);

    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        return fail("cannot make " + folder_.string() + ": " + ec.message());
    }
    // A name no other writer uses, renamed over the entry only when complete.
    static std::atomic<unsigned> serial{0};
    const std::filesystem::path target = PathOf(key);
    std::filesystem::path temporary = target;
    // The process id keeps processes apart and the counter keeps threads and repeated writes
    // within one process apart.
    temporary += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(serial++);
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        return fail(ErrorText("cannot write", temporary));
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing writes out what is still buffered, so a full disk may show only here. It runs even
    // after a short write, to release the file.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        const std::string why = ErrorText("cannot write", temporary);
        std::filesystem::remove(temporary, ec);
        return fail(why);
    }
    // Both names are in one folder, so the rename replaces the entry in one step and a reader
    // finds the old file or the new one, not half of either.
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        // The text is made first because the remove below reuses ec and would wipe the reason.
        const std::string why = "cannot replace " + target.string() + ": " + ec.message();
        std::filesystem::remove(temporary, ec);
        return fail(why);
    }
    return true;
}

}  // namespace platform
