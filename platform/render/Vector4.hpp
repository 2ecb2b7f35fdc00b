#pragma once

namespace platform {

/// Four floats: a material vector parameter, or a sprite's borders (left, bottom, right, top).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}

    friend constexpr bool operator==(const Vector4&, const Vector4&) = default;
};

}  // namespace platform
