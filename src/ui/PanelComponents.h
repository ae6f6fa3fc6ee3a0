#pragma once

#include "platform/content/ComponentRegistry.h"

#include <memory>
#include <string>
#include <vector>

// Adds the panel's, the tabs', the top bar's and the toast's component types; referenced
// receives the cell template names they give.
void addPanelComponents(ComponentRegistry& registry, const std::shared_ptr<std::vector<std::string>>& referenced);
