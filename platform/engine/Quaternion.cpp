/*
 * Builds rotations from angles, measures and blends them, and turns them back into Euler angles.
 * Half angles go into the sines and cosines, because a unit quaternion stores half the turn. Since
 * q and -q are the same rotation, comparing and blending first settle the sign through Dot.
 * RotateTowards rests on Angle and Slerp, and Slerp falls back to Lerp for nearly equal inputs.
 */
#include "platform/engine/Quaternion.hpp"

#include <cmath>

#include "platform/engine/Mathf.hpp"

namespace platform {
namespace {

// Brings an angle into [0, 360): -90 becomes 270 and 725 becomes 5. fmod keeps the sign of its
// input, hence the added turn for negatives.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // fmod of a tiny negative value can round up to exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // z first, then x, then y: q = qy * qx * qz.
    const float hx = xDegrees * Mathf::Deg2Rad * 0.5f;
    const float hy = yDegrees * Mathf::Deg2Rad * 0.5f;
    const float hz = zDegrees * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
    const Quaternion qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
    const Quaternion qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float angleDegrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    // With a zero vector the result below would be (0, 0, 0, cos(half)), which is not of unit
    // length for most angles.
    if (unit.SqrMagnitude() == 0.0f) {
        return identity();
    }
    const float half = angleDegrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float dot = std::fabs(Dot(a, b));
    // acos gives half the angle, so it is doubled: a dot of 0.7071 is 45 degrees, doubled to 90.
    // Dots above the cutoff, about 0.16 degrees apart or less, count as no difference.
    return dot > 0.999999f ? 0.0f : std::acos(std::fmin(dot, 1.0f)) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float length = std::sqrt(Dot(q, q));
    if (length < 1e-6f) {
        return identity();
    }
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // A negative dot means b lies on the far side; blending towards -b gives the same end rotation
    // by the shorter way.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Normalize({a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
                      a.z + (sign * b.z - a.z) * t, a.w + (sign * b.w - a.w) * t});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float dot = Dot(a, b);
    if (dot < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // Close to 1, sinTheta nears zero and the weights below would divide by it; over so small an
    // arc the straight blend is nearly the same.
    if (dot > 0.9995f) {
        return Lerp(a, b, t);
    }
    const float theta = std::acos(dot);
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Besides ending the turn exactly on the target, this keeps the division below from dividing
    // by zero. With 90 degrees to go and a limit of 30, t is 1/3.
    if (angle == 0.0f) {
        return to;
    }
    return Slerp(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Vector3 Quaternion::eulerAngles() const {
    // Rotation matrix entries needed to undo q = qy * qx * qz.
    const float m02 = 2.0f * (x * z + w * y);
    const float m00 = 1.0f - 2.0f * (y * y + z * z);
    const float m10 = 2.0f * (x * y + w * z);
    const float m11 = 1.0f - 2.0f * (x * x + z * z);
    const float m12 = 2.0f * (y * z - w * x);
    const float m20 = 2.0f * (x * z - w * y);
    const float m22 = 1.0f - 2.0f * (x * x + y * y);
    // m12 is -sin(x). Rounding can carry it just past 1, where asin would return NaN.
    const float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    const float ex = std::asin(sx);
    float ey;
    float ez;
    // Both atan2 pairs carry a factor cos(x), which fades to zero as x nears 90 degrees either
    // way, so y and z can no longer be told apart.
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: only the sum of y and z is known; put it all in y.
        ey = std::atan2(-m20, m00);
        ez = 0.0f;
    }
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg),
            WrapDegrees(ez * Mathf::Rad2Deg)};
}

bool operator==(Quaternion a, Quaternion b) {
    return std::fabs(Quaternion::Dot(a, b)) > 1.0f - 1e-6f;
}

}  // namespace platform
