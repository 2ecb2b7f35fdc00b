#pragma once

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace platform {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

/// The game's typeface (DejaVu Sans, from fonts-dejavu-core) opened through SDL2_ttf at pixel sizes.
/// Faces are opened once per size and style and kept for the process.
class Font {
  public:
    /// The face, or null when its file cannot be opened (logged once per file).
    static TTF_Font* Get(int pixelSize, FontStyle style = FontStyle::Normal);
    /// The file of a style inside the font directory.
    static std::string PathOf(FontStyle style);
    /// Where the font files are (default /usr/share/fonts/truetype/dejavu). Closes the open faces.
    static void SetDirectory(std::string directory);
};

}  // namespace platform
