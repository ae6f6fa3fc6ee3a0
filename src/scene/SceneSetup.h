#pragma once

#include "scene/GameComponents.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameScene;
class Scene;
class SceneContent;

// Loads the game's scene content and puts the factory into a scene.
class SceneSetup {
public:
    // The templates the factory is built from, besides those its components name.
    static const std::vector<std::string>& requiredTemplates();
    // Adds the component types of the layers above the factory (the screens) to a registry.
    using ComponentAdder = std::function<void(ComponentRegistry&, const GameComponents::TemplateNames&)>;
    // The scene content in folder, read with the platform's, the factory's and addMore's
    // component types; ContentError when a file cannot be used or a template the game needs is missing.
    static std::shared_ptr<const SceneContent> loadContent(const std::filesystem::path& folder,
                                                           const ComponentAdder& addMore);
    // Adds the backdrop, the main camera and the scene controller; the factory builds itself
    // when the frame loop first starts them.
    static GameScene& populate(Scene& scene);
};
