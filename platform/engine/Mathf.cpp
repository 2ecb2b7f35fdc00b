/*
 * Implements the float helpers that are not inline, mostly over the C math library. The angle
 * functions build on each other: Repeat wraps a difference, DeltaAngle makes it a signed shortest
 * turn, and LerpAngle and MoveTowardsAngle apply that turn. Nothing is stored here: SmoothDamp's
 * velocity belongs to the caller, who must pass the same variable on each step.
 */
#include "platform/engine/Mathf.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.hpp"

namespace platform {

float Mathf::Sin(float radians) {
    return std::sin(radians);
}
float Mathf::Cos(float radians) {
    return std::cos(radians);
}
float Mathf::Tan(float radians) {
    return std::tan(radians);
}
float Mathf::Asin(float v) {
    return std::asin(v);
}
float Mathf::Acos(float v) {
    return std::acos(v);
}
float Mathf::Atan(float v) {
    return std::atan(v);
}
float Mathf::Atan2(float y, float x) {
    return std::atan2(y, x);
}
float Mathf::Sqrt(float v) {
    return std::sqrt(v);
}
float Mathf::Pow(float v, float p) {
    return std::pow(v, p);
}
float Mathf::Exp(float v) {
    return std::exp(v);
}
float Mathf::Log(float v) {
    return std::log(v);
}
float Mathf::Log10(float v) {
    return std::log10(v);
}
float Mathf::Floor(float v) {
    return std::floor(v);
}
float Mathf::Ceil(float v) {
    return std::ceil(v);
}
// nearbyint rounds halves to even in the default rounding mode.
float Mathf::Round(float v) {
    return std::nearbyint(v);
}
int Mathf::FloorToInt(float v) {
    // Floors first because the cast truncates toward zero: -1.5 gives -2, not -1. The result must
    // fit an int.
    return static_cast<int>(std::floor(v));
}
int Mathf::CeilToInt(float v) {
    return static_cast<int>(std::ceil(v));
}
int Mathf::RoundToInt(float v) {
    return static_cast<int>(std::nearbyint(v));
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    if (deltaTime < 0.0f) {
        deltaTime = Time::deltaTime();
    }
    // A zero step changes neither value nor velocity, and keeps the division by deltaTime below
    // defined.
    if (deltaTime <= 0.0f) {
        return current;
    }
    // Critically damped spring, integrated with the usual rational approximation of exp.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    // Limits speed by pulling the target closer: with smoothTime 0.5 and maxSpeed 10, going from 0
    // to 100 aims at 5 for this step. An infinite maxSpeed leaves the target alone.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((originalTarget - current > 0.0f) == (result > originalTarget)) {
        result = originalTarget;
        currentVelocity = (result - originalTarget) / deltaTime;
    }
    return result;
}

float Mathf::Repeat(float t, float length) {
    if (length == 0.0f) {
        return 0.0f;
    }
    // Floor, unlike truncation, wraps negatives upward: -30 with length 360 gives 330. Clamp
    // catches rounding error at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    // One full bounce is twice the length: with length 3, t = 4 gives 3 - |4 - 3| = 2.
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference 340 becomes -20; exactly 180 stays positive.
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        // Returns the target as given, so the number may jump by whole turns: 350 toward 10 with
        // maxDelta 30 gives 10, but with maxDelta 5 gives 355.
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

bool Mathf::Approximately(float a, float b) {
    // The fixed floor, about 9.5e-7, takes over for magnitudes below about 0.95, where a purely
    // relative tolerance would shrink to nothing near zero.
    return Abs(b - a) < std::max(1e-6f * std::max(Abs(a), Abs(b)), 1.1920929e-7f * 8.0f);
}

}  // namespace platform
