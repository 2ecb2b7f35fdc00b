/*
 * Splits tagged UI text into runs of one style each. Parse hands the string to a one-shot Parser,
 * which walks it once and either applies a tag to its depth counters and stacks or appends the
 * character to the run in progress. Colour tags go through ParseColor, which reads hex digits or
 * searches the name table. StripTags takes the same walk and joins the run texts, while Escape
 * inserts tags that this walk consumes without a trace.
 */
#include "platform/ui/RichText.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace platform {

namespace {

struct NamedColor {
    std::string_view name;
    int r, g, b;
};

// Names must be lower case, because ParseColor lowers its input before comparing. The array size
// must match the rows, as spare slots would carry an empty name.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"aqua", 0, 255, 255},    {"black", 0, 0, 0},           {"blue", 0, 0, 255},
    {"brown", 165, 42, 42},   {"cyan", 0, 255, 255},        {"darkblue", 0, 0, 160},
    {"fuchsia", 255, 0, 255}, {"green", 0, 128, 0},         {"grey", 128, 128, 128},
    {"gray", 128, 128, 128},  {"lightblue", 173, 216, 230}, {"lime", 0, 255, 0},
    {"magenta", 255, 0, 255}, {"maroon", 128, 0, 0},        {"navy", 0, 0, 128},
    {"olive", 128, 128, 0},   {"orange", 255, 165, 0},      {"purple", 128, 0, 128},
    {"red", 255, 0, 0},       {"silver", 192, 192, 192},    {"teal", 0, 128, 128},
    {"white", 255, 255, 255}, {"yellow", 255, 255, 0},
}};

