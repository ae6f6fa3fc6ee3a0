#pragma once

#include <string>
#include <string_view>
#include <vector>

// What a scan of one SVG document found.
struct SvgSubsetReport {
    std::vector<std::string> problems; // empty when the document is well formed and supported
    double viewBoxWidth = 0;
    double viewBoxHeight = 0;
};

// Checks that `text` is a well-formed SVG document that uses only what the sprite rasteriser
// draws: plain shapes, groups and gradients in user-space or percentage coordinates, with
// every url(#id) reference defined.
SvgSubsetReport checkSvgSubset(std::string_view text);
