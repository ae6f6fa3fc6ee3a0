#include "SteadyFactory.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SolverReplica.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/SceneDrawer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasLayer.h"
#include "scene/FlowControl.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace {

constexpr double physicsStep = 0.02;

// The balls and bodies of the settled factory, before the measured steps.
void countBodies(benchmark::State& state, const SteadyFactory& factory) {
    state.counters["balls"] = static_cast<double>(factory.game->flow().totalBallCount);
    state.counters["bodies"] = static_cast<double>(factory.scene->physics().bodyCount());
}

// One game frame holding exactly one physics step: model, flow control, crushing, machines,
// physics with effectors and contact callbacks, removal of destroyed balls.
void GameFrame(benchmark::State& state) {
    SteadyFactory factory = settledFactory(state.range(0) != 0);
    countBodies(state, factory);
    for (auto _ : state) {
        factory.loop->step(1, physicsStep);
    }
}
// A thousand frames: twenty game seconds, short enough for the factory to stay in the state it settled into.
BENCHMARK(GameFrame)->Arg(0)->Arg(1)->Iterations(1000)->Unit(benchmark::kMillisecond);

// Box2D's own step of the same bodies, without anything of the game or the platform around it.
void BareSolverStep(benchmark::State& state) {
    SteadyFactory factory = settledFactory(state.range(0) != 0);
    countBodies(state, factory);
    for (auto _ : state) {
        factory.scene->physics().solverStep(physicsStep);
    }
}
BENCHMARK(BareSolverStep)->Arg(0)->Arg(1)->Iterations(1000)->Unit(benchmark::kMillisecond);

// One simulated second of the settled factory in game frames of 1/60 s, beside the time Box2D's
// own steps took within those same frames: the game's cost over the bare solver's, on one state.
void GameSecondOverSolver(benchmark::State& state) {
    SteadyFactory factory = settledFactory(state.range(0) != 0);
    countBodies(state, factory);
    const PhysicsWorld& physics = factory.scene->physics();
    double solver = 0.0;
    double game = 0.0;
    for (auto _ : state) {
        const double solverBefore = physics.solverSeconds();
        const auto begun = std::chrono::steady_clock::now();
        factory.loop->step(60, 1.0 / 60.0);
        game += std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        solver += physics.solverSeconds() - solverBefore;
    }
    const double seconds = static_cast<double>(state.iterations());
    state.counters["gameMsPerSecond"] = 1000.0 * game / seconds;
    state.counters["solverMsPerSecond"] = 1000.0 * solver / seconds;
    state.counters["overSolver"] = solver > 0.0 ? game / solver : 0.0;
}
BENCHMARK(GameSecondOverSolver)->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);

// One simulated second of the settled factory in frames of one physics step each, beside a fresh
// solver world that holds copies of the same bodies and steps in lockstep, its machines sent after
// the game's: what the game's own steps cost over those of a world that holds the same bodies in
// the same state but never had the game's hands on it.
void GameSecondOverBareWorld(benchmark::State& state) {
    constexpr int stepsPerSecond = 50;
    SteadyFactory factory = settledFactory(state.range(0) != 0);
    countBodies(state, factory);
    const PhysicsWorld& physics = factory.scene->physics();
    double gameSolver = 0.0, game = 0.0, bare = 0.0, gameContacts = 0.0, bareContacts = 0.0;
    std::uint64_t teleports = 0, bareJumps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SolverReplica replica(physics);
        const std::uint64_t teleportsBefore = physics.teleportCount();
        state.ResumeTiming();
        for (int i = 0; i < stepsPerSecond; ++i) {
            const double solverBefore = physics.solverSeconds();
            const auto begun = std::chrono::steady_clock::now();
            factory.loop->step(1, physicsStep);
            game += std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
            gameSolver += physics.solverSeconds() - solverBefore;
            replica.followMachines(physicsStep);
            replica.step(physicsStep);
            gameContacts += static_cast<double>(physics.contactCount());
            bareContacts += static_cast<double>(replica.contactCount());
        }
        bare += replica.solverSeconds();
        teleports += physics.teleportCount() - teleportsBefore;
        bareJumps += replica.jumpCount();
    }
    const double seconds = static_cast<double>(state.iterations());
    const double steps = seconds * stepsPerSecond;
    state.counters["bareMsPerSecond"] = 1000.0 * bare / seconds;
    state.counters["solverMsPerSecond"] = 1000.0 * gameSolver / seconds;
    state.counters["solverOverBare"] = bare > 0.0 ? gameSolver / bare : 0.0;
    state.counters["gameOverBare"] = bare > 0.0 ? game / bare : 0.0;
    state.counters["contacts"] = gameContacts / steps;
    state.counters["bareContacts"] = bareContacts / steps;
    state.counters["teleportsPerSecond"] = static_cast<double>(teleports) / seconds;
    state.counters["bareJumpsPerSecond"] = static_cast<double>(bareJumps) / seconds;
}
BENCHMARK(GameSecondOverBareWorld)->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond);

// Puts the factory's camera at world y -depth; false, with the benchmark skipped, when the
// factory has no camera.
bool lookDown(benchmark::State& state, SteadyFactory& factory, float depth) {
    GameObject* camera = factory.scene->find("Main Camera");
    if (camera == nullptr) {
        state.SkipWithError("the factory has no camera");
        return false;
    }
    Vector3 at = camera->transform().position();
    at.y = -depth;
    camera->transform().setPosition(at);
    return true;
}

// One software-rendered 540 x 960 frame of the settled factory with a full shaft, the camera
// at the given world y: -320 looks at the hammers and the grinders, -180 at the generators.
void SoftwareFrameOfFactory(benchmark::State& state) {
    SteadyFactory factory = settledFactory(false, true);
    if (!lookDown(state, factory, static_cast<float>(state.range(0)))) {
        return;
    }
    OffscreenRenderer frame(540, 960);
    factory.scene->setScreenSize(frame.pixelSize());
    frame.render(*factory.scene);  // textures and the baked background made once, outside the timing
    for (auto _ : state) {
        frame.render(*factory.scene);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SoftwareFrameOfFactory)->ArgName("cameraDepth")->Arg(320)->Arg(180)->Unit(benchmark::kMillisecond);

// What a window pays each frame to learn whether its picture changed: the fingerprint of the
// same frame, the world and the canvases over it.
void FingerprintOfFactory(benchmark::State& state) {
    SteadyFactory factory = settledFactory(false, true);
    if (!lookDown(state, factory, static_cast<float>(state.range(0)))) {
        return;
    }
    OffscreenRenderer frame(540, 960);
    factory.scene->setScreenSize(frame.pixelSize());
    CanvasLayer canvases(*factory.scene);
    const std::vector<ScreenLayer*> layers{&canvases};
    for (auto _ : state) {
        benchmark::DoNotOptimize(frame.drawer().fingerprint(*factory.scene, layers, 540, 960));
    }
}
BENCHMARK(FingerprintOfFactory)->ArgName("cameraDepth")->Arg(320)->Arg(180)->Unit(benchmark::kMicrosecond);

} // namespace
