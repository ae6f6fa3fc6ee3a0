/*
 * Builds the complete set of templates, physics layers and sorting layers from many JSON files, or
 * throws ContentError at the first fault. All files are parsed first, then layers are gathered
 * from all of them, then templates are read against those layers, and last the includes between
 * templates are checked. This order lets any file refer to names from any other. Includes stay as
 * names in the nodes and are looked up through findTemplate, not expanded here.
 */
#include "platform/content/SceneContent.h"

#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace {

// Owns the JSON tree that the readers point into, so it must stay in place while they are used.
struct ParsedFile {
    std::string name;
    nlohmann::json json;
};

ParsedFile parse(const SceneContent::Source& source) { return {source.name, parseContent(source.text, source.name)}; }

PhysicsLayers readPhysics(const ContentObject& physics) {
    PhysicsLayers layers;
    try {
        layers = PhysicsLayers(physics.strings("layers"));
    } catch (const std::invalid_argument& e) {
        physics.fail("layers", e.what());
    }
    if (physics.has("ignoreCollisions")) {
        for (const auto& pair : physics.stringLists("ignoreCollisions")) {
            // An entry of the wrong length is given -1, the same as an unknown name, so one check
            // below covers both.
            const int a = pair.size() == 2 ? layers.index(pair[0]) : -1;
            const int b = pair.size() == 2 ? layers.index(pair[1]) : -1;
            if (a < 0 || b < 0) {
                physics.fail("ignoreCollisions", "each entry must name two physics layers");
            }
            layers.setCollides(a, b, false);
        }
    }
    physics.rejectUnreadKeys();
    return layers;
}

class Loader {
public:
    explicit Loader(const ComponentRegistry& registry) : registry(registry) {}

    TemplateNode node(const ContentObject& object, const std::string& fallbackName, const ContentContext& context) const {
        TemplateNode node;
        // An include takes only "template", "name" and "active". Returning early leaves other keys
        // unread, so a "position" or "children" beside "template" is refused, not silently
        // dropped.
        if (object.has("template")) {
            node.includes = object.string("template");
            node.name = object.string("name", "");
            node.active = object.boolean("active", true);
            object.rejectUnreadKeys();
            return node;
        }
        // A top-level template is named after its key by default; a child without a name gets an
        // empty one.
        node.name = object.string("name", fallbackName);
        node.position = object.vector3("position", {});
        node.rotation = object.number("rotation", 0.0f);
        node.yaw = object.number("yaw", 0.0f);
        node.scale = object.vector3("scale", {1.0f, 1.0f, 1.0f});
        node.active = object.boolean("active", true);
        node.layer = context.physicsLayer(object, "layer", 0);
        if (object.has("components")) {
            for (const ContentObject& settings : object.objects("components")) {
                node.components.push_back(component(settings, context));
            }
        }
        if (object.has("children")) {
            for (const ContentObject& child : object.objects("children")) {
                // Children follow the same rules as the top node, so each may itself be an include
                // or have children of its own.
                node.children.push_back(this->node(child, "", context));
            }
        }
        object.rejectUnreadKeys();
        return node;
    }

private:
    ComponentBuilder component(const ContentObject& settings, const ContentContext& context) const {
        const std::string type = settings.string("type");
        const ComponentFactory* factory = registry.find(type);
        if (!factory) {
            settings.fail("type", "no component type is named \"" + type + "\"");
        }
        // The factory reads its settings during this call, which is why the check for unread keys
        // can follow at once. "type" was asked for above and so counts as known.
        ComponentBuilder builder = (*factory)(settings, context);
        settings.rejectUnreadKeys();
        return builder;
    }

    const ComponentRegistry& registry;
};

} // namespace

