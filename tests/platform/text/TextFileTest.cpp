/*
 * Exercises reading a small text file with a size cap, and quoting a piece of untrusted text for a
 * message. The file tests create real entries in a temporary folder, read them through
 * TextFile::Read, and compare either the bytes or the reason for refusal. The excerpt tests are a
 * table of inputs, limits and expected quotes, run through one parameterised body.
 */
#include "platform/text/TextFile.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kCap = 64;

class TextFileTest : public ::testing::Test {
  protected:
    // Binary mode keeps line endings as given. The stream is a temporary, so it is flushed and
    // closed at the end of its statement, before the path is handed to Read.
    fs::path Write(const std::string& name, const std::string& bytes) const {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // The reason Read gives, or "read" when it succeeds.
    static std::string Outcome(const fs::path& path) {
        try {
            TextFile::Read(path, kCap);
            return "read";
        } catch (const TextFile::Error& e) {
            return e.what();
        }
    }

    // Must be declared before folder, whose initialiser calls it.
    platform::testing::TempFolder temp;
    const fs::path folder = temp.Path();
};

TEST_F(TextFileTest, ReadsARegularFileWholeAndDropsALeadingByteOrderMark) {
    EXPECT_EQ(TextFile::Read(Write("plain.txt", "1 tap 2 3\n"), kCap), "1 tap 2 3\n");
    // The explicit length of 5 keeps the zero byte and what follows; without it the string would
    // end after "a".
    const std::string binary("a\0b\r\n", 5);
    EXPECT_EQ(TextFile::Read(Write("binary.txt", binary), kCap), binary);
    EXPECT_EQ(TextFile::Read(Write("bom.txt", "\xEF\xBB\xBF{}"), kCap), "{}");
    // Only a mark at the start is one; elsewhere it is text.
    EXPECT_EQ(TextFile::Read(Write("late.txt", "x\xEF\xBB\xBF"), kCap), "x\xEF\xBB\xBF");
    EXPECT_EQ(TextFile::Read(Write("empty.txt", ""), kCap), "");
}

TEST_F(TextFileTest, TheCapIsInclusive) {
    EXPECT_EQ(TextFile::Read(Write("full.txt", std::string(kCap, 'a')), kCap).size(), kCap);
    // One byte above the cap of 64 is refused. The marked text below is 3 + 62 = 65 bytes, so it
    // is refused as well, although only 62 bytes would remain once the mark is dropped.
    EXPECT_EQ(Outcome(Write("over.txt", std::string(kCap + 1, 'a'))), "is larger than 64 bytes");
    // The mark counts: the cap is on what is read from the disk.
    EXPECT_EQ(Outcome(Write("markover.txt", "\xEF\xBB\xBF" + std::string(kCap - 2, 'a'))),
              "is larger than 64 bytes");
}

TEST_F(TextFileTest, RefusesWhatIsNotARegularFileWithoutBlocking) {
    const fs::path fifo = folder / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Nothing ever writes to the pipe: a plain open or read would wait forever.
    EXPECT_EQ(Outcome(fifo), "is not a regular file");
    // An endless device would grow the process without bound.
    EXPECT_EQ(Outcome("/dev/zero"), "is not a regular file");
    EXPECT_EQ(Outcome(folder), "is a folder");
    EXPECT_EQ(Outcome(folder / "missing.txt"), "No such file or directory");
    // A link to a regular file is that file.
    const fs::path target = Write("target.txt", "ok");
    // The link is followed before the kind of file is judged.
    fs::create_symlink(target, folder / "link.txt");
    EXPECT_EQ(Outcome(folder / "link.txt"), "read");
}

struct ExcerptCase {
    const char* name;
    // A std::string rather than a C string, since some inputs contain a zero byte.
    std::string text;
    std::size_t maxChars;
    std::string expected;
};

class TextFileExcerptTest : public ::testing::TestWithParam<ExcerptCase> {};

TEST_P(TextFileExcerptTest, QuotesShortAndPrintable) {
    const ExcerptCase& c = GetParam();
    EXPECT_EQ(TextFile::Excerpt(c.text, c.maxChars), c.expected);
}

// The limit counts characters of the input, not bytes or escapes: three two-byte letters with a
// limit of 2 keep four bytes and gain "...". Bytes that do not form valid UTF-8 are escaped one by
// one, including overlong forms and surrogates. U+009B is valid UTF-8 but a control character, so
// it is escaped too. Its literal is split because a hex escape would otherwise swallow the "31".
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFileExcerptTest,
    ::testing::Values(
        ExcerptCase{"Short", "tapp", 40, "tapp"}, ExcerptCase{"Empty", "", 40, ""},
        ExcerptCase{"ExactlyAtTheLimit", "abcd", 4, "abcd"}, ExcerptCase{"Cut", "abcdef", 4, "abcd..."},
        ExcerptCase{"HugeToken", std::string(1'000'000, '7'), 40, std::string(40, '7') + "..."},
        ExcerptCase{"ControlBytes", std::string("a\0\x1b[2J\x7f", 7), 40, "a\\x00\\x1b[2J\\x7f"},
        ExcerptCase{"QuotesAndBackslashes", "say \"x\\y\"", 40, "say \\\"x\\\\y\\\""},
        ExcerptCase{"Utf8Kept", "a\xC3\xA7\xC3\xA3o", 40, "a\xC3\xA7\xC3\xA3o"},
        ExcerptCase{"Utf8CountsAsOneCharacter", "\xC3\xA7\xC3\xA7\xC3\xA7", 2, "\xC3\xA7\xC3\xA7..."},
        ExcerptCase{"InvalidBytes", "\xFF\xFE", 40, "\\xff\\xfe"},
        ExcerptCase{"TruncatedSequence", "a\xE2\x82", 40, "a\\xe2\\x82"},
        ExcerptCase{"Overlong", "\xC0\xAF", 40, "\\xc0\\xaf"},
        ExcerptCase{"Surrogate", "\xED\xA0\x80", 40, "\\xed\\xa0\\x80"},
        ExcerptCase{"C1Control",
                    "\xC2\x9B"
                    "31m",
                    40, "\\xc2\\x9b31m"}),
    [](const ::testing::TestParamInfo<ExcerptCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace platform
