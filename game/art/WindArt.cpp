/*
 * Paints the wind's wisp and curl and the wall of spikes in code, and hands their makers to the
 * sprite library. The two wind pictures are white or nearly so and get their form from alpha,
 * while the spike wall is built from solid layers drawn back to front. Register does its work on
 * the first call.
 */
#include "game/art/WindArt.hpp"

#include "game/art/ArtTypes.hpp"

#include <algorithm>
#include <cmath>

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"

namespace Art {

std::shared_ptr<platform::Texture2D> WindArt::PaintStreak() {
    // Particles are square: the wisp runs across the middle of a square picture.
    auto texture = ArtKit::Picture(128, 128, "wind_streak");
    Painter p(*texture);
    p.Fill(PaintShape::Rectangle({0.0f, 52.0f, 128.0f, 24.0f}), Paint::Custom([](Vector2 q) {
               const float along = q.x / 128.0f;
               const float across = std::abs(q.y - 64.0f) / 12.0f;
               // Thin at both ends, fuller in the middle: it reads the same whichever way it blows.
               const float body = std::pow(std::sin(along * 3.14159265f), 1.5f);
               // At x 32, y 70 body is 0.59 and across 0.5, so a is 0.59 * 0.75 = 0.45 and the
               // final alpha 0.38. Beyond the strip's edge the bracket turns negative, which the
               // clamp holds at 0.
               const float a = std::clamp(body * (1.0f - across * across), 0.0f, 1.0f);
               return Color(1.0f, 1.0f, 1.0f, a * 0.85f);
           }));
    return texture;
}

std::shared_ptr<platform::Texture2D> WindArt::PaintSwirl() {
    auto texture = ArtKit::Picture(96, 96, "wind_swirl");
    Painter p(*texture);
    const Vector2 c(48.0f, 48.0f);
    // A spiral drawn as short capsules, widening and fading outward.
    constexpr int kSteps = 60;
    Vector2 last = c;
    for (int i = 1; i <= kSteps; ++i) {
        const float s = static_cast<float>(i) / kSteps;
        // 3.2 half turns make 1.6 turns in all, while the radius below grows from 4 to 42 and so
        // stays inside the 48 pixels to the edge.
        const float a = s * 3.14159265f * 3.2f;
        const float r = 4.0f + 38.0f * s;
        const Vector2 at = c + Vector2(std::cos(a), std::sin(a)) * r;
        // Close to nothing at both ends and 0.9 halfway, so the curl has no hard start or stop.
        const float alpha = std::sin(s * 3.14159265f) * 0.9f;
        p.Fill(PaintShape::Capsule(last, at, 1.0f + 3.0f * s), Color(0.95f, 0.98f, 1.0f, alpha));
        // The next capsule starts where this one ended, which keeps the line unbroken.
        last = at;
    }
    return texture;
}

std::shared_ptr<platform::Texture2D> WindArt::PaintSpikes() {
    const float w = static_cast<float>(kSpikeWidth);
    const float h = static_cast<float>(kSpikeHeight);
    auto texture = ArtKit::Picture(kSpikeWidth, kSpikeHeight, "spike_wall");
    Painter p(*texture);
    const float railLeft = w - 22.0f;
    constexpr int kSpikes = 9;
    // 344 pixels over nine spikes make 38.2 each. A spike's base takes 0.84 of that, about 32,
    // which leaves a gap between neighbours.
    const float pitch = (h - 16.0f) / kSpikes;
    for (int i = 0; i < kSpikes; ++i) {
        const float y = 8.0f + pitch * (static_cast<float>(i) + 0.5f);
        // The base reaches 2 pixels under the rail, which is drawn later and hides the joint.
        const PaintShape spike =
            PaintShape::Polygon(
                {{railLeft + 2.0f, y - pitch * 0.42f}, {railLeft + 2.0f, y + pitch * 0.42f}, {3.0f, y}})
                .Grown(0.8f);
        p.Shadow(spike, {1.0f, 2.0f}, 2.0f, Color(0.0f, 0.0f, 0.0f, 0.4f));
        // Lit along the upper face, dark below the ridge.
        p.Fill(spike, Paint::Linear({0.0f, y - pitch * 0.4f}, {0.0f, y + pitch * 0.4f},
                                    {{0.0f, ArtPalette::steelShine},
                                     {0.48f, ArtPalette::steelLight},
                                     {0.52f, ArtPalette::steelDark},
                                     {1.0f, ArtPalette::steel}}));
        p.Stroke(spike, 1.8f, ArtPalette::outline);
    }
    const PaintShape rail = PaintShape::RoundedRect({railLeft, 2.0f, 20.0f, h - 4.0f}, 5.0f);
    p.Shadow(rail, {1.0f, 2.0f}, 3.0f, Color(0.0f, 0.0f, 0.0f, 0.45f));
    ArtKit::BrushedMetal(p, rail, ArtPalette::steelDark, ArtPalette::steelLight, 77u);
    ArtKit::HazardStripes(p, PaintShape::Rectangle({railLeft + 4.0f, 14.0f, 12.0f, h - 28.0f}), 10.0f,
                          ArtPalette::warning, ArtPalette::ink);
    ArtKit::Bevel(p, rail, 2.0f);
    p.Stroke(rail, 2.0f, ArtPalette::outline);
    for (int i = 0; i < 4; ++i) {
        // The first and last rivets are centred at y 10 and 350, just beyond the stripes, which
        // run from 14 to 346.
        ArtKit::Rivet(p, {railLeft + 10.0f, 10.0f + (h - 20.0f) * static_cast<float>(i) / 3.0f}, 3.5f);
    }
    return texture;
}

void WindArt::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    SpriteLibrary::Register("wind_streak", [] { return ArtKit::Named(PaintStreak(), "wind_streak"); });
    SpriteLibrary::Register("wind_swirl", [] { return ArtKit::Named(PaintSwirl(), "wind_swirl"); });
    SpriteLibrary::Register("spike_wall", [] { return ArtKit::Named(PaintSpikes(), "spike_wall"); });
}

}  // namespace Art
