#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// A JSON object read from a scene content file. Every getter checks the type and throws
// ContentError naming the file and the key; getters with a fallback accept a missing key.
class ContentObject {
public:
    // value must be a JSON object (else ContentError) and outlive this reader.
    ContentObject(const nlohmann::json& value, std::string file, std::string path);

    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    bool has(std::string_view key) const;

    float number(std::string_view key) const;
    float number(std::string_view key, float fallback) const;
    int integer(std::string_view key, int fallback) const;
    bool boolean(std::string_view key, bool fallback) const;
    std::string string(std::string_view key) const;
    std::string string(std::string_view key, std::string fallback) const;
    // One of the given words; the result is its index in choices.
    int choice(std::string_view key, std::initializer_list<std::string_view> choices, int fallback) const;
    // [x, y]
    Vector2 vector2(std::string_view key, Vector2 fallback) const;
    // [x, y] or [x, y, z]; a missing z takes the fallback's.
    Vector3 vector3(std::string_view key, Vector3 fallback) const;
    // [r, g, b] or [r, g, b, a], channels 0 to 1.
    Color color(std::string_view key, Color fallback) const;
    // [[x, y], ...]
    std::vector<Vector2> points(std::string_view key) const;
    std::vector<std::vector<Vector2>> pointLists(std::string_view key) const;
    std::vector<std::string> strings(std::string_view key) const;
    std::vector<int> integers(std::string_view key) const;
    // [["a", "b"], ...]
    std::vector<std::vector<std::string>> stringLists(std::string_view key) const;
    ContentObject object(std::string_view key) const;
    // An array of objects.
    std::vector<ContentObject> objects(std::string_view key) const;
    // An object whose members are objects, by member name.
    std::vector<std::pair<std::string, ContentObject>> members(std::string_view key) const;

    // Throws ContentError for the first key no getter has asked for (a misspelt setting).
    void rejectUnreadKeys() const;
    [[noreturn]] void fail(std::string_view key, const std::string& problem) const;

private:
    const nlohmann::json& at(std::string_view key) const;
    const nlohmann::json* find(std::string_view key) const;
    std::string keyPath(std::string_view key) const;
    Vector2 pointAt(const nlohmann::json& value, const std::string& where) const;

    const nlohmann::json* value;
    std::string file_;
    std::string path_;
    mutable std::set<std::string, std::less<>> read;
};
