#include "model/Brain.h"
#include "platform/FileResourceLoader.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/Platform.h"
#include "platform/SeededRandom.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scene/GameScene.h"
#include "scene/SceneSetup.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// The whole factory, headless, played from a save at the given levels until its shaft has
// settled into its steady state.
class SteadyFactory {
public:
    // highest: every machine and world level at its top; otherwise the machines at their
    // lowest, so that the shaft stands full. withArt loads the sprites, for drawing.
    explicit SteadyFactory(bool highest, bool withArt = false) {
        std::string folder = (std::filesystem::temp_directory_path() / "pelletworks-bench-XXXXXX").string();
        if (::mkdtemp(folder.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary directory");
        }
        data = folder;
        Platform::reset();
        Platform::setPreferences(std::make_shared<MemoryKeyValueStore>());
        Platform::setRandom(std::make_shared<SeededRandom>(11));
        Platform::setDataDirectory(data);
        if (withArt) {
            Platform::setResources(std::make_shared<FileResourceLoader>(PELLETWORKS_ASSET_DIR));
        }
        writeSave(highest);
        scene = std::make_unique<Scene>(SceneSetup::loadContent(PELLETWORKS_ASSET_DIR "/scene"));
        loop = std::make_unique<FrameLoop>(*scene, Platform::delayedCalls());
        game = &SceneSetup::populate(*scene);
        loop->step(warmUpFrames, physicsStep);
    }
    ~SteadyFactory() {
        loop.reset();
        scene.reset();
        SceneSetup::forgetGame();
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }

    static constexpr double physicsStep = 0.02;
    static constexpr int warmUpFrames = 3000;

    std::filesystem::path data;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<FrameLoop> loop;
    GameScene* game = nullptr;

private:
    static void writeSave(bool highest) {
        GameState& s = SaveData::gameState;
        s = GameState{};
        for (std::size_t i = 0; i < 12; ++i) {
            s.ballLevel[i] = 1;
        }
        s.gravityLevel = 20;
        s.periodLevel = 20;
        if (highest) {
            s.speedLevel_Hammer = 29;
            s.heightLevel_Hammer = 35;
            s.speedLevel_Grinder = 31;
            s.sizeLevel_Grinder = 21;
            s.teethCountLevel_Grinder = 20;
            s.teethSizeLevel_Grinder = 13;
        }
        SaveData().Save();
        s = GameState{};
        Brain::resetModel();
    }
};

// The balls and bodies of the settled factory, before the measured steps.
void countBodies(benchmark::State& state, const SteadyFactory& factory) {
    state.counters["balls"] = static_cast<double>(factory.game->flow().totalBallCount);
    state.counters["bodies"] = static_cast<double>(factory.scene->physics().bodyCount());
}

// One game frame holding exactly one physics step: model, flow control, crushing, machines,
// physics with effectors and contact callbacks, removal of destroyed balls.
void GameFrame(benchmark::State& state) {
    SteadyFactory factory(state.range(0) != 0);
    countBodies(state, factory);
    for (auto _ : state) {
        factory.loop->step(1, SteadyFactory::physicsStep);
    }
}
// A thousand frames: twenty game seconds, short enough for the factory to stay in the state it settled into.
BENCHMARK(GameFrame)->Arg(0)->Arg(1)->Iterations(1000)->Unit(benchmark::kMillisecond);

// Box2D's own step of the same bodies, without anything of the game or the platform around it.
void BareSolverStep(benchmark::State& state) {
    SteadyFactory factory(state.range(0) != 0);
    countBodies(state, factory);
    for (auto _ : state) {
        factory.scene->physics().solverStep(SteadyFactory::physicsStep);
    }
}
BENCHMARK(BareSolverStep)->Arg(0)->Arg(1)->Iterations(1000)->Unit(benchmark::kMillisecond);

// One software-rendered 540 x 960 frame of the settled factory with a full shaft, the camera
// at the given world y: -320 looks at the hammers and the grinders, -180 at the generators.
void SoftwareFrameOfFactory(benchmark::State& state) {
    SteadyFactory factory(false, true);
    GameObject* camera = factory.scene->find("Main Camera");
    if (camera == nullptr) {
        state.SkipWithError("the factory has no camera");
        return;
    }
    Vector3 at = camera->transform().position();
    at.y = static_cast<float>(-state.range(0));
    camera->transform().setPosition(at);
    OffscreenRenderer frame(540, 960);
    factory.scene->setScreenSize(frame.pixelSize());
    frame.render(*factory.scene);  // textures and the baked background made once, outside the timing
    for (auto _ : state) {
        frame.render(*factory.scene);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SoftwareFrameOfFactory)->ArgName("cameraDepth")->Arg(320)->Arg(180)->Unit(benchmark::kMillisecond);

} // namespace
