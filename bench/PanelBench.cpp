#include "SteadyFactory.h"

#include "platform/render/OffscreenRenderer.h"
#include "platform/render/SceneDrawer.h"
#include "platform/render/WorldRenderScale.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasLayer.h"
#include "scene/FlowControl.h"
#include "ui/Panel.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int width = 540;
constexpr int height = 960;

// The settled factory with a full shaft, drawn by a software renderer (540 x 960 unless another
// width is given, at the same proportions), the Balls tab open under the top bar; the screens are
// drawn over the world when withScreens is set.
struct ScreensOverFactory {
    explicit ScreensOverFactory(bool withScreens, int frameWidth = width)
        : frame(frameWidth, frameWidth * height / width), canvases(*factory.scene) {
        factory.scene->setScreenSize(frame.pixelSize());
        if (withScreens) {
            frame.addLayer(canvases);
        }
        // Textures, text surfaces and the baked background are made once, outside the timing.
        frame.render(*factory.scene);
    }

    // Leaves the world undrawn (a cleared screen), so that a frame costs the screens alone.
    void hideWorld() {
        if (Camera* camera = factory.scene->mainCamera()) {
            camera->setEnabled(false);
        }
        frame.render(*factory.scene);
    }

    SteadyFactory factory = settledFactory(false, true);
    OffscreenRenderer frame;
    CanvasLayer canvases;
};

// One layout pass of the top bar and the panel (four strips, 21 cells built), as every frame ends with.
void ScreensLayoutPass(benchmark::State& state) {
    ScreensOverFactory shown(true);
    for (auto _ : state) {
        shown.factory.scene->ui().layout();
    }
}
BENCHMARK(ScreensLayoutPass)->Unit(benchmark::kMicrosecond);

// The top bar and the panel with the Balls tab open laid out and drawn in software over a
// cleared screen; ClearedFrame is the same frame without them, to take away.
void ScreensLayoutAndDraw(benchmark::State& state) {
    ScreensOverFactory shown(true);
    shown.hideWorld();
    for (auto _ : state) {
        shown.factory.scene->ui().layout();
        shown.frame.render(*shown.factory.scene);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ScreensLayoutAndDraw)->Unit(benchmark::kMillisecond);

void ClearedFrame(benchmark::State& state) {
    ScreensOverFactory shown(false);
    shown.hideWorld();
    for (auto _ : state) {
        shown.frame.render(*shown.factory.scene);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ClearedFrame)->Unit(benchmark::kMillisecond);

// The whole software frame at 540 x 960 (or twice that): the factory with a full shaft where the game's camera
// has it (the hammers and grinders above the panel), and the screens over it, drawn each frame
// or shown from their kept picture (the game's way: the screens here do not change); worldPixels:
// the pixels the world is drawn in, those no opaque pixels of the kept picture cover; shrunk:
// the world drawn smaller and stretched up as a software window of that size draws it.
void SoftwareFrameWithScreens(benchmark::State& state) {
    ScreensOverFactory shown(state.range(0) != 0, static_cast<int>(state.range(2)));
    shown.canvases.setKeepsPicture(state.range(1) != 0);
    const Vector2 size = shown.frame.pixelSize();
    const int divisor = WorldRenderScale::divisorFor(static_cast<int>(size.x), static_cast<int>(size.y));
    shown.frame.drawer().setWorldDivisor(state.range(3) != 0 ? divisor : 1);
    state.counters["balls"] = static_cast<double>(shown.factory.game->flow().totalBallCount);
    for (auto _ : state) {
        shown.factory.scene->ui().layout();
        shown.frame.render(*shown.factory.scene);
        benchmark::ClobberMemory();
    }
    state.counters["worldPixels"] = shown.frame.drawer().worldPixelsDrawn();
}
BENCHMARK(SoftwareFrameWithScreens)
    ->ArgNames({"screens", "kept", "width", "shrunk"})
    ->Args({1, 0, width, 0})
    ->Args({1, 1, width, 0})
    ->Args({0, 0, width, 0})
    ->Args({1, 1, 2 * width, 0})
    ->Args({1, 1, 2 * width, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
