#pragma once

#include "platform/CurrentState.h"
#include "scene/SceneUi.h"

#include <memory>

// What a program error names when it reaches the state with no run.
inline constexpr char sceneStateName[] = "the factory";

// The factory scene's class-level state for one run and the panel's answers to it.
class SceneState : public CurrentState<SceneState, sceneStateName> {
public:
    float worldHeight = 0.0f;
    bool showingStartupScreens = false;
    bool toothCollisionEnabled = false;
    float currentToothHeight = 0.0f;
    std::shared_ptr<SceneUi> ui = std::make_shared<SceneUi>();
};
