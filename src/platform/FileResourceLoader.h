#pragma once

#include "platform/ResourceLoader.h"

#include <filesystem>
#include <map>
#include <optional>

// Loads sprites from a folder of PNG and SVG files: "Sprites/Ball" is the first of
// Sprites/Ball, Sprites/Ball.png and Sprites/Ball.svg under the folder. Sizes come from the
// files' headers, so no window is needed. Each path is read once and cached, failures too;
// a failure writes one console line.
class FileResourceLoader : public ResourceLoader {
public:
    explicit FileResourceLoader(std::filesystem::path root);

    std::shared_ptr<const Sprite> loadSprite(const std::string& path) override;
    // The file behind a resource path; none for a missing file or a path that leaves the
    // folder (absolute, or with "..").
    std::optional<std::filesystem::path> locate(const std::string& path) const;

private:
    std::filesystem::path root;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> cache;
};
