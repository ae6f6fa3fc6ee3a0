#pragma once

#include "platform/content/ComponentRegistry.h"
#include "platform/math/Vector3.h"

#include <string>
#include <vector>

// A blueprint of a scene object and its children, as scene content describes it.
struct TemplateNode {
    std::string name;
    Vector3 position;
    float rotation = 0.0f;
    float yaw = 0.0f;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    bool active = true;
    int layer = 0;
    std::vector<ComponentBuilder> components;
    std::vector<TemplateNode> children;
    // When set, the object is built from the named template instead (under this node's name
    // when one is given, hidden when either is).
    std::string includes;
};
