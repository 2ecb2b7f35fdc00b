/*
 * Start finds the label and opens the first interval. Update then sums the per-frame rates and,
 * when the interval has run out, writes their mean and clears the sums for the next one.
 */
#include "game/core/FPS.hpp"

#if GORVANE_DEBUG_AIDS

#include <fmt/format.h>

#include "platform/engine/Time.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/ui/Text.hpp"

std::string FPS::Format(float rate) {
    return fmt::format("{:.2f} FPS", rate);
}

platform::Color FPS::ColorFor(float rate) {
    if (rate < 10.0f) {
        return {1.0f, 0.0f, 0.0f, 1.0f};
    }
    if (rate < 30.0f) {
        return {1.0f, 0.92f, 0.016f, 1.0f};
    }
    return {0.0f, 1.0f, 0.0f, 1.0f};
}

void FPS::Start() {
    if (isUI) {
        if (!mText1) {
            mText1 = GetComponent<platform::Text>();
        }
    } else if (!mText) {
        mText = GetComponent<platform::TextLabel>();
    }
    timeleft = updateInterval;
}

void FPS::Update() {
    const float dt = platform::Time::unscaledDeltaTime();
    // A frame without elapsed time would divide by zero below, so it enters neither the sum nor
    // the count.
    if (dt <= 0.0f) {
        return;
    }
    timeleft -= dt;
    // Rates are averaged, not times: frames of 0.01 s and 0.1 s give (100 + 10) / 2 = 55, not 2 /
    // 0.11 = 18.2.
    accum += 1.0f / dt;
    ++frames;
    if (timeleft > 0.0f) {
        return;
    }
    // The text is made only here, twice a second, not every frame.
    const float rate = accum / static_cast<float>(frames);
    if (platform::Text* label = isUI ? mText1.Get() : nullptr) {
        label->text = Format(rate);
        label->color = ColorFor(rate);
    } else if (platform::TextLabel* world = isUI ? nullptr : mText.Get()) {
        world->text = Format(rate);
        world->color = ColorFor(rate);
    }
    timeleft = updateInterval;
    accum = 0.0f;
    frames = 0;
}

#endif
