/*
 * Loads the scene content through SceneSetup, giving it a callback that registers Game and then
 * the panel and overlay components, both of which receive the same shared string list.
 */
#include "session/GameContent.h"

#include "game/Game.h"
#include "overlays/OverlayComponents.h"
#include "scene/SceneSetup.h"
#include "ui/PanelComponents.h"

std::shared_ptr<const SceneContent> GameContent::load(const std::filesystem::path& folder) {
    return SceneSetup::loadContent(folder, [](ComponentRegistry& registry,
                                              const std::shared_ptr<std::vector<std::string>>& referenced) {
        registry.addPlain<Game>("Game");
        addPanelComponents(registry, referenced);
        addOverlayComponents(registry, referenced);
    });
}
