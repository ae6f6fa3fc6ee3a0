/*
 * Stores the window's position and size as key and value text, and reads them back with checks.
 * Loading gives nothing when the file cannot be read within the size limit, does not parse, or
 * holds a side out of range.
 */
#include "platform/render/WindowPlacement.h"

#include "platform/AtomicFile.h"
#include "platform/KeyValueText.h"

#include <string_view>

namespace {

constexpr int smallest = 200;
constexpr int largest = 16384;
constexpr std::size_t maxFileBytes = 4096;

} // namespace

// An area at (108, 130) inside a frame 8 wide on the left and 30 on top gives the corner (100,
// 100).
WindowPlacement WindowPlacement::ofFramedArea(int x, int y, int width, int height, int frameLeft, int frameTop) {
    return {x - frameLeft, y - frameTop, width, height};
}

std::optional<WindowPlacement> WindowPlacement::load(const std::filesystem::path& file) {
    const AtomicFile::Contents contents = AtomicFile::read(file, maxFileBytes);
    if (contents.status != AtomicFile::Contents::Status::Read) {
        return std::nullopt;
    }
    const KeyValueText::Parsed parsed = KeyValueText::parse(
        std::string_view(reinterpret_cast<const char*>(contents.bytes.data()), contents.bytes.size()));
    if (!parsed.values) {
        return std::nullopt;
    }
    // A missing key reads as 0: a position of 0 is accepted, but a width or height of 0 fails the
    // range test below.
    const auto value = [&](const char* key) {
        const auto found = parsed.values->find(key);
        return found == parsed.values->end() ? 0 : found->second;
    };
    WindowPlacement placement{value("x"), value("y"), value("width"), value("height")};
    const auto sensible = [](int side) { return side >= smallest && side <= largest; };
    if (!sensible(placement.width) || !sensible(placement.height)) {
        return std::nullopt;
    }
    return placement;
}

bool WindowPlacement::save(const std::filesystem::path& file) const {
    const std::string text = KeyValueText::format({{"x", x}, {"y", y}, {"width", width}, {"height", height}});
    return AtomicFile::writeText(file, text).ok();
}
