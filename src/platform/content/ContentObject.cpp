/*
 * Gives checked, typed access to one JSON object while tracking where it sits in its file, so that
 * errors can name the full key path. Getters go through find, which also records the key as asked
 * for. Nested readers point into the same JSON tree but keep their own record of keys. The caller
 * therefore reads all settings first and then calls rejectUnreadKeys on each reader, nested ones
 * included.
 */
#include "platform/content/ContentObject.h"

#include "platform/content/ContentError.h"

#include <nlohmann/json.hpp>

#include <algorithm>

// In the body, value is the reference parameter, not the pointer member. The strings have been
// moved from by then, so the error uses the members.
ContentObject::ContentObject(const nlohmann::json& value, std::string file, std::string path)
    : value(&value), file_(std::move(file)), path_(std::move(path)) {
    if (!value.is_object()) {
        throw ContentError(file_, path_, "expected an object");
    }
}

std::string ContentObject::keyPath(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

void ContentObject::fail(std::string_view key, const std::string& problem) const {
    // An empty key blames the object itself instead of one of its settings.
    throw ContentError(file_, key.empty() ? path_ : keyPath(key), problem);
}

const nlohmann::json* ContentObject::find(std::string_view key) const {
    // Recorded even when the key is absent or its value later proves to be of the wrong type;
    // asking is what makes a key known.
    read.emplace(key);
    auto found = value->find(key);
    return found == value->end() ? nullptr : &*found;
}

const nlohmann::json& ContentObject::at(std::string_view key) const {
    const nlohmann::json* found = find(key);
    if (!found) {
        fail(key, "is missing");
    }
    return *found;
}

// Does not record the key, so a setting that is only tested with this still counts as unread. A
// getter must follow.
bool ContentObject::has(std::string_view key) const { return value->contains(key); }

float ContentObject::number(std::string_view key) const {
    const nlohmann::json& v = at(key);
    if (!v.is_number()) {
        fail(key, "expected a number");
    }
    return v.get<float>();
}

// Only a missing key gives the fallback; a key holding null or text still fails in the checked
// getter.
float ContentObject::number(std::string_view key, float fallback) const { return find(key) ? number(key) : fallback; }

int ContentObject::integer(std::string_view key, int fallback) const {
    const nlohmann::json* v = find(key);
    if (!v) {
        return fallback;
    }
    // A number written with a fraction or exponent is stored as floating point, so 2.0 is refused
    // here as well as 2.5.
    if (!v->is_number_integer()) {
        fail(key, "expected a whole number");
    }
    return v->get<int>();
}

bool ContentObject::boolean(std::string_view key, bool fallback) const {
    const nlohmann::json* v = find(key);
    if (!v) {
        return fallback;
    }
    if (!v->is_boolean()) {
        fail(key, "expected true or false");
    }
    return v->get<bool>();
}

std::string ContentObject::string(std::string_view key) const {
    const nlohmann::json& v = at(key);
    if (!v.is_string()) {
        fail(key, "expected a string");
    }
    return v.get<std::string>();
}

std::string ContentObject::string(std::string_view key, std::string fallback) const {
    return find(key) ? string(key) : fallback;
}

int ContentObject::choice(std::string_view key, std::initializer_list<std::string_view> choices, int fallback) const {
    // The fallback is returned without a range check, so it need not be an index into choices.
    if (!find(key)) {
        return fallback;
    }
    const std::string word = string(key);
    auto found = std::find(choices.begin(), choices.end(), word);
    if (found == choices.end()) {
        std::string allowed;
        for (std::string_view c : choices) {
            allowed += (allowed.empty() ? "" : ", ") + std::string(c);
        }
        fail(key, "\"" + word + "\" is not one of " + allowed);
    }
    // With choices "dynamic", "kinematic", "static", the word "kinematic" gives 1. Callers depend
    // on the order of the list.
    return static_cast<int>(found - choices.begin());
}

// Takes the full path instead of a key, because array elements have no key of their own to report.
Vector2 ContentObject::pointAt(const nlohmann::json& v, const std::string& where) const {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
        throw ContentError(file_, where, "expected [x, y]");
    }
    return {v[0].get<float>(), v[1].get<float>()};
}

Vector2 ContentObject::vector2(std::string_view key, Vector2 fallback) const {
    const nlohmann::json* v = find(key);
    return v ? pointAt(*v, keyPath(key)) : fallback;
}

Vector3 ContentObject::vector3(std::string_view key, Vector3 fallback) const {
    const nlohmann::json* v = find(key);
    if (!v) {
        return fallback;
    }
    // The array test comes first because iterating a single number would also visit that number as
    // an element.
    const bool numbers = v->is_array() && std::all_of(v->begin(), v->end(), [](const auto& e) { return e.is_number(); });
    if (!numbers || v->size() < 2 || v->size() > 3) {
        fail(key, "expected [x, y] or [x, y, z]");
    }
    // With a fallback of (1, 1, 1), [2, 3] gives (2, 3, 1) and [2, 3, 4] gives (2, 3, 4).
    return {(*v)[0].get<float>(), (*v)[1].get<float>(), v->size() == 3 ? (*v)[2].get<float>() : fallback.z};
}

