#include "scene/SceneUi.h"

#include "services/GameSession.h"

SceneUi& SceneUi::current() { return *GameSession::current().ui; }

void SceneUi::install(std::shared_ptr<SceneUi> ui) {
    GameSession::current().ui = ui ? std::move(ui) : std::make_shared<SceneUi>();
}
