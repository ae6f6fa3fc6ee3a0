#pragma once

#include "platform/content/ContentObject.h"

#include <string>
#include <string_view>
#include <vector>

class PhysicsLayers;

// What a component's settings may refer to besides themselves.
struct ContentContext {
    const PhysicsLayers& physicsLayers;
    const std::vector<std::string>& sortingLayers;

    // The named physics layer under key (fallback when the key is absent); unknown names fail.
    int physicsLayer(const ContentObject& settings, std::string_view key, int fallback) const;
    int sortingLayer(const ContentObject& settings, std::string_view key, int fallback) const;
};
