/*
 * Turns rich-text runs into a picture in two stages: Layout measures words with SDL2_ttf and
 * breaks them into lines, then Generate draws the lines left after truncation into one texture.
 * Best fit repeats the first stage at several sizes and draws only the chosen one. Layout and
 * drawing work in whole pixels while settings and results are in canvas units, so Generate
 * converts by pixelsPerUnit on the way in and out. Widths are cached in spans and summed in lines,
 * so code that changes a span's text must update both.
 */
#include "platform/ui/TextGenerator.hpp"

#include "platform/render/GlyphBlend.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/Texture2D.hpp"
#include "platform/ui/RichText.hpp"

namespace platform {

namespace {

// A stretch of one line in a single font and colour. The font is borrowed from Font::Get and may
// be null, in which case the span has width 0 and is not drawn.
struct Span {
    std::string text;
    TTF_Font* font = nullptr;
    Color color;
    int width = 0;
};

struct Line {
    std::vector<Span> spans;
    int width = 0;
    // Pixels from the line's top to the baseline that its spans share.
    int ascent = 0;
    int height = 0;
};

struct Block {
    std::vector<Line> lines;
    int width = 0;
    int height = 0;
    bool hasGlyphs = false;
};

// Pixel width of the text; a null font, an empty string or an SDL2_ttf failure all count as 0.
int WidthOf(TTF_Font* font, const std::string& text) {
    int width = 0;
    int height = 0;
    if (font == nullptr || text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) {
        return 0;
    }
    return width;
}

FontStyle StyleOf(bool bold, bool italic) {
    if (bold) {
        return italic ? FontStyle::BoldItalic : FontStyle::Bold;
    }
    return italic ? FontStyle::Italic : FontStyle::Normal;
}

// Rounds to the nearest pixel and never goes below 1: size 14 at 1.5 gives 21, and size 0 gives 1.
int PixelSize(float size, float pixelsPerSizeUnit) {
    return std::max(1, static_cast<int>(std::lround(size * pixelsPerSizeUnit)));
}

// Works back from the line's end. A span made only of spaces is removed and the one before it is
// trimmed next, since trailing spaces can lie across several spans.
void TrimTrailingSpaces(Line& line) {
    while (!line.spans.empty()) {
        Span& last = line.spans.back();
        const std::size_t end = last.text.find_last_not_of(' ');
        const std::string trimmed = end == std::string::npos ? std::string() : last.text.substr(0, end + 1);
        if (trimmed.size() == last.text.size()) {
            return;
        }
        line.width -= last.width;
        last.text = trimmed;
        last.width = WidthOf(last.font, last.text);
        line.width += last.width;
        if (!last.text.empty()) {
            return;
        }
        line.spans.pop_back();
    }
}

// Lines of spans in pixels. pixelsPerSizeUnit turns run sizes into font pixel sizes; maxWidth 0 never wraps.
Block Layout(const std::vector<RichText::Run>& runs, const TextGenerator::Settings& settings,
             float pixelsPerSizeUnit, float baseSize, int maxWidth) {
    Block block;
    block.lines.emplace_back();
    // A word may span runs; it is placed whole, so lines break only between words. A word wider than the
    // line runs past it.
    std::vector<Span> word;
    // Measures the pending word, breaks the line first if it would not fit, then moves the word's
    // spans onto the line and empties it.
    auto placeWord = [&]() {
        if (word.empty()) {
            return;
        }
        int width = 0;
        for (Span& span : word) {
            span.width = WidthOf(span.font, span.text);
            width += span.width;
        }
        const Span& last = word.back();
        const std::size_t keep = last.text.find_last_not_of(' ');
        // Spaces at the word's end do not count against the limit. With maxWidth 100, a line at 60
        // and a word of 44 that includes 6 of trailing space, 60 + 44 - 6 = 98 still fits; the
        // overhang is trimmed later.
        const int trailing =
            last.width -
            WidthOf(last.font, keep == std::string::npos ? std::string() : last.text.substr(0, keep + 1));
        Line* line = &block.lines.back();
        // The test for a line width above 0 keeps an overlong first word where it is, instead of
        // leaving an empty line above it.
        if (maxWidth > 0 && line->width > 0 && line->width + width - trailing > maxWidth) {
            TrimTrailingSpaces(*line);
            block.lines.emplace_back();
            // Adding a line can reallocate the vector, so the pointer must be taken again.
            line = &block.lines.back();
        }
        for (Span& span : word) {
            // Neighbours with the same look become one span, measured again as a whole because
            // kerning at the joint can make it differ from the sum of its parts.
            if (!line->spans.empty() && line->spans.back().font == span.font &&
                line->spans.back().color == span.color) {
                Span& joined = line->spans.back();
                line->width -= joined.width;
                joined.text += span.text;
                joined.width = WidthOf(joined.font, joined.text);
                line->width += joined.width;
            } else {
                line->width += span.width;
                line->spans.push_back(std::move(span));
            }
        }
        word.clear();
    };
    for (const RichText::Run& run : runs) {
        TTF_Font* font = Font::Get(PixelSize(run.size, pixelsPerSizeUnit), StyleOf(run.bold, run.italic));
        bool fresh = true;  // the run starts a new span of the word
        // Going byte by byte is fine for UTF-8: a space or newline byte never occurs inside a
        // multi-byte character.
        for (char c : run.text) {
            if (c == '\n') {
                placeWord();
                block.lines.emplace_back();
                fresh = true;
                continue;
            }
            if (fresh || word.empty()) {
                word.push_back({std::string(), font, run.color, 0});
                fresh = false;
            }
            word.back().text += c;
            // Without wrapping, spaces do not end a word, so everything up to the newline is
            // placed in one go.
            if (c == ' ' && maxWidth > 0) {
                placeWord();
                fresh = true;
            }
        }
    }
    // The last word has no space or newline after it to place it.
    placeWord();
    TTF_Font* baseFont = Font::Get(
        PixelSize(baseSize, pixelsPerSizeUnit),
        StyleOf(settings.fontStyle == FontStyle::Bold || settings.fontStyle == FontStyle::BoldItalic,
                settings.fontStyle == FontStyle::Italic || settings.fontStyle == FontStyle::BoldItalic));
    for (Line& line : block.lines) {
        TrimTrailingSpaces(line);
        int ascent = baseFont != nullptr ? TTF_FontAscent(baseFont) : 0;
        int skip = baseFont != nullptr ? TTF_FontLineSkip(baseFont) : PixelSize(baseSize, pixelsPerSizeUnit);
        // The base font's measures stand only for blank lines; a line with spans is measured from
        // its own fonts, so small text gets a small line.
        if (!line.spans.empty()) {
            ascent = 0;
            skip = 0;
        }
        for (const Span& span : line.spans) {
            if (span.font != nullptr) {
                ascent = std::max(ascent, TTF_FontAscent(span.font));
                skip = std::max(skip, TTF_FontLineSkip(span.font));
            }
        }
        line.ascent = ascent;
        // At least one pixel, even when lineSpacing is zero or negative.
        line.height =
            std::max(1, static_cast<int>(std::lround(static_cast<float>(skip) * settings.lineSpacing)));
        block.width = std::max(block.width, line.width);
        block.height += line.height;
        block.hasGlyphs = block.hasGlyphs || line.width > 0;
    }
    return block;
}

// Offset from the left for the spare width, in whichever unit the caller uses. Room may be
// negative when the content is wider: -20 centred gives -10, an equal overhang on both sides.
float AlignX(TextAnchor anchor, float room) {
    switch (anchor) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return room * 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return room;
        default:
            return 0.0f;
    }
}

// From the bottom: upper alignments sit at the top of the room.
float AlignY(TextAnchor anchor, float room) {
    // Negative room keeps the chosen edge in place: a block 50 high in a rect of 30 has room -20,
    // so an upper alignment starts it at -20 and its top stays at 30.
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight:
            return room;
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return room * 0.5f;
        default:
            return 0.0f;
    }
}

}  // namespace

