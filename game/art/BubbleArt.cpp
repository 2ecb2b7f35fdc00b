#include "game/art/BubbleArt.hpp"

#include <algorithm>
#include <cmath>

#include "game/art/ArtKit.hpp"
#include "game/art/ArtTypes.hpp"
#include "game/art/SpriteLibrary.hpp"

namespace Art {

namespace {

constexpr float kPi = platform::Mathf::PI;
constexpr float kCenter = BubbleArt::kSize * 0.5f;
constexpr float kRadius = 58.0f;

// Soap film: nearly clear in the middle, thicker toward the rim, with a faint rainbow sheen that drifts
// around the edge.
Paint Film(Vector2 c, float radius) {
    return Paint::Custom([c, radius](Vector2 q) {
        const Vector2 d = q - c;
        const float r = std::clamp(std::sqrt(d.x * d.x + d.y * d.y) / radius, 0.0f, 1.0f);
        const float angle = std::atan2(d.y, d.x);
        const float edge = r * r * r;
        const float sheen = 0.5f + 0.5f * std::sin(angle * 2.0f + r * 5.0f);
        const Color rim = Color::Lerp(Color(0.75f, 0.92f, 1.0f), Color(0.95f, 0.85f, 1.0f), sheen * 0.6f);
        return Color(rim.r, rim.g, rim.b, 0.08f + 0.55f * edge);
    });
}

}  // namespace

std::shared_ptr<platform::Texture2D> BubbleArt::PaintBubble() {
    auto texture = ArtKit::Picture(BubbleArt::kSize, BubbleArt::kSize, "air_bubble");
    Painter p(*texture);
    const Vector2 c(kCenter, kCenter);
    const PaintShape shell = PaintShape::Circle(c, kRadius);
    p.Fill(shell, Film(c, kRadius));
    p.Stroke(shell, 2.5f, Color(0.9f, 0.98f, 1.0f, 0.85f));
    // The sky through the water, reflected as a curved window at the top-left...
    const PaintShape window = PaintShape::Ellipse(c + Vector2(-20.0f, -24.0f), {17.0f, 10.0f})
                                  .Intersect(PaintShape::Circle(c, kRadius - 7.0f));
    p.Fill(window, Paint::Linear(c + Vector2(-20.0f, -34.0f), c + Vector2(-20.0f, -14.0f),
                                 Color(1.0f, 1.0f, 1.0f, 0.85f), Color(1.0f, 1.0f, 1.0f, 0.1f)));
    // ...a small glint beside it and a faint bounce of light at the bottom-right.
    p.Fill(PaintShape::Circle(c + Vector2(-38.0f, -6.0f), 4.0f), Color(1.0f, 1.0f, 1.0f, 0.9f));
    p.InnerShadow(PaintShape::Circle(c, kRadius - 3.0f), {-6.0f, -7.0f}, 5.0f,
                  Color(1.0f, 1.0f, 1.0f, 0.35f));
    return texture;
}

std::shared_ptr<platform::Texture2D> BubbleArt::PaintPop() {
    auto texture = ArtKit::Picture(BubbleArt::kSize, BubbleArt::kSize, "air_bubble_pop");
    Painter p(*texture);
    const Vector2 c(kCenter, kCenter);
    // The torn film: droplets flung out along the old rim, bigger where the film was thickest.
    for (int i = 0; i < 14; ++i) {
        const float a =
            2.0f * kPi * static_cast<float>(i) / 14.0f + 0.2f * std::sin(static_cast<float>(i) * 2.7f);
        const float r = kRadius * (0.82f + 0.12f * std::sin(static_cast<float>(i) * 1.9f));
        const Vector2 at = c + Vector2(std::cos(a), std::sin(a)) * r;
        const float size = 3.0f + 2.5f * (0.5f + 0.5f * std::sin(static_cast<float>(i) * 3.1f));
        const PaintShape drop = PaintShape::Circle(at, size);
        p.Fill(drop, Color(0.85f, 0.96f, 1.0f, 0.8f));
        p.Fill(PaintShape::Circle(at + Vector2(-size * 0.35f, -size * 0.35f), size * 0.35f),
               Color(1.0f, 1.0f, 1.0f, 0.95f));
    }
    // Shreds of the rim between them.
    for (int i = 0; i < 7; ++i) {
        const float a = 2.0f * kPi * (static_cast<float>(i) + 0.5f) / 7.0f;
        const Vector2 from = c + Vector2(std::cos(a), std::sin(a)) * (kRadius * 0.7f);
        const Vector2 to = c + Vector2(std::cos(a + 0.25f), std::sin(a + 0.25f)) * (kRadius * 0.78f);
        p.Fill(PaintShape::Capsule(from, to, 1.6f), Color(0.9f, 0.98f, 1.0f, 0.55f));
    }
    return texture;
}

void BubbleArt::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    SpriteLibrary::Register("air_bubble", [] { return ArtKit::Named(PaintBubble(), "air_bubble"); });
    SpriteLibrary::Register("air_bubble_pop", [] { return ArtKit::Named(PaintPop(), "air_bubble_pop"); });
}

}  // namespace Art
