#include "scene/SceneUi.h"

namespace {
std::shared_ptr<SceneUi>& installed() {
    static std::shared_ptr<SceneUi> ui = std::make_shared<SceneUi>();
    return ui;
}
} // namespace

SceneUi& SceneUi::current() { return *installed(); }

void SceneUi::install(std::shared_ptr<SceneUi> ui) { installed() = ui ? std::move(ui) : std::make_shared<SceneUi>(); }
