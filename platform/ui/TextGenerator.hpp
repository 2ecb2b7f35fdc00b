#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Color.hpp"
#include "platform/engine/Rect.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/render/Font.hpp"
#include "platform/render/TextLabel.hpp"

namespace platform {

class Texture2D;

/// Lays out UI text in a rect and draws it into a picture with SDL2_ttf: rich-text runs (RichText), line
/// breaks, word wrap at the rect's width, the nine alignments, line spacing, dropping the lines that do
/// not fit the height, and optionally the largest font size that fits (best fit). Sizes are canvas units;
/// the picture is drawn at pixelsPerUnit screen pixels per unit so it is sharp on screen.
class TextGenerator {
  public:
    struct Settings {
        /// Canvas units.
        float fontSize = 14.0f;
        FontStyle fontStyle = FontStyle::Normal;
        /// The colour of text outside colour tags (its alpha is left to the caller's tint).
        Color color = Color::white();
        TextAnchor alignment = TextAnchor::UpperLeft;
        /// Times the font's line height.
        float lineSpacing = 1.0f;
        bool richText = true;
        /// Wrap lines at the rect's width (otherwise they run past it).
        bool wrap = true;
        /// Leave out the lines below the rect's height (otherwise they run past it).
        bool truncate = true;
        /// Use the largest size in minSize..maxSize (canvas units) at which the text fits the rect.
        bool bestFit = false;
        int minSize = 10;
        int maxSize = 40;
        /// Screen pixels per canvas unit.
        float pixelsPerUnit = 1.0f;
        /// The rect's size, canvas units.
        Vector2 extents;
    };

    struct Result {
        /// Null when nothing shows (empty text, no font, or no line fits).
        std::shared_ptr<Texture2D> texture;
        /// Where the picture goes, canvas units from the rect's bottom-left corner.
        Rect placement;
        /// The size used for text without size tags (the best-fit size when fitting).
        float fontSize = 0.0f;
        int lineCount = 0;
        /// Size of the laid-out block before truncation, canvas units.
        Vector2 blockSize;
    };

    static Result Generate(std::string_view text, const Settings& settings);
};

}  // namespace platform
