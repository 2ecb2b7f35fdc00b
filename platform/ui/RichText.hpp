#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.hpp"

namespace platform {

/// The markup of UI texts, split into runs of one style. Tags:
///   <b> </b>, <i> </i>                       bold, italic
///   <size=N> <size=N%> <size=+N> </size>    font size (absolute, relative to the current, or a step)
///   <color=#rrggbb> <color=name> </color>   colour; #rgb, #rgba and #rrggbbaa too
///   <#rrggbb>                               the short colour form, closed by </color>
/// A closing tag ends the latest open one of its kind; tags left open run to the end of the text.
/// Anything that is not a well-formed tag (unknown names, bad values, a lone '<') is kept as text.
class RichText {
  public:
    /// A stretch of text in one style. Line breaks stay in the text as '\n'.
    struct Run {
        std::string text;
        /// Font size, canvas units (points at a scale factor of 1).
        float size = 14.0f;
        Color color = Color::white();
        bool bold = false;
        bool italic = false;

        friend bool operator==(const Run&, const Run&) = default;
    };

    /// Splits text into runs; `base` gives the style outside every tag (its text is ignored). Adjacent runs
    /// of the same style are merged and empty runs dropped.
    static std::vector<Run> Parse(std::string_view text, const Run& base);
    /// The text without its tags.
    static std::string StripTags(std::string_view text);
    /// The text with every '<' kept as text, so markup in text from outside (a player's name) shows as
    /// typed, in UI texts and in world labels alike. Splice it into rich text; do not escape it twice.
    static std::string Escape(std::string_view text);
    /// A colour written as #rgb, #rgba, #rrggbb or #rrggbbaa, or one of the usual names ("red", "white",
    /// "orange", ...). Empty for anything else.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace platform
