/*
 * Builds a headless game that has already run for a while. The constructor writes a save under a
 * short-lived session, opens a second session on the same services and data directory, then
 * populates a scene and steps its loop through the warm-up. settledFactory picks the levels and
 * the warm-up length for the usual case.
 */
#include "SteadyFactory.h"

#include "persistence/SaveData.h"
#include "platform/FileResourceLoader.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/Platform.h"
#include "platform/SeededRandom.h"
#include "scene/SceneSetup.h"
#include "session/GameContent.h"
#include "support/FullProduction.h"

namespace {

constexpr unsigned seed = 11;

void writeSave(const std::function<void(GameState&)>& levels) {
    GameState& s = SaveData::gameState();
    // The state is shared by the whole process, so it is reset first; otherwise levels left by an
    // earlier factory would end up in this save.
    s = GameState{};
    levels(s);
    SaveData().Save();
}

} // namespace

SteadyFactory::SteadyFactory(const std::function<void(GameState&)>& levels, int warmUpFrames,
                             double warmUpFrameSeconds, bool withArt) {
    GameSession::Services services{.preferences = std::make_shared<MemoryKeyValueStore>(),
                                   .random = std::make_shared<SeededRandom>(seed),
                                   .dataDirectory = data.path()};
    if (withArt) {
        services.resources = std::make_shared<FileResourceLoader>(PELLETWORKS_ASSET_DIR);
    }
    {
        // The factory loads the levels from a save, as a returning player's game does.
        GameSession writer(services);
        writeSave(levels);
    }
    session = std::make_unique<GameSession>(services);
    scene = std::make_unique<Scene>(GameContent::load(PELLETWORKS_ASSET_DIR "/scene"));
    loop = std::make_unique<FrameLoop>(*scene, Platform::delayedCalls());
    game = &SceneSetup::populate(*scene);
    loop->step(warmUpFrames, warmUpFrameSeconds);
}

SteadyFactory::~SteadyFactory() {
    // The loop was built on the scene, so it goes first, and the session outlives both. The data
    // directory is a member and goes after this body.
    loop.reset();
    scene.reset();
    session.reset();
}

SteadyFactory settledFactory(bool highest, bool withArt) {
    constexpr double physicsStep = 0.02;
    // 3000 steps of 0.02 s make 60 simulated seconds.
    constexpr int warmUpFrames = 3000;
    return SteadyFactory([highest](GameState& s) { setFullProduction(s, highest); },
                         warmUpFrames, physicsStep, withArt);
}
