/*
 * Answers from a map in memory; setInt adds or overwrites, while getInt looks up without adding an
 * absent key.
 */
#include "platform/MemoryKeyValueStore.h"

int MemoryKeyValueStore::getInt(const std::string& key, int fallback) const {
    auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

void MemoryKeyValueStore::setInt(const std::string& key, int value) { values[key] = value; }

bool MemoryKeyValueStore::hasKey(const std::string& key) const { return values.count(key) != 0; }
