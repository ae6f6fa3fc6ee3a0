/*
 * Checks that sprite sizes are read from the headers of image files under a root directory, that
 * repeated loads share one result, and that a failed load gives null and one log line. The images
 * are tiny files written for the test, holding little more than the header.
 */
#include "support/TemporaryDirectory.h"

#include "platform/FileResourceLoader.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

namespace {

// The first bytes of a PNG: signature and the IHDR chunk up to width and height.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The length is passed because the text contains zero bytes, at which a plain literal would
    // end. The chunk length 0x0d is 13: two sizes of 4 bytes and the 5 bytes appended last.
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    for (std::uint32_t v : {width, height}) {
        // Highest byte first, as PNG stores numbers: 128 becomes 00 00 00 80.
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes += static_cast<char>((v >> shift) & 0xFF);
        }
    }
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

// The sink keeps a pointer to this object, so the object must not be moved or copied while it
// listens, and the destructor replaces the sink before lines goes away.
struct CapturedLog {
    std::vector<std::string> lines;
    CapturedLog() {
        Log::setSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~CapturedLog() { Log::setSink({}); }
};

} // namespace

TEST(FileResourceLoader, LoadsSpriteSizesFromPngAndSvgHeadersAndCachesThem) {
    const TemporaryDirectory temporary;
    const auto root = temporary.path();
    TemporaryDirectory::writeText(root / "Sprites/Ball.png", pngHeader(128, 64));
    // One size has a px unit and double quotes, the other has no unit and single quotes; both
    // forms must be read.
    TemporaryDirectory::writeText(root / "Sprites/Button.svg", R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="300px" height='120'>)");
    // Without width and height attributes the size comes from the viewBox, here 540 wide.
    TemporaryDirectory::writeText(root / "Sprites/Panel.svg", R"(<svg viewBox="0 0 540 200" xmlns="http://www.w3.org/2000/svg"></svg>)");
    FileResourceLoader loader(root);

    const auto ball = loader.loadSprite("Sprites/Ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->path, "Sprites/Ball");
    EXPECT_EQ(ball->width, 128);
    EXPECT_EQ(ball->height, 64);
    // The same pointer, not just an equal sprite, shows that the second load came from the cache.
    EXPECT_EQ(loader.loadSprite("Sprites/Ball"), ball);
    const auto button = loader.loadSprite("Sprites/Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->width, 300);
    EXPECT_EQ(button->height, 120);
    const auto panel = loader.loadSprite("Sprites/Panel.svg");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->width, 540);
}

TEST(FileResourceLoader, AMissingOrBrokenSpriteIsReportedOnceAndIsNotFatal) {
    const TemporaryDirectory temporary;
    const auto root = temporary.path();
    TemporaryDirectory::writeText(root / "Sprites/Broken.png", "not an image");
    TemporaryDirectory::writeText(root / "secret.png", pngHeader(1, 1));
    FileResourceLoader loader(root / "Sprites" / "..");
    CapturedLog log;
    for (const char* path : {"Sprites/Missing", "Sprites/Broken", "../secret", "/etc/passwd", ""}) {
        EXPECT_EQ(loader.loadSprite(path), nullptr) << path;
    }
    EXPECT_EQ(loader.loadSprite("Sprites/Missing"), nullptr);
    // Six loads but five lines: the second request for the missing sprite is not reported again.
    ASSERT_EQ(log.lines.size(), 5u);
    EXPECT_EQ(log.lines[0], "Resources: cannot load sprite Sprites/Missing");
}
