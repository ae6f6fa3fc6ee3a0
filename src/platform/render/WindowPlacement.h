#pragma once

#include <filesystem>
#include <optional>

// Where the window stood and how large it was when the last run ended, kept in a small file
// of the data folder so that the next run opens it there again.
struct WindowPlacement {
    static constexpr char fileName[] = "window.txt";

    // Position of the top-left corner of the window's frame (where a new window is put) and
    // size of the drawing area inside it, in points.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // The placement of a drawing area whose top-left corner stands at (x, y) inside a frame
    // whose left and top edges are frameLeft and frameTop wide.
    static WindowPlacement ofFramedArea(int x, int y, int width, int height, int frameLeft, int frameTop);
    // The placement kept in file; none when there is none or it is not a sensible size.
    static std::optional<WindowPlacement> load(const std::filesystem::path& file);
    // Keeps this placement in file; false when it could not be written.
    bool save(const std::filesystem::path& file) const;
};