Color ContentObject::color(std::string_view key, Color fallback) const {
    const nlohmann::json* v = find(key);
    if (!v) {
        return fallback;
    }
    const bool numbers = v->is_array() && std::all_of(v->begin(), v->end(), [](const auto& e) { return e.is_number(); });
    if (!numbers || v->size() < 3 || v->size() > 4) {
        fail(key, "expected [r, g, b] or [r, g, b, a]");
    }
    // A missing alpha becomes 1, fully opaque, and is not taken from the fallback, unlike a
    // missing z in vector3.
    return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(), v->size() == 4 ? (*v)[3].get<float>() : 1.0f};
}

std::vector<Vector2> ContentObject::points(std::string_view key) const {
    const nlohmann::json& v = at(key);
    if (!v.is_array()) {
        fail(key, "expected a list of [x, y]");
    }
    std::vector<Vector2> result;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // A bad third point under "points" is reported as "points[2]", after the path of this
        // object.
        result.push_back(pointAt(v[i], keyPath(key) + "[" + std::to_string(i) + "]"));
    }
    return result;
}

std::vector<std::vector<Vector2>> ContentObject::pointLists(std::string_view key) const {
    const nlohmann::json& v = at(key);
    if (!v.is_array()) {
        fail(key, "expected a list of outlines");
    }
    std::vector<std::vector<Vector2>> result;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Both indices end up in the path: the fourth point of the first outline under "paths" is
        // "paths[0][3]".
        const std::string where = keyPath(key) + "[" + std::to_string(i) + "]";
        if (!v[i].is_array()) {
            throw ContentError(file_, where, "expected a list of [x, y]");
        }
        std::vector<Vector2>& outline = result.emplace_back();
        for (std::size_t j = 0; j < v[i].size(); ++j) {
            outline.push_back(pointAt(v[i][j], where + "[" + std::to_string(j) + "]"));
        }
    }
    return result;
}

std::vector<int> ContentObject::integers(std::string_view key) const {
    const nlohmann::json& v = at(key);
    // An empty array passes this test and gives an empty list; only a missing key or a wrong
    // element fails.
    if (!v.is_array() || !std::all_of(v.begin(), v.end(), [](const auto& e) { return e.is_number_integer(); })) {
        fail(key, "expected a list of whole numbers");
    }
    return v.get<std::vector<int>>();
}

std::vector<std::string> ContentObject::strings(std::string_view key) const {
    const nlohmann::json& v = at(key);
    if (!v.is_array() || !std::all_of(v.begin(), v.end(), [](const auto& e) { return e.is_string(); })) {
        fail(key, "expected a list of strings");
    }
    return v.get<std::vector<std::string>>();
}

std::vector<std::vector<std::string>> ContentObject::stringLists(std::string_view key) const {
    const nlohmann::json& v = at(key);
    // The inner arrays may have any length, including none; callers that need pairs must check the
    // size themselves.
    const auto isStrings = [](const nlohmann::json& e) {
        return e.is_array() && std::all_of(e.begin(), e.end(), [](const auto& s) { return s.is_string(); });
    };
    if (!v.is_array() || !std::all_of(v.begin(), v.end(), isStrings)) {
        fail(key, "expected a list of lists of strings");
    }
    return v.get<std::vector<std::vector<std::string>>>();
}

// Marks only the key itself as read here. The members inside it are tracked by the returned
// reader, which needs its own rejectUnreadKeys call.
ContentObject ContentObject::object(std::string_view key) const { return ContentObject(at(key), file_, keyPath(key)); }

std::vector<ContentObject> ContentObject::objects(std::string_view key) const {
    const nlohmann::json& v = at(key);
    if (!v.is_array()) {
        fail(key, "expected a list of objects");
    }
    std::vector<ContentObject> result;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // An element that is not an object fails in the constructor, with its index in the path.
        result.emplace_back(v[i], file_, keyPath(key) + "[" + std::to_string(i) + "]");
    }
    return result;
}

std::vector<std::pair<std::string, ContentObject>> ContentObject::members(std::string_view key) const {
    const nlohmann::json& v = at(key);
    if (!v.is_object()) {
        fail(key, "expected an object");
    }
    std::vector<std::pair<std::string, ContentObject>> result;
    // Iteration follows the JSON library's sorted key order, not the order in the file.
    for (auto it = v.begin(); it != v.end(); ++it) {
        result.emplace_back(it.key(), ContentObject(it.value(), file_, keyPath(key) + "." + it.key()));
    }
    return result;
}

// Must run after the last getter, since a key not yet asked for is taken as unknown. Only this
// object's own keys are checked, not those of nested objects.
void ContentObject::rejectUnreadKeys() const {
    for (auto it = value->begin(); it != value->end(); ++it) {
        if (!read.contains(it.key())) {
            fail(it.key(), "is not a known setting");
        }
    }
}
