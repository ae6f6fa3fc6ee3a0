#pragma once

#include "platform/Sprite.h"

#include <memory>
#include <string>

// Loads sprites by resource path ("Sprites/...").
class ResourceLoader {
public:
    virtual ~ResourceLoader() = default;
    // The sprite at path, or null when it cannot be loaded.
    virtual std::shared_ptr<const Sprite> loadSprite(const std::string& path) = 0;
};
