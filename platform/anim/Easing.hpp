#pragma once

namespace platform {

/// The easing shapes a tween can follow.
enum class Ease { Linear, InOutSine, Hermite, Bounce };

/// Easing functions over a progress t; every one clamps t to [0, 1] first and maps 0 to 0 and 1 to 1.
class Easing {
  public:
    static float Linear(float t);
    /// (1 - cos(pi t)) / 2: slow start, slow end.
    static float InOutSine(float t);
    /// t^2 (3 - 2t), the smoothstep.
    static float Hermite(float t);
    /// Overshoots past 1 and settles back, like a spring.
    static float Bounce(float t);
    static float Evaluate(Ease ease, float t);

    /// a + (b - a) * Hermite(t).
    static float Hermite(float a, float b, float t) { return a + (b - a) * Hermite(t); }
    /// a + (b - a) * Bounce(t).
    static float Bounce(float a, float b, float t) { return a + (b - a) * Bounce(t); }
};

}  // namespace platform
