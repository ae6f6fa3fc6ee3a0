/*
 * Gives each test an empty folder of its own, named after suite, test and a label, with helpers to
 * read and write whole text files in it.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

// A fresh folder per test under the test temporary directory.
inline std::filesystem::path freshFolder(const std::string& name) {
    // Null outside a running test, so call this only from within one.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / "pelletworks-tests" / (std::string(test->test_suite_name()) + "." + test->name() + "." + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeText(const std::filesystem::path& file, const std::string& text) {
    // Creates missing folders first, since opening a stream does not.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}
