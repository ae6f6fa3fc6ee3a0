#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <string_view>

// The whole text of a content or settings file; ContentError when it cannot be read.
std::string readContentFile(const std::filesystem::path& file);
// The JSON in text; ContentError naming fileName (with line and column) when it is not JSON.
nlohmann::json parseContent(std::string_view text, const std::string& fileName);
