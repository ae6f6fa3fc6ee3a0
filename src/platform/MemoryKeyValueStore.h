#pragma once

#include "platform/KeyValueStore.h"

#include <map>

// A key-value store that lives only as long as the process.
class MemoryKeyValueStore : public KeyValueStore {
public:
    int getInt(const std::string& key, int fallback = 0) const override;
    void setInt(const std::string& key, int value) override;
    bool hasKey(const std::string& key) const override;

private:
    std::map<std::string, int> values;
};
