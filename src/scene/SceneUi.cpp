/*
 * Resolves the run's SceneUi through SceneState; install() replaces null with a default and shares
 * the object with ServicesUi.
 */
#include "scene/SceneUi.h"

#include "scene/SceneState.h"

SceneUi& SceneUi::current() {
    return *SceneState::current().ui;
}

void SceneUi::install(std::shared_ptr<SceneUi> ui) {
    SceneState::current().ui = ui ? std::move(ui) : std::make_shared<SceneUi>();
    ServicesUi::install(SceneState::current().ui);
}
