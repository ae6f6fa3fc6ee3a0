#include "platform/DelayedCallQueue.h"
#include "platform/loop/FrameLoop.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace {

// A walled shaft 32 units wide with balls of radius 0.6 piled into it.
void fillShaft(Scene& scene, int balls, bool continuous) {
    const auto wall = [&](Vector2 at, Vector2 size) {
        GameObject& w = scene.createObject("Wall");
        w.transform().setPosition({at.x, at.y, 0.0f});
        w.addComponent<BoxCollider>().setSize(size);
    };
    wall({16.0f, -1.0f}, {34.0f, 2.0f});
    wall({-1.0f, 60.0f}, {2.0f, 124.0f});
    wall({33.0f, 60.0f}, {2.0f, 124.0f});
    for (int i = 0; i < balls; ++i) {
        GameObject& ball = scene.createObject("Ball");
        ball.transform().setPosition({1.0f + static_cast<float>(i % 25) * 1.25f, 1.0f + static_cast<float>(i / 25) * 1.3f, 0.0f});
        auto& body = ball.addComponent<Rigidbody>();
        if (continuous) {
            body.setCollisionDetection(Rigidbody::CollisionDetection::Continuous);
        }
        ball.addComponent<CircleCollider>().setRadius(0.6f);
    }
}

// One physics step of the whole platform (transform sync, effectors, solver, contact
// notifications) with a settled pile of balls.
void PhysicsStep(benchmark::State& state) {
    Scene scene;
    DelayedCallQueue delayed;
    FrameLoop loop(scene, delayed);
    fillShaft(scene, static_cast<int>(state.range(0)), state.range(1) != 0);
    loop.step(120);
    for (auto _ : state) {
        scene.fixedStep(0.02);
    }
    state.counters["contacts"] = static_cast<double>(scene.physics().touchingPairs().size());
}
BENCHMARK(PhysicsStep)->Args({300, 0})->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMillisecond);

// Enumerating the carriers of one component among many objects, as the flow control does every frame.
void FindObjectsOfType(benchmark::State& state) {
    Scene scene;
    fillShaft(scene, static_cast<int>(state.range(0)), false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.findObjectsOfType<Rigidbody>());
    }
}
BENCHMARK(FindObjectsOfType)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
