#pragma once

#include <filesystem>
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
    // The scene content in folder; ContentError when a file cannot be used or a template the
    // factory needs is missing.
    static std::shared_ptr<const SceneContent> loadContent(const std::filesystem::path& folder);
    // Adds the backdrop, the main camera and the scene controller; the factory builds itself
    // when the frame loop first starts them.
    static GameScene& populate(Scene& scene);
};