TextGenerator::Result TextGenerator::Generate(std::string_view text, const Settings& settings) {
    Result result;
    const float ppu = settings.pixelsPerUnit > 0.0f ? settings.pixelsPerUnit : 1.0f;
    RichText::Run base;
    base.size = settings.fontSize;
    base.color = {settings.color.r, settings.color.g, settings.color.b, 1.0f};
    base.bold = settings.fontStyle == FontStyle::Bold || settings.fontStyle == FontStyle::BoldItalic;
    base.italic = settings.fontStyle == FontStyle::Italic || settings.fontStyle == FontStyle::BoldItalic;
    std::vector<RichText::Run> runs;
    if (settings.richText) {
        runs = RichText::Parse(text, base);
    } else if (!text.empty()) {
        base.text = std::string(text);
        runs.push_back(base);
    }
    // Leaves before the divisions by fontSize below.
    if (runs.empty() || settings.fontSize <= 0.0f) {
        return result;
    }

    // Layout takes 0 as "never wrap", so a very narrow rect is raised to 1 pixel.
    const int maxWidth =
        settings.wrap ? std::max(1, static_cast<int>(std::floor(settings.extents.x * ppu + 0.5f))) : 0;
    const float roomHeight = settings.extents.y * ppu + 0.5f;  // half a pixel of rounding slack
    const float roomWidth = settings.extents.x * ppu + 0.5f;

    float size = settings.fontSize;
    // A binary search, which relies on a larger size never fitting where a smaller one failed. For
    // 10..40 it tries 25 first, then 33 if that fits or 17 if not.
    if (settings.bestFit) {
        // The largest whole size that fits; sizes inside tags scale along with it.
        const int lowest = std::max(1, std::min(settings.minSize, settings.maxSize));
        int low = lowest;
        int high = std::max(lowest, settings.maxSize);
        auto fits = [&](int candidate) {
            const Block block =
                Layout(runs, settings, ppu * static_cast<float>(candidate) / settings.fontSize,
                       static_cast<float>(candidate), maxWidth);
            // Width is checked even when wrapping, because a single long word can run past the
            // line.
            return static_cast<float>(block.height) <= roomHeight &&
                   static_cast<float>(block.width) <= roomWidth;
        };
        // If no size fits, the smallest is used and the text may overflow.
        int best = lowest;
        while (low <= high) {
            const int middle = (low + high) / 2;
            if (fits(middle)) {
                best = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        size = static_cast<float>(best);
    }
    result.fontSize = size;

    // Runs keep their original sizes and the factor scales them: fontSize 20 fitted to 30 at 2
    // pixels per unit gives 3, so a run tagged 10 is drawn at 30 pixels.
    Block block = Layout(runs, settings, ppu * size / settings.fontSize, size, maxWidth);
    result.blockSize = {static_cast<float>(block.width) / ppu, static_cast<float>(block.height) / ppu};
    if (!block.hasGlyphs) {
        return result;
    }
    if (settings.truncate) {
        int kept = 0;
        int height = 0;
        // Stops at the first line that does not fit, so a shorter line further down is not kept
        // either. With lines of 20 and room for 50.5, two remain.
        while (kept < static_cast<int>(block.lines.size()) &&
               static_cast<float>(height + block.lines[kept].height) <= roomHeight) {
            height += block.lines[kept].height;
            ++kept;
        }
        block.lines.resize(kept);
        block.height = height;
        // The widest line may have been dropped, so the width is taken again from those kept.
        block.width = 0;
        for (const Line& line : block.lines) {
            block.width = std::max(block.width, line.width);
        }
    }
    result.lineCount = static_cast<int>(block.lines.size());
    // Blank lines alone can survive truncation; lineCount then counts them although there is no
    // texture.
    if (block.lines.empty() || block.width <= 0 || block.height <= 0) {
        return result;
    }

    auto picture = Texture2D::Create(block.width, block.height);
    int top = 0;
    for (const Line& line : block.lines) {
        int x = static_cast<int>(
            std::lround(AlignX(settings.alignment, static_cast<float>(block.width - line.width))));
        for (const Span& span : line.spans) {
            if (span.font != nullptr && !span.text.empty()) {
                // Glyphs are rendered white and the span's colour is handed to BlendGlyphs. If
                // rendering fails the span is skipped, but x still advances past it.
                if (SDL_Surface* glyphs =
                        TTF_RenderUTF8_Blended(span.font, span.text.c_str(), SDL_Color{255, 255, 255, 255})) {
                    // Lines up the baselines: with a line ascent of 30, a font whose ascent is 12
                    // starts 18 pixels lower.
                    BlendGlyphs(*picture, glyphs, x, top + line.ascent - TTF_FontAscent(span.font),
                                span.color);
                    SDL_FreeSurface(glyphs);
                }
            }
            x += span.width;
        }
        top += line.height;
    }
    picture->Apply();
    picture->name = "ui text";
    result.texture = std::move(picture);

    const Vector2 size2{static_cast<float>(block.width) / ppu, static_cast<float>(block.height) / ppu};
    result.placement = {AlignX(settings.alignment, settings.extents.x - size2.x),
                        AlignY(settings.alignment, settings.extents.y - size2.y), size2.x, size2.y};
    return result;
}

}  // namespace platform
