#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/render/Font.hpp"

namespace platform {

class Texture2D;

/// Where each line sits in the block of text.
enum class TextAlignment { Left, Center, Right };

/// Turns text into a picture with SDL2_ttf: several lines ('\n'), word wrap at a width, alignment, and rich
/// text tags: <b>, <i>, <color=#rrggbb[aa]>, <color=red>, <#rrggbb>, </color>, <size=N> (pixels) or
/// <size=N%>, </size>, <br>. Anything else in angle brackets stays as text. Text without a colour tag is
/// drawn in style.color.
class TextRasterizer {
  public:
    struct Style {
        int fontSize = 32;  ///< pixels
        FontStyle fontStyle = FontStyle::Normal;
        TextAlignment alignment = TextAlignment::Left;
        float lineSpacing = 1.0f;  ///< times the font's line height
        bool richText = true;
        int maxWidth = 0;  ///< pixels; 0 never wraps
        Color color = Color::white();
    };
    /// A stretch of text with one look.
    struct Run {
        std::string text;
        Color color;
        FontStyle fontStyle = FontStyle::Normal;
        int fontSize = 32;
    };

    /// The text as a picture just large enough to hold it; null for empty text or a missing font (logged).
    static std::shared_ptr<Texture2D> Render(std::string_view text, const Style& style);
    /// Size in pixels the picture would have.
    static Vector2 Measure(std::string_view text, const Style& style);
    /// The runs of a text (a '\n' is kept inside the run text). Without richText, one run.
    static std::vector<Run> Parse(std::string_view text, const Style& style);
};

}  // namespace platform