std::shared_ptr<const SceneContent> SceneContent::loadDirectory(const std::filesystem::path& directory,
                                                                const ComponentRegistry& registry) {
    std::error_code error;
    // The overload with an error code returns false on failure instead of throwing, so a missing
    // folder also ends in the ContentError below.
    if (!std::filesystem::is_directory(directory, error)) {
        throw ContentError(directory.string(), "", "is not a folder of scene content");
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
        // The comparison is exact, so a file ending in ".JSON" is passed over.
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting makes it repeatable which file counts as first when
    // a name is defined twice.
    std::sort(files.begin(), files.end());
    std::vector<Source> sources;
    for (const auto& file : files) {
        sources.push_back({file.string(), readContentFile(file)});
    }
    return fromSources(sources, registry);
}

std::shared_ptr<const SceneContent> SceneContent::fromSources(const std::vector<Source>& sources,
                                                              const ComponentRegistry& registry) {
    auto content = std::make_shared<SceneContent>();
    std::vector<ParsedFile> files;
    std::transform(sources.begin(), sources.end(), std::back_inserter(files), parse);
    // Made only after files is complete: the readers keep addresses of its JSON, and a growing
    // vector would move it.
    std::vector<ContentObject> roots;
    for (const ParsedFile& file : files) {
        roots.emplace_back(file.json, file.name, "");
    }
    // Layers first: templates name them, whichever file they are in.
    std::optional<std::string> physicsFile, sortingFile;
    for (const ContentObject& root : roots) {
        if (root.has("physics")) {
            // Only one file may hold the physics section; a second is refused, not merged. Sorting
            // layers follow the same rule.
            if (physicsFile) {
                root.fail("physics", "is given again (first in " + *physicsFile + ")");
            }
            physicsFile = root.file();
            content->physics = readPhysics(root.object("physics"));
        }
        if (root.has("sortingLayers")) {
            if (sortingFile) {
                root.fail("sortingLayers", "is given again (first in " + *sortingFile + ")");
            }
            sortingFile = root.file();
            content->sorting = root.strings("sortingLayers");
        }
    }
    // Holds references to the lists filled by the loop above, so template reading must not begin
    // before it ends.
    const ContentContext context{content->physics, content->sorting};
    const Loader loader(registry);
    for (const ContentObject& root : roots) {
        if (root.has("templates")) {
            for (const auto& [name, object] : root.members("templates")) {
                auto known = content->templates.find(name);
                if (known != content->templates.end()) {
                    // The empty key makes the error name the template's own path, such as
                    // "templates.Door".
                    object.fail("", "is defined again (first in " + known->second.file + ")");
                }
                // The file name is kept with the node, because the include check runs later and
                // needs it for its errors.
                content->templates.emplace(name, Origin{root.file(), loader.node(object, name, context)});
            }
        }
        // The loops have asked for the three known sections, so any other top-level key fails
        // here.
        root.rejectUnreadKeys();
    }
    // Waits until all templates are in, since one may include another from a later file.
    for (const auto& [name, origin] : content->templates) {
        std::vector<std::string> chain{name};
        content->checkIncludes(origin.node, origin.file, chain);
    }
    return content;
}

// Walks a template and everything it includes, depth first. chain holds the names from the
// starting template to the current one, and errors name that start and its file, even when the
// fault lies in an included template.
void SceneContent::checkIncludes(const TemplateNode& node, const std::string& file, std::vector<std::string>& chain) const {
    if (!node.includes.empty()) {
        // If A includes B and a child of B includes A, the chain is A, B when A turns up again, so
        // it fails here instead of recursing forever.
        if (std::find(chain.begin(), chain.end(), node.includes) != chain.end()) {
            throw ContentError(file, "templates." + chain.front(), "includes itself through \"" + node.includes + "\"");
        }
        const TemplateNode* included = findTemplate(node.includes);
        if (!included) {
            throw ContentError(file, "templates." + chain.front(), "includes the missing template \"" + node.includes + "\"");
        }
        chain.push_back(node.includes);
        checkIncludes(*included, file, chain);
        // Removed again on the way back, so two sibling children may include the same template
        // without being taken for a cycle.
        chain.pop_back();
        return;
    }
    for (const TemplateNode& child : node.children) {
        checkIncludes(child, file, chain);
    }
}

// The pointer leads into this object's own storage, so it must not be kept longer than the
// content.
const TemplateNode* SceneContent::findTemplate(std::string_view name) const {
    auto found = templates.find(name);
    return found == templates.end() ? nullptr : &found->second.node;
}

std::vector<std::string> SceneContent::templateNames() const {
    std::vector<std::string> names;
    for (const auto& entry : templates) {
        names.push_back(entry.first);
    }
    return names;
}

// Lets a caller fail early for templates it will need by name; only the first missing one is
// reported.
void SceneContent::requireTemplates(const std::vector<std::string>& names) const {
    for (const std::string& name : names) {
        if (!findTemplate(name)) {
            throw ContentError("scene content", "templates." + name, "is missing");
        }
    }
}
