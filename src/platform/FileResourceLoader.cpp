/*
 * Turns resource paths into sprites that carry a pixel size and the file they came from.
 * loadSprite asks its cache first, then locate for the file and readImageSize for the size, and
 * stores the outcome under the path exactly as given.
 */
#include "platform/FileResourceLoader.h"

#include "platform/ImageSize.h"
#include "platform/Log.h"

#include <algorithm>

FileResourceLoader::FileResourceLoader(std::filesystem::path root) : root(std::move(root)) {}

std::optional<std::filesystem::path> FileResourceLoader::locate(const std::string& path) const {
    const std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute() || relative.has_root_name() ||
        std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; })) {
        return std::nullopt;
    }
    // The empty extension comes first, so "Ball.svg" is found as written; "Ball" prefers the PNG
    // when both exist.
    for (const char* extension : {"", ".png", ".svg"}) {
        std::filesystem::path candidate = root / relative;
        candidate += extension;
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::shared_ptr<const Sprite> FileResourceLoader::loadSprite(const std::string& path) {
    auto cached = cache.find(path);
    if (cached != cache.end()) {
        return cached->second;
    }
    std::shared_ptr<const Sprite> sprite;
    const std::optional<std::filesystem::path> file = locate(path);
    const std::optional<PixelSize> size = file ? readImageSize(*file) : std::nullopt;
    if (size) {
        sprite = std::make_shared<Sprite>(Sprite{path, size->width, size->height, 100.0f, *file});
    } else {
        Log::notice("Resources: cannot load sprite " + path);
    }
    // Null is stored as well, so a file that appears later stays unseen by this loader.
    cache.emplace(path, sprite);
    return sprite;
}
