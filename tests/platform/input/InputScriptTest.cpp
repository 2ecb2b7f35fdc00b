/*
 * Checks how InputScript turns text into gestures and what it reports when it cannot. The first
 * tests parse whole scripts and read the gesture list field by field; a parameterized suite then
 * feeds in one bad script at a time and checks the line number and message of the
 * InputScript::Error it throws. Later tests go through Load with real paths, and the files they
 * create carry the process id in their names, so two runs at once do not share them.
 */
#include "platform/input/InputScript.hpp"
#include "tests/support/CaseName.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace platform {
namespace {

using Kind = InputScript::Gesture::Kind;

TEST(InputScriptTest, ParsesEveryCommand) {
    const InputScript script = InputScript::Parse(
        "# warm-up\n"
        "\n"
        "0.5 tap 270 480\n"
        "  1.00\ttapw 0.0 -1.5   # the gear on the left\n"
        "1.5 hold 10 20 0.25\r\n"
        "2 holdw 1 2 0\n"
        "3.00 swipe 100 500 400 510 0.2\n"
        "3.0 back\n"
        "4 swipew -1 0 1 0.5 0.3\n");

    const auto& g = script.gestures();
    ASSERT_EQ(g.size(), 7u);

    EXPECT_EQ(g[0].kind, Kind::Tap);
    EXPECT_DOUBLE_EQ(g[0].time, 0.5);
    EXPECT_FALSE(g[0].world);
    EXPECT_EQ(g[0].from, Vector2(270, 480));
    EXPECT_EQ(g[0].line, 3);

    EXPECT_EQ(g[1].kind, Kind::Tap);
    EXPECT_TRUE(g[1].world);
    EXPECT_EQ(g[1].from, Vector2(0.0f, -1.5f));
    EXPECT_EQ(g[1].line, 4);

    EXPECT_EQ(g[2].kind, Kind::Hold);
    EXPECT_DOUBLE_EQ(g[2].duration, 0.25);
    // The end is the start plus the duration, 1.5 + 0.25.
    EXPECT_DOUBLE_EQ(g[2].EndTime(), 1.75);

    // This one has a duration of 0, which is accepted; a negative one is an error, as the suite
    // below shows.
    EXPECT_EQ(g[3].kind, Kind::Hold);
    EXPECT_TRUE(g[3].world);

    EXPECT_EQ(g[4].kind, Kind::Swipe);
    EXPECT_EQ(g[4].from, Vector2(100, 500));
    EXPECT_EQ(g[4].to, Vector2(400, 510));
    EXPECT_DOUBLE_EQ(g[4].duration, 0.2);

    // The key press at 3.0 falls inside the swipe that runs from 3.00 to 3.2, and the script still
    // parses.
    EXPECT_EQ(g[5].kind, Kind::Back);
    EXPECT_DOUBLE_EQ(g[5].time, 3.0);

    EXPECT_EQ(g[6].kind, Kind::Swipe);
    EXPECT_TRUE(g[6].world);
    EXPECT_EQ(g[6].to, Vector2(1.0f, 0.5f));
    EXPECT_EQ(g[6].line, 9);
}

// The second text stops without a newline, so the end of the text has to end a comment too.
TEST(InputScriptTest, EmptyAndCommentOnlyTextsHaveNoGestures) {
    EXPECT_TRUE(InputScript::Parse("").gestures().empty());
    EXPECT_TRUE(InputScript::Parse("# nothing\n   \n# at all").gestures().empty());
}

// A script with one mistake, the line the error must name (counted from 1), and a piece of text
// its message must contain.
struct BadScript {
    const char* text;
    int line;
    // Also gives the case its test name through CaseName below; gtest wants those names unique
    // within the suite.
    const char* mentions;
};

class InputScriptErrorTest : public ::testing::TestWithParam<BadScript> {};

TEST_P(InputScriptErrorTest, NamesTheLineAndTheFault) {
    const BadScript& bad = GetParam();
    try {
        InputScript::Parse(bad.text, "demo.txt");
        // FAIL returns from the test body. Only InputScript::Error is caught below, so an
        // exception of another type fails the case as well.
        FAIL() << "parsed: " << bad.text;
    } catch (const InputScript::Error& e) {
        EXPECT_EQ(e.line(), bad.line);
        const std::string message = e.what();
        EXPECT_NE(message.find("demo.txt line " + std::to_string(bad.line) + ":"), std::string::npos)
            << message;
        EXPECT_NE(message.find(bad.mentions), std::string::npos) << message;
    }
}

// Where the bad line is not the first, the lines before it are valid, blank or a comment, so a
// wrong count shows. In the overlap case the hold runs from 1 to 2, so a tap at 1.5 is refused.
// The last two cases cover quoting: control bytes come out as \x escapes, while the bytes of an
// accented letter stay as they are. The literal is split after \x7f because the E that follows
// would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Faults, InputScriptErrorTest,
    ::testing::Values(BadScript{"1 tap 1 2\n2 tapp 1 2\n", 2, "unknown command \"tapp\""},
                      BadScript{"# c\n1.0 tap 5\n", 2, "takes 2 numbers, got 1"},
                      BadScript{"1.0 back 3\n", 1, "takes 0 numbers, got 1"},
                      BadScript{"1.0 swipe 1 2 3 4\n", 1, "takes 5 numbers, got 4"},
                      BadScript{"\n\n1.x tap 1 2\n", 3, "time \"1.x\" is not a number"},
                      BadScript{"1 tap 1 two\n", 1, "\"two\" is not a number"},
                      BadScript{"1 tap nan 2\n", 1, "\"nan\" is not a number"},
                      BadScript{"-1 tap 1 2\n", 1, "negative"},
                      BadScript{"2 tap 1 2\n1 tap 1 2\n", 2, "earlier than the line before"},
                      BadScript{"1 hold 1 2 -0.5\n", 1, "duration -0.5 is negative"},
                      BadScript{"1 hold 1 2 1\n1.5 tap 3 4\n", 2, "line 1 lasts until 2"},
                      BadScript{"1.5\n", 1, "expected a time and a command"},
                      BadScript{"1 tap 1 2\n\x7f"
                                "ELF\x02\x01\x1b[2J tap\n",
                                2, "time \"\\x7fELF\\x02\\x01\\x1b[2J\" is not a number"},
                      BadScript{"1 t\xC3\xA1p 1 2\n", 1, "unknown command \"t\xC3\xA1p\""}),
    [](const auto& testInfo) { return testsupport::CaseName(testInfo.param.mentions); });

