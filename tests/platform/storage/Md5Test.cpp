#include "platform/storage/Md5.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Md5Test, KnownDigests) {
    struct Case {
        std::string_view bytes;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        // Every byte counts, NUL included: a C-string shortcut would digest "a" alone.
        {std::string_view("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
        {"\xc3\xbc", "c03410a5204b21cd8229ff754688d743"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Md5::HexDigest(c.bytes), c.digest) << "bytes: " << c.bytes;
    }
}

}  // namespace
}  // namespace platform
