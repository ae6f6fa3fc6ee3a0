#pragma once

#include "platform/content/ComponentRegistry.h"
#include "platform/content/TemplateNode.h"
#include "platform/math/Vector3.h"
#include "platform/physics/PhysicsLayers.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Scene content: named templates, physics layers with their collision matrix, and sorting
// layers, read from JSON files. Every fault is a ContentError naming the file and the key.
//
// A file holds any of: "physics": {"layers": [names], "ignoreCollisions": [[a, b], ...]},
// "sortingLayers": [names, back to front], and "templates": {name: object}, where an object
// has "name", "position", "rotation", "yaw", "scale", "active", "layer", "components" (a
// list of {"type": ..., settings}) and "children" (a list of objects), all optional.
class SceneContent {
public:
    struct Source {
        std::string name;
        std::string text;
    };

    // Every *.json file of the directory and its subfolders, in path order.
    static std::shared_ptr<const SceneContent> loadDirectory(const std::filesystem::path& directory,
                                                             const ComponentRegistry& registry);
    static std::shared_ptr<const SceneContent> fromSources(const std::vector<Source>& sources,
                                                           const ComponentRegistry& registry);

    const TemplateNode* findTemplate(std::string_view name) const;
    std::vector<std::string> templateNames() const;
    // Throws ContentError for the first name without a template.
    void requireTemplates(const std::vector<std::string>& names) const;
    const PhysicsLayers& physicsLayers() const { return physics; }
    const std::vector<std::string>& sortingLayers() const { return sorting; }

private:
    struct Origin {
        std::string file;
        TemplateNode node;
    };

    // Throws ContentError for an included template that is missing or includes itself.
    void checkIncludes(const TemplateNode& node, const std::string& file, std::vector<std::string>& chain) const;

    PhysicsLayers physics;
    std::vector<std::string> sorting{"Default"};
    std::map<std::string, Origin, std::less<>> templates;
};
