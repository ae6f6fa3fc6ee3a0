/*
 * Keeps component factories by type name; adding a name again replaces its factory, and an unknown
 * name finds null.
 */
#include "platform/content/ComponentRegistry.h"

void ComponentRegistry::add(std::string type, ComponentFactory factory) { factories[std::move(type)] = std::move(factory); }

const ComponentFactory* ComponentRegistry::find(std::string_view type) const {
    auto found = factories.find(type);
    return found == factories.end() ? nullptr : &found->second;
}
