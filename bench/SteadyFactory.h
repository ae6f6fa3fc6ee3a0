#pragma once

#include "model/GameState.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "scene/GameScene.h"
#include "session/GameSession.h"
#include "support/TemporaryDirectory.h"

#include <functional>
#include <memory>

// The whole factory, headless, played from a save that levels fills in, for warmUpFrames
// frames of warmUpFrameSeconds, so that its shaft has settled. withArt loads the sprites, for drawing.
class SteadyFactory {
public:
    SteadyFactory(const std::function<void(GameState&)>& levels, int warmUpFrames, double warmUpFrameSeconds,
                  bool withArt = false);
    ~SteadyFactory();
    SteadyFactory(const SteadyFactory&) = delete;
    SteadyFactory& operator=(const SteadyFactory&) = delete;

    TemporaryDirectory data;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<FrameLoop> loop;
    GameScene* game = nullptr;
};

// The factory after 3000 physics steps of 0.02 s with every generator unlocked, gravity and
// production at their top. highest: every machine level at its top too; otherwise the machines
// at their lowest, so that the shaft stands full. withArt loads the sprites, for drawing.
SteadyFactory settledFactory(bool highest, bool withArt = false);
