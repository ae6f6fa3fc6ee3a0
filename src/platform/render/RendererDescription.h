#pragma once

#include <string>

// What draws the window's frames, in words for the log: the renderer's name, the OpenGL
// renderer behind it when there is one, and whether that runs on the graphics hardware.
struct RendererDescription {
    // The renderer as SDL names it ("opengl", "software").
    std::string name;
    // Whether SDL counts the renderer as accelerated.
    bool accelerated = false;
    // The OpenGL renderer string; empty when the renderer does not draw with OpenGL.
    std::string glRenderer;

    // Whether OpenGL draws on the processor (Mesa's llvmpipe, softpipe or swrast).
    bool rasterisesInSoftware() const;
    // For example "opengl on llvmpipe (LLVM 15.0.6, 256 bits) (software rasteriser)".
    std::string text() const;
};
