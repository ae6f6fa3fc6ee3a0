#pragma once

#include "platform/KeyValueStore.h"

#include <cstddef>
#include <filesystem>
#include <map>

// The key-value store kept in a small text file (KeyValueText) that every change rewrites
// atomically. A change that cannot be written stays in memory and is written with the next one.
class FileKeyValueStore : public KeyValueStore {
public:
    static constexpr char fileName[] = "preferences.txt";
    static constexpr std::size_t maxFileBytes = 1 << 20;

    // Reads the store from file. A missing file is an empty store; an unreadable one is logged,
    // moved aside and the store starts empty.
    explicit FileKeyValueStore(std::filesystem::path file);

    int getInt(const std::string& key, int fallback = 0) const override;
    void setInt(const std::string& key, int value) override;
    bool hasKey(const std::string& key) const override;

private:
    void load();
    void persist();

    std::filesystem::path file;
    std::map<std::string, int> values;
    bool unwritten = false;
};
