#pragma once

#include <filesystem>
#include <optional>

struct PixelSize {
    int width = 0;
    int height = 0;
};

// The pixel size of a PNG or SVG file, read from its header without decoding it; none when
// the file is missing or not such an image.
std::optional<PixelSize> readImageSize(const std::filesystem::path& file);
