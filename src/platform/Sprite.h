#pragma once

#include <string>

// An image loaded from the game's resources.
struct Sprite {
    std::string path;
    int width = 0;
    int height = 0;
};
