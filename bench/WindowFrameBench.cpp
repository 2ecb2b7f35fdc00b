// Draw cost of one frame in the window: a busy climb's frame drawn and presented through the window's
// renderer, and a probe of plain sprites at the window's size. SDL's offscreen video driver needs no
// display; the window asks it for the accelerated renderer (Mesa's software GL here) and falls back to
// SDL's software renderer as the game would.
#include "bench/BusyClimb.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/Texture2D.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

std::string RendererName() {
    SDL_RendererInfo info{};
    if (!platform::Graphics::HasDevice() || SDL_GetRendererInfo(platform::Graphics::Device(), &info) != 0) {
        return "none";
    }
    return info.name != nullptr ? info.name : "?";
}

// Waits until the device has drawn everything it was given, as showing the frame in a real window
// would: without it, a software GL could be timed queueing work it has not done.
void Finish() {
    std::uint32_t pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(platform::Graphics::Device(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
}

bool OpenWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return platform::Graphics::InitWindow("bench");
}

// The busy climb of ClimbFrameBench, moved into a window.
class BusyClimbInWindow {
  public:
    BusyClimbInWindow() {
        open_ = OpenWindow();
        // The device changed: the first frame uploads every texture again.
        platform::Graphics::RenderFrame();
        platform::Graphics::Present();
        Finish();
    }

    bool open() const { return open_; }

  private:
    bench::BusyClimb climb_;
    bool open_ = false;
};

void Counters(benchmark::State& state) {
    const platform::FrameStats& stats = platform::Graphics::lastFrameStats();
    state.counters["cameras"] = stats.cameras;
    state.counters["renderers"] = stats.renderers;
    state.counters["batches"] = stats.batches;
    state.counters["triangles"] = stats.triangles;
    state.counters["switches"] = stats.targetSwitches;
    state.SetLabel(RendererName());
}

// What the device itself costs: 150 rotated sprites of one picture over two full-screen layers (1), or
// only clearing and showing a frame (0).
void BM_SpriteProbeWindowFrame(benchmark::State& state) {
    if (!OpenWindow()) {
        state.SkipWithError("no window could be opened");
        return;
    }
    {
        platform::Scene scene("probe");
        platform::GameObject* cameraObject = scene.CreateGameObject("Camera");
        cameraObject->transform()->localPosition = {0.0f, 0.0f, -10.0f};
        auto* camera = cameraObject->AddComponent<platform::Camera>();
        camera->orthographicSize = 4.8f;  // 100 pixels per unit at 960 pixels high
        auto layer = platform::Texture2D::Create(540, 960);
        layer->Fill({40, 90, 140, 255});
        auto veil = platform::Texture2D::Create(540, 960);
        veil->Fill({255, 255, 255, 60});
        const bool withSprites = state.range(0) != 0;
        int order = 0;
        for (const auto& picture : {layer, veil}) {
            if (!withSprites) {
                break;
            }
            auto* renderer = scene.CreateGameObject("layer")->AddComponent<platform::SpriteRenderer>();
            renderer->sprite = platform::Sprite::Create(picture, {0.5f, 0.5f}, 100.0f);
            renderer->sortingOrder = order++;
        }
        auto gearPicture = platform::Texture2D::Create(64, 64);
        gearPicture->Fill({220, 180, 60, 255});
        const auto gear = platform::Sprite::Create(gearPicture, {0.5f, 0.5f}, 100.0f);
        for (int i = 0; withSprites && i < 150; ++i) {
            platform::GameObject* object = scene.CreateGameObject("gear");
            object->transform()->localPosition = {-2.4f + static_cast<float>(i % 10) * 0.53f,
                                                  -4.4f + static_cast<float>(i / 10) * 0.6f, 0.0f};
            object->transform()->localRotation = platform::Quaternion::Euler(0.0f, 0.0f, i * 7.0f);
            auto* renderer = object->AddComponent<platform::SpriteRenderer>();
            renderer->sprite = gear;
            renderer->sortingOrder = order;
        }
        platform::Graphics::RenderFrame();
        platform::Graphics::Present();
        for (auto _ : state) {
            platform::Graphics::RenderFrame();
            platform::Graphics::Present();
            Finish();
        }
        Counters(state);
    }
    platform::Graphics::Shutdown();
}
// Before the climb: every renderer that exists draws, so the probe must run alone.
BENCHMARK(BM_SpriteProbeWindowFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void BM_BusyClimbWindowFrame(benchmark::State& state) {
    static BusyClimbInWindow climb;
    if (!climb.open()) {
        state.SkipWithError("no window could be opened");
        return;
    }
    for (auto _ : state) {
        platform::Graphics::RenderFrame();
        platform::Graphics::Present();
        Finish();
    }
    Counters(state);
}
BENCHMARK(BM_BusyClimbWindowFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
