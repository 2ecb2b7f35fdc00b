// Cost of one input sample while a scripted backlog waits: taps written faster than frames pile up, and a
// frame must cost the same whether a hundred or a million of them are still to come.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/input/Input.hpp"
#include "platform/input/InputScript.hpp"
#include "platform/input/InputScriptPlayer.hpp"

namespace {

using namespace platform;

constexpr float kFrame = 1.0f / 60.0f;

InputScript DueTaps(std::int64_t count) {
    std::vector<InputScript::Gesture> taps(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < taps.size(); ++i) {
        taps[i].from = {static_cast<float>(i % 540), 480};
    }
    return InputScript(std::move(taps));
}

void BM_SampleWithBacklog(benchmark::State& state) {
    Input::Reset();
    const InputScript script = DueTaps(state.range(0));
    InputScriptPlayer* player = &Input::AddBackend(std::make_unique<InputScriptPlayer>(script));
    for (auto _ : state) {
        Input::Sample(kFrame);
        benchmark::DoNotOptimize(Input::touchCount());
        if (player->finished()) {
            state.PauseTiming();
            Input::Reset();
            player = &Input::AddBackend(std::make_unique<InputScriptPlayer>(script));
            state.ResumeTiming();
        }
    }
    Input::Reset();
}
BENCHMARK(BM_SampleWithBacklog)->Arg(100)->Arg(10'000)->Arg(1'000'000)->Iterations(20'000);

}  // namespace
