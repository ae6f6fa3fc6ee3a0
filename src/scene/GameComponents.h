#pragma once

#include "platform/content/ComponentRegistry.h"

#include <memory>
#include <string>
#include <vector>

// The component types of the platform and the factory that scene content may name.
class GameComponents {
public:
    // Template names that component settings refer to, collected while content is read.
    using TemplateNames = std::shared_ptr<std::vector<std::string>>;

    // The registry; referenced receives every template name a setting gives.
    static ComponentRegistry registry(TemplateNames referenced);
};
