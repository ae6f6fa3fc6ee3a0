/*
 * Builds the whole game for a test, lets it run, and takes it down again. The session comes first
 * because the platform services are reached through it, then the scene, the frame loop and the
 * factory, with hooks for the test in between. Presses go through the scripted input that the loop
 * reads, so they take effect only when a frame runs.
 */
#include "support/HeadlessGame.h"

#include "platform/MemoryKeyValueStore.h"
#include "platform/Platform.h"
#include "platform/SeededRandom.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Finger.h"
#include "scene/PipeSpawner.h"
#include "scene/SceneSetup.h"
#include "session/GameContent.h"

void HeadlessGame::SetUp() {
    // Created here and not in start(), so that a restart finds the same time and the same stored
    // preferences.
    clock = std::make_shared<ManualClock>(startTime);
    preferences = std::make_shared<MemoryKeyValueStore>();
    start(true);
}

void HeadlessGame::restart() {
    TearDown();
    start(false);
}

void HeadlessGame::start(bool fresh) {
    // The random source is seeded anew at every start, so a restarted game draws the same sequence
    // from its beginning.
    GameSession::Services services{.clock = clock,
                                   .preferences = preferences,
                                   .random = std::make_shared<SeededRandom>(7),
                                   .dataDirectory = data.path()};
    // The last chance to replace a service, since the session takes them over on the next line.
    configure(services);
    session = std::make_unique<GameSession>(std::move(services));
    if (fresh) {
        beforeStart();
    }
    scene = std::make_unique<Scene>(GameContent::load(PELLETWORKS_ASSET_DIR "/scene"));
    loop = std::make_unique<FrameLoop>(*scene, Platform::delayedCalls());
    loop->setInputSource(&input);
    game = &SceneSetup::populate(*scene);
    beforeFirstFrame();
    frames(1);
}

void HeadlessGame::TearDown() {
    // Takes things down in the reverse of the order start() built them: the loop refers to the
    // scene, and the scene may still need the session's services.
    loop.reset();
    scene.reset();
    session.reset();
}

bool HeadlessGame::press(const std::string& path) {
    const GameObject* object = scene->find(path);
    // A path that leads to no object counts as a failed press and runs no frame.
    return object && press(*object);
}

bool HeadlessGame::press(const GameObject& object) {
    Finger finger(*scene, input);
    if (!finger.tap(object)) {
        return false;
    }
    frames(1);
    return true;
}

void HeadlessGame::stopGenerators() {
    for (PipeSpawner* pipe : game->layout().pipes) {
        pipe->spawnRate = 0.0;
    }
}

Ball& HeadlessGame::dropBall(Ball::BallType type, float x, float y, int generatorId) {
    Ball* ball = game->newBall(type);
    EXPECT_NE(ball, nullptr);
    ball->generatorID = generatorId;
    ball->setScale();
    ball->transform().setPosition({x, y, 0.0f});
    // Clears any velocity the ball already has, so that it falls from rest.
    ball->_rigidbody->setVelocity({0.0f, 0.0f});
    return *ball;
}

std::vector<Ball*> HeadlessGame::balls(Ball::BallType type) const {
    std::vector<Ball*> found;
    for (Ball* ball : scene->findObjectsOfType<Ball>()) {
        if (ball->Type == type) {
            found.push_back(ball);
        }
    }
    return found;
}

Vector2 HeadlessGame::screenPoint(Vector2 world) const {
    const Camera* camera = scene->mainCamera();
    // Without a main camera the result is a default Vector2, not a failure.
    return camera ? camera->worldToScreen(world, scene->screenSize()) : Vector2{};
}
