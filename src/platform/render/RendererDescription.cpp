/*
 * Names what draws the frames and tells software from hardware by looking for known rasteriser
 * names inside the lower-cased OpenGL renderer string; an empty string matches none.
 */
#include "platform/render/RendererDescription.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace {

std::string lowerCase(std::string text) {
    // std::tolower is undefined for negative values other than EOF, so each byte is passed as
    // unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

bool RendererDescription::rasterisesInSoftware() const {
    constexpr std::array<std::string_view, 4> softwareRasterisers{"llvmpipe", "softpipe", "swrast",
                                                                  "software rasterizer"};
    const std::string renderer = lowerCase(glRenderer);
    return std::any_of(softwareRasterisers.begin(), softwareRasterisers.end(),
                       [&](std::string_view rasteriser) { return renderer.find(rasteriser) != std::string::npos; });
}

std::string RendererDescription::text() const {
    const std::string drawnOn = glRenderer.empty() ? name : name + " on " + glRenderer;
    // Without acceleration the rasteriser names are not consulted: a renderer named "software"
    // with no OpenGL string gives "software (software)".
    if (!accelerated) {
        return drawnOn + " (software)";
    }
    return drawnOn + (rasterisesInSoftware() ? " (software rasteriser)" : " (hardware)");
}
