#include "session/GameContent.h"

#include "scene/SceneSetup.h"
#include "ui/PanelComponents.h"

std::shared_ptr<const SceneContent> GameContent::load(const std::filesystem::path& folder) {
    return SceneSetup::loadContent(folder, addPanelComponents);
}
