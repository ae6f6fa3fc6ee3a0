/*
 * Ties the class-level accessors to the current ModelState, so record and hooks belong to one run.
 */
#include "model/ModelState.h"

GameState& GameState::live() {
    return ModelState::current().gameState;
}

ModelHooks& ModelHooks::current() {
    return *ModelState::current().hooks;
}

void ModelHooks::install(std::shared_ptr<ModelHooks> hooks) {
    ModelState::current().hooks = hooks ? std::move(hooks) : std::make_shared<ModelHooks>();
}
