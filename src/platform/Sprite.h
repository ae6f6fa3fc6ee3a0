#pragma once

#include <filesystem>
#include <string>

// An image loaded from the game's resources.
struct Sprite {
    std::string path;
    int width = 0;
    int height = 0;
    // Pixels that make one world unit.
    float pixelsPerUnit = 100.0f;
    // The PNG or SVG file the pixels come from; empty for a sprite that has none.
    std::filesystem::path file{};
};
