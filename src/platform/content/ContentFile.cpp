/*
 * Loads text from disk and turns text into JSON, reporting a failure of either step as
 * ContentError. The two steps are independent, so the text to parse need not come from a file.
 */
#include "platform/content/ContentFile.h"

#include "platform/content/ContentError.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

std::string readContentFile(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as stored, without line-ending translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ContentError(file.string(), "", "cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

nlohmann::json parseContent(std::string_view text, const std::string& fileName) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // A syntax error, or a number beyond the range of a double (out_of_range).
        throw ContentError(fileName, "", std::string("is not valid JSON: ") + e.what());
    }
}
