/*
 * Loads small files whole under a byte cap and quotes untrusted text in a printable form. Read
 * checks the path before opening it and checks the opened descriptor again, then reads in chunks;
 * its refusals and system failures leave as TextFile::Error carrying only the reason. Excerpt
 * steps through the text one character at a time and relies on SequenceLength to tell well-formed
 * UTF-8 from stray bytes.
 */
#include "platform/text/TextFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace platform {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kMegabyte = std::size_t{1} << 20;

// Uses megabytes only for exact multiples, so a limit is never rounded in a message: 2097152 gives
// "2 MB", 1500000 gives "1500000 bytes".
std::string SizeText(std::size_t bytes) {
    if (bytes >= kMegabyte && bytes % kMegabyte == 0) {
        return fmt::format("{} MB", bytes / kMegabyte);
    }
    return fmt::format("{} bytes", bytes);
}

// Refuses anything but a regular file, so a pipe or a device can neither block nor stream forever.
void CheckRegular(const struct stat& info, std::size_t maxBytes) {
    if (S_ISDIR(info.st_mode)) {
        throw TextFile::Error("is a folder");
    }
    if (!S_ISREG(info.st_mode)) {
        throw TextFile::Error("is not a regular file");
    }
    // A file of exactly maxBytes passes.
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        throw TextFile::Error("is larger than " + SizeText(maxBytes));
    }
}

// Owns an open descriptor and closes it on each way out of Read, including the throws. Copying is
// deleted because two owners would close the same number twice.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { ::close(fd_); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// Length of the UTF-8 sequence at `text[i]`, or 0 when it is not a well-formed one.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    // These bounds apply to the second byte only, where some leads allow a narrower range; later
    // bytes accept 80..BF. For example E0 80 80 fails because 80 is below A0, and F4 90 fails
    // because it would pass U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // overlong
        high = lead == 0xED ? 0x9F : 0xBF;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length test must come first: it keeps byte(i + 1) from reading past the end of a
    // sequence that is cut off.
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) {
        return 0;
    }
    for (std::size_t k = i + 2; k < i + length; ++k) {
        if (byte(k) < 0x80 || byte(k) > 0xBF) {
            return 0;
        }
    }
    return length;
}

void AppendEscaped(std::string& out, unsigned char c) {
    out += fmt::format("\\x{:02x}", c);
}

}  // namespace

std::string TextFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        throw Error(std::strerror(errno));
    }
    CheckRegular(info, maxBytes);
    // Non-blocking, in case a pipe took the file's place since the check.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        throw Error(std::strerror(errno));
    }
    const FileDescriptor file(fd);
    // The path may have been pointed at another file between stat and open, so the checks are
    // repeated on what was really opened.
    if (::fstat(file.get(), &info) != 0) {
        throw Error(std::strerror(errno));
    }
    CheckRegular(info, maxBytes);

    // The size can change while we read: never hold more than the cap and one chunk.
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            // A signal interrupted the read before any data came; nothing is lost by trying again.
            if (errno == EINTR) {
                continue;
            }
            throw Error(std::strerror(errno));
        }
        if (got == 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > maxBytes) {
            throw Error("is larger than " + SizeText(maxBytes));
        }
    }
    // The mark is removed after the cap was applied, so its three bytes count towards maxBytes.
    if (text.starts_with(kByteOrderMark)) {
        text.erase(0, kByteOrderMark.size());
    }
    return text;
}

std::string TextFile::Excerpt(std::string_view text, std::size_t maxChars) {
    std::string out;
    std::size_t chars = 0;
    std::size_t i = 0;
    while (i < text.size() && chars < maxChars) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = SequenceLength(text, i);
        // C1 controls are two-byte sequences that start with C2 80..9F.
        const bool control = c < 0x20 || c == 0x7F ||
                             (c == 0xC2 && length == 2 && static_cast<unsigned char>(text[i + 1]) < 0xA0);
        if (length == 0 || control) {
            // A malformed byte has length 0 but is still consumed as one, which keeps the loop
            // moving and lets decoding resume at the next byte. A C1 control is escaped byte by
            // byte: C2 85 becomes \xc2\x85.
            for (std::size_t k = 0; k < std::max<std::size_t>(length, 1); ++k) {
                AppendEscaped(out, static_cast<unsigned char>(text[i + k]));
            }
            i += std::max<std::size_t>(length, 1);
        } else if (c == '\\' || c == '"') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
        // Counts source characters, not output: an escaped one counts once, so the result can be
        // longer than maxChars.
        ++chars;
    }
    if (i < text.size()) {
        out += "...";
    }
    return out;
}

}  // namespace platform
