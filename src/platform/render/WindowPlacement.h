#pragma once

#include <filesystem>
#include <optional>

// Where the window stood and how large it was when the last run ended, kept in a small file
// of the data folder so that the next run opens it there again.
struct WindowPlacement {
    static constexpr char fileName[] = "window.txt";

    // Position of the top-left corner and size, in points.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // The placement kept in file; none when there is none or it is not a sensible size.
    static std::optional<WindowPlacement> load(const std::filesystem::path& file);
    // Keeps this placement in file; false when it could not be written.
    bool save(const std::filesystem::path& file) const;
};
