#pragma once

#include "platform/content/ComponentRegistry.h"

#include <memory>
#include <string>
#include <vector>

// Adds the overlays' component types; referenced receives the row template names they give.
void addOverlayComponents(ComponentRegistry& registry,
                          const std::shared_ptr<std::vector<std::string>>& referenced);
