/*
 * Gives a test its own folder on disk and small helpers to fill and inspect it. The object owns
 * the folder from construction to destruction, so paths taken from it are good only while it
 * lives. The static helpers hold no state and work on whatever path they are given.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

// A fresh directory under the system's temporary directory, removed with everything in it.
class TemporaryDirectory {
public:
    TemporaryDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pelletworks-test-XXXXXX").string();
        // mkdtemp replaces the six X characters in the buffer itself, so the pattern must be a
        // writable string, and it holds the real name only after the call.
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary directory");
        }
        root = pattern;
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        // The error_code overload reports a failed removal through its argument, which keeps a
        // filesystem error from being thrown out of a destructor.
        std::filesystem::remove_all(root, ignored);
    }
    // A copy would name the same folder, and whichever object died first would delete it under the
    // other.
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return root; }

    static std::vector<std::uint8_t> read(const std::filesystem::path& file) {
        // A file that cannot be opened yields an empty vector, the same result as an empty file.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void write(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    static std::string readText(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Writes text to file, creating the folders on the way.
    static void writeText(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

    // The files that setting file aside left beside it, sorted by name.
    static std::vector<std::filesystem::path> setAsideCopies(const std::filesystem::path& file) {
        std::vector<std::filesystem::path> found;
        // The trailing dot keeps the file itself out: for save.json, save.json.1.corrupt matches
        // and save.json does not.
        const std::string prefix = file.filename().string() + ".";
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0 && name.size() > 8 && name.ends_with(".corrupt")) {
                found.push_back(entry.path());
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    std::filesystem::path root;
};
