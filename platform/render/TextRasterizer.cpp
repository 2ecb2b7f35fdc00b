/*
 * Rasterizes styled text in steps: Parse() cuts it into runs of one look, Layout() measures the
 * runs and breaks them into lines of chunks, and Render() draws the chunks into a texture.
 * Measure() shares the first two steps, so it follows the same wrapping and line heights. Chunks
 * point into the run list instead of copying it, so the runs must stay alive and in place while
 * the lines are in use.
 */
#include "platform/render/TextRasterizer.hpp"

#include "platform/render/GlyphBlend.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/render/Texture2D.hpp"

namespace platform {
namespace {

// Accepts 3, 6 or 8 hex digits after the '#', in either case. Anything else yields no colour,
// which lets Parse() keep the tag as text.
std::optional<Color> ParseHex(std::string_view hex) {
    if (hex.empty() || hex.front() != '#') {
        return std::nullopt;
    }
    hex.remove_prefix(1);
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    for (char c : hex) {
        if (digit(c) < 0) {
            return std::nullopt;
        }
    }
    auto byte = [&](std::size_t i) { return digit(hex[i]) * 16 + digit(hex[i + 1]); };
    // Multiplying by 17 repeats a digit, so #f80 equals #ff8800: 15 * 17 = 255 and 8 * 17 = 136.
    if (hex.size() == 3) {
        return Color::FromBytes(digit(hex[0]) * 17, digit(hex[1]) * 17, digit(hex[2]) * 17);
    }
    if (hex.size() == 6) {
        return Color::FromBytes(byte(0), byte(2), byte(4));
    }
    if (hex.size() == 8) {
        return Color::FromBytes(byte(0), byte(2), byte(4), byte(6));
    }
    return std::nullopt;
}

// Removes one pair of double quotes, then tries hex before the names. Names must match exactly, in
// lower case.
std::optional<Color> ParseColor(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    if (auto hex = ParseHex(value)) {
        return hex;
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named names[] = {
        {"red", Color::red()},
        {"green", Color::green()},
        {"blue", Color::blue()},
        {"white", Color::white()},
        {"black", Color::black()},
        {"yellow", Color::yellow()},
        {"cyan", Color::cyan()},
        {"magenta", Color::magenta()},
        {"grey", Color::gray()},
        {"gray", Color::gray()},
        {"orange", {1.0f, 0.5f, 0.0f, 1.0f}},
        {"purple", {0.63f, 0.125f, 0.94f, 1.0f}},
    };
    for (const Named& n : names) {
        if (n.name == value) {
            return n.color;
        }
    }
    return std::nullopt;
}

// A piece of one run on one line. The run pointer is borrowed from the vector given to Layout();
// width is in pixels and also moves the drawing position along in Render().
struct Chunk {
    std::string text;
    const TextRasterizer::Run* run;
    int width = 0;
};

// The width is the sum of the chunk widths. The ascent is the largest among the fonts used, which
// gives mixed sizes a common baseline.
struct Line {
    std::vector<Chunk> chunks;
    int width = 0;
    int ascent = 0;
    int height = 0;
};

// A null font, empty text or an SDL_ttf error gives 0, so the chunk takes no room and Render()
// skips it.
int WidthOf(TTF_Font* font, const std::string& text) {
    int w = 0;
    int h = 0;
    if (font == nullptr || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) {
        return 0;
    }
    return w;
}

// Splits runs into lines and wraps them; every chunk holds text of one run without a line break.
std::vector<Line> Layout(const std::vector<TextRasterizer::Run>& runs, const TextRasterizer::Style& style) {
    std::vector<Line> lines(1);
    // Appends a word to the last line, opening a new line first when it would pass maxWidth. The
    // test for a line width above 0 keeps an overlong word from leaving an empty line before it:
    // with maxWidth 100, a 140-pixel word at the start of a line stays there whole.
    auto place = [&](const TextRasterizer::Run& run, std::string word) {
        TTF_Font* font = Font::Get(run.fontSize, run.fontStyle);
        const int width = WidthOf(font, word);
        Line* line = &lines.back();
        if (style.maxWidth > 0 && line->width > 0 && line->width + width > style.maxWidth) {
            // The space that ended the previous line does not count at the end.
            if (!line->chunks.empty() && !line->chunks.back().text.empty() &&
                line->chunks.back().text.back() == ' ') {
                Chunk& last = line->chunks.back();
                last.text.pop_back();
                TTF_Font* lastFont = Font::Get(last.run->fontSize, last.run->fontStyle);
                line->width -= last.width;
                // Measured again without the space, so that alignment uses the width of the text
                // that is really drawn.
                last.width = WidthOf(lastFont, last.text);
                line->width += last.width;
            }
            lines.emplace_back();
            // The emplace_back may have moved the lines in memory, so the pointer is taken afresh.
            line = &lines.back();
        }
        line->chunks.push_back({std::move(word), &run, width});
        line->width += width;
    };
    for (const TextRasterizer::Run& run : runs) {
        std::string word;
        for (char c : run.text) {
            if (c == '\n') {
                if (!word.empty()) {
                    place(run, std::move(word));
                    word.clear();
                }
                // Two breaks in a row leave a line without chunks, which still gets a height
                // below.
                lines.emplace_back();
                continue;
            }
            word += c;
            // The space stays at the end of its word. Without maxWidth there is nothing to wrap,
            // so a run's text up to a line break is measured as one chunk.
            if (c == ' ' && style.maxWidth > 0) {
                place(run, std::move(word));
                word.clear();
            }
        }
        if (!word.empty()) {
            place(run, std::move(word));
        }
    }
    // The base font sets the minimum for each line, so empty lines keep their height and smaller
    // text does not pull lines together. With a base skip of 38, a larger font's 70 and
    // lineSpacing 1.5, the height is 105.
    TTF_Font* baseFont = Font::Get(style.fontSize, style.fontStyle);
    for (Line& line : lines) {
        int ascent = baseFont != nullptr ? TTF_FontAscent(baseFont) : 0;
        int skip = baseFont != nullptr ? TTF_FontLineSkip(baseFont) : style.fontSize;
        for (const Chunk& chunk : line.chunks) {
            if (TTF_Font* font = Font::Get(chunk.run->fontSize, chunk.run->fontStyle)) {
                ascent = std::max(ascent, TTF_FontAscent(font));
                skip = std::max(skip, TTF_FontLineSkip(font));
            }
        }
        line.ascent = ascent;
        line.height =
            std::max(1, static_cast<int>(std::lround(static_cast<float>(skip) * style.lineSpacing)));
    }
    return lines;
}

Vector2 BlockSize(const std::vector<Line>& lines) {
    int width = 0;
    int height = 0;
    for (const Line& line : lines) {
        width = std::max(width, line.width);
        height += line.height;
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

// Text made only of line breaks has height but no width; Measure() and Render() treat it as empty.
bool HasGlyphs(const std::vector<Line>& lines) {
    for (const Line& line : lines) {
        if (line.width > 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Walks the text once, gathering characters in current until a tag changes the look. Colours and
// sizes are stacks with the style's own value at the bottom, while bold and italic are counters,
// so two opening b tags need two closing ones.
std::vector<TextRasterizer::Run> TextRasterizer::Parse(std::string_view text, const Style& style) {
    Run base{"", style.color, style.fontStyle, style.fontSize};
    if (!style.richText) {
        base.text = std::string(text);
        return {base};
    }
    std::vector<Run> runs;
    std::vector<Color> colors{style.color};
    std::vector<int> sizes{style.fontSize};
    int bold = style.fontStyle == FontStyle::Bold || style.fontStyle == FontStyle::BoldItalic ? 1 : 0;
    int italic = style.fontStyle == FontStyle::Italic || style.fontStyle == FontStyle::BoldItalic ? 1 : 0;
    std::string current;
    auto look = [&]() {
        const FontStyle fs = bold > 0 ? (italic > 0 ? FontStyle::BoldItalic : FontStyle::Bold)
                                      : (italic > 0 ? FontStyle::Italic : FontStyle::Normal);
        return Run{"", colors.back(), fs, sizes.back()};
    };
    // Must run before a stack or counter changes, because look() reads their present values. With
    // no text pending it adds nothing, so adjacent tags make no empty runs.
    auto flush = [&]() {
        if (!current.empty()) {
            Run run = look();
            run.text = std::move(current);
            runs.push_back(std::move(run));
            current.clear();
        }
    };
    std::size_t i = 0;
    while (i < text.size()) {
        // A '<' with no '>' after it is an ordinary character.
        const std::size_t close = text[i] == '<' ? text.find('>', i + 1) : std::string_view::npos;
        if (close == std::string_view::npos) {
            current += text[i++];
            continue;
        }
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        bool known = true;
        if (tag == "b" || tag == "i") {
            flush();
            (tag == "b" ? bold : italic) += 1;
        } else if (tag == "/b" || tag == "/i") {
            flush();
            int& count = tag == "/b" ? bold : italic;
            // A bold or italic style starts its count at 1, so an unmatched closing tag turns it
            // off. Stopping at 0 keeps surplus closing tags from cancelling a later opening one.
            count = std::max(0, count - 1);
        } else if (tag == "/color") {
            flush();
            // The bottom entry is never popped, since look() calls back() on the stack.
            if (colors.size() > 1) {
                colors.pop_back();
            }
        } else if (tag == "/size") {
            flush();
            if (sizes.size() > 1) {
                sizes.pop_back();
            }
        } else if (tag == "br") {
            // The look is unchanged, so no flush is needed; Layout() splits the run at the break.
            current += '\n';
        } else if (auto color = tag.starts_with("color=") ? ParseColor(tag.substr(6)) : ParseHex(tag)) {
            flush();
            colors.push_back(*color);
        } else if (tag.starts_with("size=")) {
            std::string_view value = tag.substr(5);
            const bool percent = !value.empty() && value.back() == '%';
            if (percent) {
                value.remove_suffix(1);
            }
            float number = 0.0f;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
            // The number must fill the whole value: a size of 12px is rejected and the tag stays
            // as text.
            if (error == std::errc() && end == value.data() + value.size() && number > 0.0f) {
                flush();
                // A percentage refers to the style's size, not the enclosing tag's: 50% with
                // fontSize 32 gives 16 even inside a size of 64. Results that round to 0 become 1
                // pixel.
                sizes.push_back(std::max(
                    1, static_cast<int>(std::lround(
                           percent ? static_cast<float>(style.fontSize) * number / 100.0f : number))));
            } else {
                known = false;
            }
        } else {
            known = false;
        }
        if (known) {
            i = close + 1;
        } else {
            // Only the '<' is taken as text and scanning goes on right after it, so a valid tag
            // that ends at the same '>' is still recognised.
            current += text[i++];
        }
    }
    flush();
    return runs;
}

Vector2 TextRasterizer::Measure(std::string_view text, const Style& style) {
    const std::vector<Run> runs = Parse(text, style);
    const std::vector<Line> lines = Layout(runs, style);
    return HasGlyphs(lines) ? BlockSize(lines) : Vector2();
}

std::shared_ptr<Texture2D> TextRasterizer::Render(std::string_view text, const Style& style) {
    if (Font::Get(style.fontSize, style.fontStyle) == nullptr) {
        return nullptr;
    }
    const std::vector<Run> runs = Parse(text, style);
    const std::vector<Line> lines = Layout(runs, style);
    if (!HasGlyphs(lines)) {
        return nullptr;
    }
    const Vector2 size = BlockSize(lines);
    // Texture throws for a side below 1, hence the lower limits.
    auto picture =
        Texture2D::Create(std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y)));
    int top = 0;
    for (const Line& line : lines) {
        int left = 0;
        if (style.alignment == TextAlignment::Center) {
            // A 150-pixel line in a 200-pixel picture starts at 25.
            left = (picture->width() - line.width) / 2;
        } else if (style.alignment == TextAlignment::Right) {
            left = picture->width() - line.width;
        }
        for (const Chunk& chunk : line.chunks) {
            TTF_Font* font = Font::Get(chunk.run->fontSize, chunk.run->fontStyle);
            if (font != nullptr && chunk.width > 0) {
                if (SDL_Surface* glyphs =
                        TTF_RenderUTF8_Blended(font, chunk.text.c_str(), {255, 255, 255, 255})) {
                    // Glyphs are rendered white and get the run's colour here. The vertical offset
                    // puts smaller fonts on the shared baseline: a line ascent of 40 and a font
                    // ascent of 25 start the glyphs 15 pixels below the line's top.
                    BlendGlyphs(*picture, glyphs, left, top + line.ascent - TTF_FontAscent(font),
                                chunk.run->color);
                    SDL_FreeSurface(glyphs);
                }
            }
            // Advances even when nothing was drawn, which keeps later chunks where Layout()
            // measured them.
            left += chunk.width;
        }
        top += line.height;
    }
    picture->name = "Text";
    return picture;
}

}  // namespace platform
