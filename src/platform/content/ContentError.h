#pragma once

#include <stdexcept>
#include <string>

// A scene content file that cannot be used: names the file, the key inside it and the fault.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string key, const std::string& problem)
        : std::runtime_error(file + (key.empty() ? "" : ": " + key) + ": " + problem), file_(std::move(file)),
          key_(std::move(key)) {}

    const std::string& file() const { return file_; }
    // Dotted path of the key, with [i] for array elements; empty for the whole file.
    const std::string& key() const { return key_; }

private:
    std::string file_;
    std::string key_;
};
