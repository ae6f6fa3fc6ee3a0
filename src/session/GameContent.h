#pragma once

#include <filesystem>
#include <memory>

class SceneContent;

// The game's scene content: the factory's and the screens' templates.
class GameContent {
public:
    // The scene content in folder with every component type of the game; ContentError when a
    // file cannot be used or a template the game needs is missing.
    static std::shared_ptr<const SceneContent> load(const std::filesystem::path& folder);
};
