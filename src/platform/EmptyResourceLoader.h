#pragma once

#include "platform/ResourceLoader.h"

// The loader in use until a resource folder is configured: every load fails.
class EmptyResourceLoader : public ResourceLoader {
public:
    std::shared_ptr<const Sprite> loadSprite(const std::string&) override { return nullptr; }
};
