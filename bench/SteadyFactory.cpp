#include "SteadyFactory.h"

#include "model/Brain.h"
#include "persistence/SaveData.h"
#include "platform/FileResourceLoader.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/Platform.h"
#include "platform/SeededRandom.h"
#include "scene/SceneSetup.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

constexpr unsigned seed = 11;

std::filesystem::path makeDataFolder() {
    std::string folder = (std::filesystem::temp_directory_path() / "pelletworks-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary directory");
    }
    return folder;
}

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
                             double warmUpFrameSeconds, bool withArt)
    : data(makeDataFolder()) {
    Platform::reset();
    Platform::setPreferences(std::make_shared<MemoryKeyValueStore>());
    Platform::setRandom(std::make_shared<SeededRandom>(seed));
    Platform::setDataDirectory(data);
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
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
}
