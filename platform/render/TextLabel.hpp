#pragma once

#include <memory>
#include <string>

#include "platform/engine/Color.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/render/Font.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/TextRasterizer.hpp"

namespace platform {

class Texture2D;

/// Which point of the text block sits on the object's position.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// Text in the world (rich text tags as TextRasterizer reads them). The picture is made when the text or
/// its look changes and kept until then; color tints it at draw time, so fading a label costs nothing.
/// One pixel of the picture is characterSize / 100 world units (fontSize 32 is 0.32 units per line).
class TextLabel : public Renderer {
  public:
    std::string text;
    /// Pixels of the picture per line of the font.
    int fontSize = 32;
    float characterSize = 1.0f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAlignment alignment = TextAlignment::Left;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    Color color = Color::white();
    float lineSpacing = 1.0f;
    bool richText = true;

    static constexpr float kUnitsPerPixel = 0.01f;

    /// The current picture (made now if the text changed); null for empty text.
    std::shared_ptr<Texture2D> texture() const;
    /// World units of the text block (before the object's scale).
    Vector2 size() const;

    Bounds bounds() const override;
    void Draw(RenderContext& context) override;

  private:
    struct Key {
        std::string text;
        int fontSize = 0;
        FontStyle fontStyle = FontStyle::Normal;
        TextAlignment alignment = TextAlignment::Left;
        float lineSpacing = 0.0f;
        bool richText = false;
    };

    void Corners(Vector3 (&corners)[4]) const;

    mutable Key made_;
    mutable bool madeOnce_ = false;
    mutable std::shared_ptr<Texture2D> texture_;
};

}  // namespace platform
