/*
 * Turns layer names written in settings into the numeric indices that components use. Both kinds
 * of layer go through one lookup, in which a name's position in the list is its index.
 */
#include "platform/content/ContentContext.h"

#include "platform/physics/PhysicsLayers.h"

#include <algorithm>

namespace {

int namedIndex(const ContentObject& settings, std::string_view key, int fallback, const std::vector<std::string>& names,
               const char* what) {
    // An absent key returns the fallback as it is, without checking it against the names.
    if (!settings.has(key)) {
        return fallback;
    }
    const std::string name = settings.string(key);
    auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        settings.fail(key, "no " + std::string(what) + " is named \"" + name + "\"");
    }
    return static_cast<int>(found - names.begin());
}

} // namespace

int ContentContext::physicsLayer(const ContentObject& settings, std::string_view key, int fallback) const {
    // Collected in index order, so a position in this list is the layer's number.
    std::vector<std::string> names;
    for (int i = 0; i < physicsLayers.count(); ++i) {
        names.push_back(physicsLayers.name(i));
    }
    return namedIndex(settings, key, fallback, names, "physics layer");
}

int ContentContext::sortingLayer(const ContentObject& settings, std::string_view key, int fallback) const {
    return namedIndex(settings, key, fallback, sortingLayers, "sorting layer");
}
