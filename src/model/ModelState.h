#pragma once

#include "model/Achievement.h"
#include "model/Boost.h"
#include "model/GameState.h"
#include "model/Grinder.h"
#include "model/Hammer.h"
#include "model/Luckyball.h"
#include "model/ModelHooks.h"
#include "model/PlayStatistics.h"
#include "model/Prestige.h"
#include "model/RewardedAdverts.h"
#include "model/Source.h"
#include "model/SourceGraphics.h"
#include "model/World.h"
#include "platform/CurrentState.h"

#include <array>
#include <memory>

// What a program error names when it reaches the state with no run.
inline constexpr char modelStateName[] = "the game";

// The model's class-level state for one run: the live game record, the one instance of every
// model component, the model's flags and the hooks it calls into the presentation. Current
// from its construction (before any of its members) to its destruction; the model's
// class-level names read it.
class ModelState : public CurrentState<ModelState, modelStateName> {
public:
    // Class initialisation of the save handler: the default record.
    GameState gameState;
    // Class initialisation of the model hub, in the order of its fields.
    Components::grinder grinder;
    Components::hammer hammer;
    Components::world world;
    std::array<std::unique_ptr<Components::source>, GameState::ballSlotCount> sourceArray;
    Components::prestige prestige;
    Components::boost boost;
    Components::luckyball luckyball;
    Components::sourceGraphics sourceGraphics;
    Components::achievement achievement;
    RewardedAdverts rewardedAdverts;
    PlayStatistics statistics;
    // Trying lucky balls out: the factory restarts the wait at 3 seconds.
    bool luckyBallTest = false;
    // The model's calls into the presentation; the default answers as a game without scene and panel.
    std::shared_ptr<ModelHooks> hooks = std::make_shared<ModelHooks>();
};
