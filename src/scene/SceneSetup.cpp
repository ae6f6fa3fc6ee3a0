/*
 * Loads the scene content with every needed component type registered, checks its templates, and
 * creates the three root objects of the factory. loadContent() comes first, since populate()
 * instantiates templates by name.
 */
#include "scene/SceneSetup.h"

#include "platform/content/ContentError.h"
#include "platform/content/SceneContent.h"
#include "platform/scene/Scene.h"
#include "scene/GameComponents.h"
#include "scene/GameScene.h"

const std::vector<std::string>& SceneSetup::requiredTemplates() {
    static const std::vector<std::string> names{
        "Main Camera", "GameScene", "Ramp",     "Pipe",  "OverflowOff",   "OverflowOn",    "Hammer",
        "HammerTeeth", "Grinder",   "RedButton", "Wire", "CollisionMask", "Funnel",        "UnderHammerBlocker",
        "Backdrop"};
    return names;
}

std::shared_ptr<const SceneContent> SceneSetup::loadContent(const std::filesystem::path& folder,
                                                            const ComponentAdder& addMore) {
    // Shared with the registry and addMore, which receive the same list to put template names in.
    auto referenced = std::make_shared<std::vector<std::string>>();
    ComponentRegistry registry = GameComponents::registry(referenced);
    if (addMore) {
        // Types must be added before the registry is moved into the loader below.
        addMore(registry, referenced);
    }
    auto content = SceneContent::loadDirectory(folder, std::move(registry));
    content->requireTemplates(requiredTemplates());
    // Checked after loading, so names added to the list up to then are covered too.
    content->requireTemplates(*referenced);
    return content;
}

GameScene& SceneSetup::populate(Scene& scene) {
    scene.instantiate("Backdrop");
    scene.instantiate("Main Camera");
    GameObject* controller = scene.instantiate("GameScene");
    // A missing object and a missing component end in the same ContentError, so the returned
    // reference is valid.
    GameScene* game = controller ? controller->getComponent<GameScene>() : nullptr;
    if (!game) {
        throw ContentError("scene content", "templates.GameScene", "has no GameScene component");
    }
    return *game;
}