std::string Lower(std::string_view text) {
    std::string result(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // bytes above 127 become where char is signed.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

std::string_view Unquote(std::string_view value) {
    // Only a matching pair is removed: "red" in double quotes gives red, while mixed quotes or a
    // lone quote character stay and make the value fail later.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::optional<Color> ParseHex(std::string_view digits) {
    // The length is checked before the loop, so eight slots are always enough for the digits.
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    std::array<int, 8> values{};
    for (std::size_t i = 0; i < digits.size(); ++i) {
        values[i] = HexDigit(digits[i]);
        if (values[i] < 0) {
            return std::nullopt;
        }
    }
    if (digits.size() == 3 || digits.size() == 4) {
        // A short digit d stands for the pair dd, which is d * 16 + d = d * 17. So #f80 gives 255,
        // 136, 0, and a missing alpha means 255.
        const int alpha = digits.size() == 4 ? values[3] * 17 : 255;
        return Color::FromBytes(values[0] * 17, values[1] * 17, values[2] * 17, alpha);
    }
    if (digits.size() == 6 || digits.size() == 8) {
        const int alpha = digits.size() == 8 ? values[6] * 16 + values[7] : 255;
        return Color::FromBytes(values[0] * 16 + values[1], values[2] * 16 + values[3],
                                values[4] * 16 + values[5], alpha);
    }
    return std::nullopt;
}

std::optional<float> ParseNumber(std::string_view text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The whole text must be consumed, so "12px" fails. from_chars also takes neither a leading
    // '+' nor leading spaces.
    if (error != std::errc() || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// The size a <size=...> value asks for, given the size in force; empty when malformed or not positive.
std::optional<float> ParseSize(std::string_view value, float current) {
    // With 20 in force, "150%" gives 30, "+4" gives 24 and "-4" gives 16. A leading minus is a
    // step, not a negative size, and "-20" ends at 0 and is refused. "+50%" fails too, since the
    // percent branch passes the plus on to ParseNumber.
    value = Unquote(value);
    std::optional<float> size;
    if (!value.empty() && value.back() == '%') {
        if (const auto percent = ParseNumber(value.substr(0, value.size() - 1))) {
            size = current * *percent / 100.0f;
        }
    } else if (!value.empty() && (value.front() == '+' || value.front() == '-')) {
        if (const auto step = ParseNumber(value.substr(1))) {
            size = value.front() == '+' ? current + *step : current - *step;
        }
    } else {
        size = ParseNumber(value);
    }
    if (size && *size > 0.0f) {
        return size;
    }
    return std::nullopt;
}

// Holds the state of a single parse; Run moves the result out, so each text needs a new object. A
// run takes its style at its first character, so every style change must call Flush first, or
// later characters would join a run in the old style.
class Parser {
  public:
    explicit Parser(const RichText::Run& base) : base_(base) {}

    std::vector<RichText::Run> Run(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '<') {
                const std::size_t close = text.find('>', i + 1);
                const std::size_t nextOpen = text.find('<', i + 1);
                // The '>' must come before any further '<'; in "a < b <i>c</i>" the first '<' is
                // therefore plain text. ApplyTag is tested last because it changes the style when
                // it succeeds.
                if (close != std::string_view::npos &&
                    (nextOpen == std::string_view::npos || nextOpen > close) &&
                    ApplyTag(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // After a failed tag only the '<' is taken as text; the scan goes on with the very
            // next character.
            Append(text[i]);
            ++i;
        }
        Flush();
        return std::move(runs_);
    }

  private:
    RichText::Run Style() const {
        RichText::Run style = base_;
        style.text.clear();
        style.size = sizes_.empty() ? base_.size : sizes_.back();
        style.color = colors_.empty() ? base_.color : colors_.back();
        // Tags can add bold or italic to the base style but can't switch off what the base already
        // has.
        style.bold = base_.bold || bold_ > 0;
        style.italic = base_.italic || italic_ > 0;
        return style;
    }

    void Append(char c) {
        if (!open_) {
            current_ = Style();
            open_ = true;
        }
        current_.text.push_back(c);
    }

    // Ends the run in progress; the next character starts one in the style then in force.
    void Flush() {
        if (!open_) {
            return;
        }
        open_ = false;
        if (current_.text.empty()) {
            return;
        }
        if (!runs_.empty()) {
            RichText::Run& last = runs_.back();
            // Merging makes tags without effect vanish: "a<b></b>b" is flushed twice yet ends as
            // one run "ab".
            if (last.size == current_.size && last.color == current_.color && last.bold == current_.bold &&
                last.italic == current_.italic) {
                last.text += current_.text;
                return;
            }
        }
        // current_ is left moved-from here, which is fine because Append assigns it a fresh style
        // before writing to it again.
        runs_.push_back(std::move(current_));
    }

    // Applies a tag's effect; false when the text between the brackets is not a tag we know.
    bool ApplyTag(std::string_view tag) {
        const std::string lower = Lower(tag);
        if (lower == "b" || lower == "/b" || lower == "i" || lower == "/i") {
            Flush();
            int& depth = lower.back() == 'b' ? bold_ : italic_;
            // Depth stops at zero, so a stray </b> is swallowed without cancelling a later <b>.
            // Nested pairs need as many closings as openings.
            depth = lower.front() == '/' ? std::max(0, depth - 1) : depth + 1;
            return true;
        }
        if (lower == "/size") {
            Flush();
            if (!sizes_.empty()) {
                sizes_.pop_back();
            }
            return true;
        }
        if (lower == "/color") {
            Flush();
            if (!colors_.empty()) {
                colors_.pop_back();
            }
            return true;
        }
        if (lower.starts_with("size=")) {
            const float current = sizes_.empty() ? base_.size : sizes_.back();
            // Lowering keeps the length, so offset 5, just past "size=", fits the original tag as
            // well. The value is checked before Flush, so a refused tag leaves the run and the
            // stacks untouched.
            const auto size = ParseSize(std::string_view(tag).substr(5), current);
            if (!size) {
                return false;
            }
            Flush();
            sizes_.push_back(*size);
            return true;
        }
        std::optional<Color> color;
        if (lower.starts_with("color=")) {
            color = RichText::ParseColor(Unquote(std::string_view(tag).substr(6)));
        } else if (lower.starts_with("#")) {
            // The whole tag is passed on, since ParseColor needs the '#' to choose the hex path.
            color = RichText::ParseColor(tag);
        } else {
            return false;
        }
        if (!color) {
            return false;
        }
        Flush();
        colors_.push_back(*color);
        return true;
    }

    RichText::Run base_;
    std::vector<RichText::Run> runs_;
    RichText::Run current_;
    bool open_ = false;
    std::vector<float> sizes_;
    std::vector<Color> colors_;
    int bold_ = 0;
    int italic_ = 0;
};

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        return ParseHex(value.substr(1));
    }
    const std::string name = Lower(value);
    for (const NamedColor& named : kNamedColors) {
        if (named.name == name) {
            return Color::FromBytes(named.r, named.g, named.b);
        }
    }
    return std::nullopt;
}

std::string RichText::Escape(std::string_view text) {
    // An empty bold pair right after each '<' changes no style, and no tag can start at a '<' that
    // another '<' follows before any '>', in either parser.
    constexpr std::string_view kBreak = "<b></b>";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // "a<b" becomes "a<<b></b>b". When parsed, the first '<' meets another '<' before any '>'
        // and stays text, the pair is consumed, and the result reads "a<b" again.
        escaped += c;
        if (c == '<') {
            escaped += kBreak;
        }
    }
    return escaped;
}

std::vector<RichText::Run> RichText::Parse(std::string_view text, const Run& base) {
    return Parser(base).Run(text);
}

std::string RichText::StripTags(std::string_view text) {
    std::string result;
    for (const Run& run : Parse(text, Run())) {
        result += run.text;
    }
    return result;
}

}  // namespace platform
