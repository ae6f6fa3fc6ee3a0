/*
 * Checks how a renderer is chosen for the window: first how a device name is told to be a software
 * rasteriser, then, with real windows, which renderer is taken and the reason logged. The second
 * test depends on the machine and skips itself where it cannot decide.
 */
#include "platform/render/GameWindow.h"
#include "platform/render/WindowRendererFactory.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(WindowRendererFactory, TellsASoftwareRasteriserFromAGraphicsDevice) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    // The AMD name contains LLVM too, so that word alone must not mark a software rasteriser.
    const std::vector<Case> cases{
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 swrast", true},
        {"Microsoft Basic Render Driver Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowRendererFactory::namesSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
    }
}

// Runs where there is a display and SDL_RENDER_DRIVER is not set, such as under xvfb-run.
TEST(WindowRendererFactory, DrawsInSoftwareWhenAskedOrWithoutAGraphicsDeviceAndSaysWhy) {
    const char* driver = std::getenv("SDL_RENDER_DRIVER");
    if (driver != nullptr && *driver != '\0') {
        GTEST_SKIP() << "SDL_RENDER_DRIVER chooses";
    }
    struct Case {
        RendererChoice choice;
        std::string logged;
    };
    std::vector<Case> cases{{RendererChoice::Software, "Window: renderer software (--renderer software)"}};
    std::error_code error;
    // With the error code passed, exists does not throw; a failed look counts as no device.
    if (!std::filesystem::exists("/dev/dri", error)) {
        cases.push_back({RendererChoice::Default, "Window: renderer software (no graphics device: no /dev/dri)"});
    }
    for (const Case& c : cases) {
        // The capture has to be in place before the window opens, as the line is logged during
        // that. A new one for each case keeps an earlier case's line from matching.
        const LogCapture log;
        const std::unique_ptr<GameWindow> window = GameWindow::open("Pelletworks test", std::nullopt, c.choice);
        if (!window) {
            GTEST_SKIP() << "no display";
        }
        EXPECT_TRUE(log.has(c.logged)) << c.logged;
    }
}

} // namespace
