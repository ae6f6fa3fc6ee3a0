/*
 * Keeps the installed hooks in the current GameSession; install never leaves that pointer null.
 */
#include "model/ModelHooks.h"

#include "services/GameSession.h"

ModelHooks& ModelHooks::current() { return *GameSession::current().hooks; }

void ModelHooks::install(std::shared_ptr<ModelHooks> hooks) {
    GameSession::current().hooks = hooks ? std::move(hooks) : std::make_shared<ModelHooks>();
}