// Puts the ten-million-character word in each place where a word is quoted: the time, the command
// and a number. The trailing x and z keep the first and third from being numbers at all.
TEST(InputScriptTest, AHugeBadWordIsQuotedShort) {
    const std::string word(10'000'000, '9');
    for (const std::string& text : {word + "x tap 1 2\n", "1 " + word + "\n", "1 tap 1 " + word + "z\n"}) {
        try {
            InputScript::Parse(text, "huge.txt");
            FAIL() << "parsed a huge bad word";
        } catch (const InputScript::Error& e) {
            const std::string message = e.what();
            // The message must be cut short, and on failure only its first 200 characters are
            // printed, so a regression does not flood the log.
            EXPECT_LT(message.size(), 200u) << message.substr(0, 200);
            EXPECT_NE(message.find("99999..."), std::string::npos) << message.substr(0, 200);
        }
    }
}

// The back key at 1.5 lies inside the hold from 1 to 2. The tap at 2 starts exactly when the hold
// ends, which is no overlap.
TEST(InputScriptTest, BackKeyMayOverlapAFingerGesture) {
    EXPECT_EQ(InputScript::Parse("1 hold 1 2 1\n1.5 back\n2 tap 1 1\n").gestures().size(), 3u);
}

// Comparing the computed end with the next start exactly would refuse this script, although its
// written times meet.
TEST(InputScriptTest, AGestureMayStartWhereTheLastEnds) {
    // 17.571 + 0.01 sums to just above 17.581 in binary.
    EXPECT_EQ(InputScript::Parse("17.571 hold 1 2 0.01\n17.581 tap 1 1\n").gestures().size(), 2u);
}

TEST(InputScriptTest, LoadReadsAFileAndNamesItInErrors) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("gorvane-input-script-" + std::to_string(getpid()) + ".txt");
    {
        // The inner block closes the stream, so the text is on disk before Load opens the file.
        std::ofstream out(path);
        out << "0.1 tap 1 2\n0.2 jump\n";
    }
    try {
        InputScript::Load(path);
        FAIL() << "loaded a bad file";
    } catch (const InputScript::Error& e) {
        EXPECT_EQ(e.line(), 2);
        EXPECT_NE(std::string(e.what()).find(path.string() + " line 2"), std::string::npos) << e.what();
    }
    {
        // Opening the same path again truncates it, so the bad second line is gone.
        std::ofstream out(path);
        out << "0.1 tap 1 2\n";
    }
    EXPECT_EQ(InputScript::Load(path).gestures().size(), 1u);
    std::filesystem::remove(path);

    try {
        InputScript::Load(path);
        FAIL() << "loaded a missing file";
    } catch (const InputScript::Error& e) {
        EXPECT_EQ(e.line(), 0);
        EXPECT_NE(std::string(e.what()).find("cannot be read"), std::string::npos);
    }
}

// Files the player may name that are not scripts at all; each must fail at once, without reading on.
TEST(InputScriptTest, LoadRefusesPipesDevicesAndFoldersAtOnce) {
    // Nobody writes to this pipe, so simply opening it for reading would block the test, and
    // reading /dev/zero would never reach an end.
    const std::filesystem::path fifo =
        std::filesystem::temp_directory_path() / ("gorvane-input-fifo-" + std::to_string(getpid()));
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::filesystem::path& path :
         {fifo, std::filesystem::path("/dev/zero"), std::filesystem::temp_directory_path()}) {
        try {
            InputScript::Load(path);
            // ADD_FAILURE, unlike FAIL, does not return, so the other paths are still tried and
            // the pipe is still removed.
            ADD_FAILURE() << "loaded " << path;
        } catch (const InputScript::Error& e) {
            EXPECT_EQ(e.line(), 0);
            const std::string message = e.what();
            EXPECT_NE(message.find(path.string() + ": cannot be read: is "), std::string::npos) << message;
        }
    }
    std::filesystem::remove(fifo);
}

TEST(InputScriptTest, LoadAcceptsAByteOrderMark) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("gorvane-input-bom-" + std::to_string(getpid()) + ".txt");
    // The stream is a temporary and closes at the end of this statement. The literal is split so
    // that the 0 of the time is not read as part of the last hex escape.
    std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF"
                                             "0.5 tap 1 2\r\n1 back\r\n";
    const InputScript script = InputScript::Load(path);
    // The gestures are already in memory, so the file can go before the checks, where a failed
    // ASSERT would leave it behind.
    std::filesystem::remove(path);
    ASSERT_EQ(script.gestures().size(), 2u);
    EXPECT_DOUBLE_EQ(script.gestures()[0].time, 0.5);
}

}  // namespace
}  // namespace platform
