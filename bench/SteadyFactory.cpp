#include "SteadyFactory.h"

#include "model/Brain.h"
#include "persistence/SaveData.h"
#include "platform/FileResourceLoader.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/Platform.h"
#include "platform/SeededRandom.h"
#include "scene/SceneSetup.h"

namespace {

constexpr unsigned seed = 11;

void writeSave(const std::function<void(GameState&)>& levels) {
    GameState& s = SaveData::gameState;
    s = GameState{};
    levels(s);
    SaveData().Save();
    s = GameState{};
    Brain::resetModel();
}

} // namespace

SteadyFactory::SteadyFactory(const std::function<void(GameState&)>& levels, int warmUpFrames,
                             double warmUpFrameSeconds, bool withArt) {
    Platform::reset();
    Platform::setPreferences(std::make_shared<MemoryKeyValueStore>());
    Platform::setRandom(std::make_shared<SeededRandom>(seed));
    Platform::setDataDirectory(data.path());
    if (withArt) {
        Platform::setResources(std::make_shared<FileResourceLoader>(PELLETWORKS_ASSET_DIR));
    }
    writeSave(levels);
    scene = std::make_unique<Scene>(SceneSetup::loadContent(PELLETWORKS_ASSET_DIR "/scene"));
    loop = std::make_unique<FrameLoop>(*scene, Platform::delayedCalls());
    game = &SceneSetup::populate(*scene);
    loop->step(warmUpFrames, warmUpFrameSeconds);
}

SteadyFactory::~SteadyFactory() {
    loop.reset();
    scene.reset();
    SceneSetup::forgetGame();
}
