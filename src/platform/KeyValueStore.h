#pragma once

#include <string>

// A persistent map from string keys to integers.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    // The integer under key, or fallback when the key is absent.
    virtual int getInt(const std::string& key, int fallback = 0) const = 0;
    // Stores value under key; the next read sees it at once.
    virtual void setInt(const std::string& key, int value) = 0;
    virtual bool hasKey(const std::string& key) const = 0;
};
