#pragma once

#include <memory>
#include <string>

#include "platform/render/Font.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/TextGenerator.hpp"

namespace platform {

class Texture2D;

/// A label in its rect, with rich-text tags (see RichText): <size=N>, <#rrggbb>, <color=...>, <b>, <i>, and
/// line breaks. Drawn as one picture made with SDL2_ttf at the canvas's pixel scale, remade only when the
/// text, its look, its rect or the scale change (the colour's alpha and transition tints cost nothing).
class Text : public Graphic {
  public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    std::string text;
    /// Canvas units.
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Times the font's line height.
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    /// Shrink or grow the font to the largest size in min..max (canvas units) that fits the rect.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    /// The layout as drawn now (made now when out of date).
    const TextGenerator::Result& Generated();
    /// The size used for untagged text: fontSize, or the best-fit size.
    float cachedFontSize() { return Generated().fontSize; }

    void PopulateMesh(UIMesh& mesh) override;
    Texture* mainTexture() const override;

  private:
    struct Key {
        std::string text;
        TextGenerator::Settings settings;
        bool operator==(const Key& other) const;
    };
    Key CurrentKey();

    Key made_;
    bool madeOnce_ = false;
    TextGenerator::Result generated_;
};

}  // namespace platform
