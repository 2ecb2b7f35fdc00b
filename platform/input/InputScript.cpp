/*
 * Turns script text into a checked list of gestures in time order, or throws at the first bad
 * line. Load reads a file and hands its text to Parse, which takes one line at a time: it cuts the
 * comment, splits the rest into words, finds the command in a table, converts the numbers and
 * checks them against earlier lines. The last start time and the moment the finger is free carry
 * over from line to line. The script is built only after the whole text has passed, so a caller
 * gets all of it or an Error.
 */
#include "platform/input/InputScript.hpp"

#include <fmt/format.h>

#include "platform/text/TextFile.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

namespace platform {

namespace {

using Kind = InputScript::Gesture::Kind;

// Far above any script a person or a generator writes; it keeps a device or a runaway file out.
constexpr std::size_t kMaxScriptBytes = std::size_t{32} << 20;

// A start written where the last gesture ends may fall just short of the summed end (0.01 + 17.571).
constexpr double kSumSlack = 1e-6;

// A word of the script as messages quote it: short, with control bytes escaped.
std::string Quote(std::string_view word) {
    return "\"" + TextFile::Excerpt(word) + "\"";
}

struct Command {
    std::string_view name;
    Kind kind;
    bool world;
    std::size_t numbers;  // after the command name
};

// The switch in Parse indexes its numbers without a bounds check and relies on the counts here: a
// swipe reads n[4], so its row must say 5. Change a row and its case together, and the list of
// names in the unknown-command message too.
constexpr Command kCommands[] = {
    {"tap", Kind::Tap, false, 2},   {"tapw", Kind::Tap, true, 2},     {"hold", Kind::Hold, false, 3},
    {"holdw", Kind::Hold, true, 3}, {"swipe", Kind::Swipe, false, 5}, {"swipew", Kind::Swipe, true, 5},
    {"back", Kind::Back, false, 0},
};

// The words are views into the line, so the script text must outlive them. A run of blanks counts
// as one separator, and a line of blanks gives an empty vector.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            ++i;
        }
        // Blanks at the end of the line leave start at line.size(); without this test they would
        // add an empty word and upset the argument count.
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

class LineParser {
  public:
    LineParser(std::string_view source, int line) : source_(source), line_(line) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw InputScript::Error(fmt::format("{} line {}: {}", source_, line_, what), line_);
    }

    // The whole word must be used up: "1.5s" stops at the s and fails. from_chars ignores the
    // locale, so the decimal point is a dot on every machine. It also accepts "inf" and "nan",
    // which would defeat the time comparisons in Parse, hence the isfinite test.
    double Number(std::string_view word, std::string_view what) const {
        double value = 0.0;
        const char* end = word.data() + word.size();
        const auto [ptr, ec] = std::from_chars(word.data(), end, value);
        if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
            Fail(fmt::format("{} {} is not a number", what, Quote(word)));
        }
        return value;
    }

  private:
    std::string_view source_;
    int line_;
};

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view source) {
    std::vector<Gesture> gestures;
    double lastTime = 0.0;
    double fingerFreeAt = 0.0;
    int fingerLine = 0;

    int lineNumber = 0;
    std::size_t pos = 0;
    // With <= a text that ends in a newline yields one more, empty line, which is skipped below.
    // After the last line pos is text.size() + 1, which ends the loop.
    while (pos <= text.size()) {
        std::size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) {
            eol = text.size();
        }
        std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;
        ++lineNumber;

        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        // SplitWords does not treat a carriage return as a blank, so in a file with Windows line
        // ends it would stick to the last word and make its number or command fail.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::vector<std::string_view> words = SplitWords(line);
        if (words.empty()) {
            continue;
        }
        const LineParser parser(source, lineNumber);
        if (words.size() < 2) {
            parser.Fail(fmt::format("expected a time and a command, got {}", Quote(words[0])));
        }

        Gesture g;
        g.line = lineNumber;
        g.time = parser.Number(words[0], "time");
        if (g.time < 0.0) {
            parser.Fail(fmt::format("time {} is negative", TextFile::Excerpt(words[0])));
        }
        // Equal times pass, so a back may share its time with a tap. Back lines count in this
        // order as well, though they leave the finger alone.
        if (g.time < lastTime) {
            parser.Fail(fmt::format("time {} is earlier than the line before ({})",
                                    TextFile::Excerpt(words[0]), lastTime));
        }

        const Command* command = nullptr;
        for (const Command& c : kCommands) {
            if (c.name == words[1]) {
                command = &c;
            }
        }
        if (command == nullptr) {
            parser.Fail(fmt::format("unknown command {} (tap, tapw, hold, holdw, swipe, swipew, back)",
                                    Quote(words[1])));
        }
        const std::size_t given = words.size() - 2;
        if (given != command->numbers) {
            parser.Fail(
                fmt::format("\"{}\" takes {} numbers, got {}", command->name, command->numbers, given));
        }
        std::vector<double> n;
        for (std::size_t i = 2; i < words.size(); ++i) {
            n.push_back(parser.Number(words[i], "argument"));
        }

        g.kind = command->kind;
        g.world = command->world;
        switch (g.kind) {
            case Kind::Tap:
                g.from = {static_cast<float>(n[0]), static_cast<float>(n[1])};
                break;
            case Kind::Hold:
                g.from = {static_cast<float>(n[0]), static_cast<float>(n[1])};
                g.duration = n[2];
                break;
            case Kind::Swipe:
                g.from = {static_cast<float>(n[0]), static_cast<float>(n[1])};
                g.to = {static_cast<float>(n[2]), static_cast<float>(n[3])};
                g.duration = n[4];
                break;
            case Kind::Back:
                break;
        }
        // Only hold and swipe set a duration; tap and back keep the default 0 and pass.
        if (g.duration < 0.0) {
            parser.Fail(fmt::format("duration {} is negative", g.duration));
        }
        // After "1 hold 5 5 2" the finger is free at 3: a tap at 2 fails, a tap at 3 passes, and a
        // back at 2 passes because it does not use the finger. A fingerLine of 0 means no pointer
        // gesture has come yet, as real lines count from 1.
        if (g.kind != Kind::Back) {
            if (fingerLine != 0 && g.time + kSumSlack < fingerFreeAt) {
                parser.Fail(fmt::format("starts at {} while the gesture of line {} lasts until {}",
                                        TextFile::Excerpt(words[0]), fingerLine, fingerFreeAt));
            }
            fingerFreeAt = g.EndTime();
            fingerLine = lineNumber;
        }
        lastTime = g.time;
        gestures.push_back(g);
    }
    return InputScript(std::move(gestures));
}

InputScript InputScript::Load(const std::filesystem::path& path) {
    std::string text;
    try {
        text = TextFile::Read(path, kMaxScriptBytes);
    } catch (const TextFile::Error& e) {
        throw InputScript::Error(fmt::format("input script {}: cannot be read: {}", path.string(), e.what()),
                                 0);
    }
    // Parse runs outside the try block, so its errors keep their own line number.
    return Parse(text, path.string());
}

}  // namespace platform
