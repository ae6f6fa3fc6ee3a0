#pragma once

#include <string>

// An image loaded from the game's resources.
struct Sprite {
    std::string path;
    int width = 0;
    int height = 0;
    // Pixels that make one world unit.
    float pixelsPerUnit = 100.0f;
};
