#include "platform/FileResourceLoader.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SpriteRenderer.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr int frameWidth = 540;
constexpr int frameHeight = 960;
constexpr int sprites = 1000;

// A portrait view 32 units wide with the ball sprites scattered over it, the first
// `rotated` of them turned, all tinted or none.
void fillView(Scene& scene, FileResourceLoader& resources, int rotated, bool tinted) {
    GameObject& eye = scene.createObject("Camera");
    eye.addComponent<Camera>().setOrthographicSize(16.0f * frameHeight / frameWidth);
    const char* images[] = {"Sprites/BallThemes/Circle/Circle", "Sprites/BallThemes/Sports/Football",
                            "Sprites/BallThemes/Planets/Saturn", "Sprites/BallThemes/Gems/Gem_3"};
    std::uint32_t state = 12345;
    auto next = [&state](float range) {
        state = state * 1664525u + 1013904223u;
        return (static_cast<float>(state >> 8) / static_cast<float>(1u << 24) - 0.5f) * range;
    };
    for (int i = 0; i < sprites; ++i) {
        GameObject& ball = scene.createObject("Ball");
        ball.transform().setPosition({next(31.0f), next(56.0f), 0.0f});
        if (i < rotated) {
            ball.transform().setLocalRotation(next(360.0f));
        }
        auto& shown = ball.addComponent<SpriteRenderer>();
        shown.setSprite(resources.loadSprite(images[i % 4]));
        shown.setDrawSize(Vector2{1.2f, 1.2f});
        if (tinted) {
            shown.setColor(Color::fromBytes(255, 200, 120, 255));
        }
    }
}

// One software-rendered 540 x 960 frame of 1000 ball sprites; the arguments are how many
// of them are turned and whether they are tinted (colour modulation costs about as much as
// the copy itself in software).
void BM_SoftwareFrameOf1000Sprites(benchmark::State& state) {
    FileResourceLoader resources(PELLETWORKS_ASSET_DIR);
    Scene scene;
    fillView(scene, resources, static_cast<int>(state.range(0)), state.range(1) != 0);
    OffscreenRenderer frame(frameWidth, frameHeight);
    frame.render(scene);  // textures made once, outside the timing
    for (auto _ : state) {
        frame.render(scene);
        benchmark::ClobberMemory();
    }
    state.counters["sprites_per_second"] = benchmark::Counter(sprites, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SoftwareFrameOf1000Sprites)
    ->ArgNames({"rotated", "tinted"})
    ->ArgsProduct({{0, 100, 1000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
