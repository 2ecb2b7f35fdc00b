#include "platform/engine/Time.hpp"

#include <algorithm>

namespace platform {
namespace {

// Clocks are kept in double so that hours of frames do not drift; the public values are float.
struct Clock {
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.3333333f;
    int frameCount = 0;
    bool inFixedStep = false;
};

Clock& State() {
    static Clock clock;
    return clock;
}

// A step that is due up to this much early still runs, so that float step sizes that do not divide the
// frame time exactly do not drop a step.
constexpr double kStepSlack = 1e-6;

}  // namespace

float Time::deltaTime() {
    const Clock& c = State();
    return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::time() {
    const Clock& c = State();
    return static_cast<float>(c.inFixedStep ? c.fixedTime : c.time);
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(State().unscaledTime);
}
float Time::timeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    State().timeScale = std::max(0.0f, scale);
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    State().fixedDeltaTime = std::max(0.0001f, seconds);
}
float Time::fixedTime() {
    return static_cast<float>(State().fixedTime);
}
float Time::maximumDeltaTime() {
    return State().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
    State().maximumDeltaTime = std::max(0.0001f, seconds);
}
int Time::frameCount() {
    return State().frameCount;
}
bool Time::inFixedTimeStep() {
    return State().inFixedStep;
}
double Time::preciseTime() {
    return State().time;
}
double Time::preciseRealtime() {
    return State().unscaledTime;
}

void Time::Reset() {
    State() = Clock();
}

void Time::BeginFrame(float realDt) {
    Clock& c = State();
    const float real = std::max(0.0f, realDt);
    c.unscaledDeltaTime = real;
    c.unscaledTime += real;
    c.deltaTime = std::min(real, c.maximumDeltaTime) * c.timeScale;
    c.time += c.deltaTime;
    ++c.frameCount;
}

bool Time::FixedStepDue() {
    const Clock& c = State();
    return c.fixedTime + c.fixedDeltaTime <= c.time + kStepSlack;
}

void Time::BeginFixedStep() {
    Clock& c = State();
    c.fixedTime += c.fixedDeltaTime;
    c.inFixedStep = true;
}

void Time::EndFixedStep() {
    State().inFixedStep = false;
}

}  // namespace platform
