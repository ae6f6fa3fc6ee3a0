/*
 * Checks the text that describes a renderer, built from its name, a flag and the name of the
 * device behind it.
 */
#include "platform/render/RendererDescription.h"

#include <gtest/gtest.h>

namespace {

TEST(RendererDescription, NamesOpenGlOnTheProcessorASoftwareRasteriser) {
    struct Case {
        RendererDescription renderer;
        const char* expected;
    };
    // The flag is true for llvmpipe and for the Intel device alike, so the device's name has to
    // tell them apart. An empty device name drops the "on" part.
    const Case cases[] = {
        {{"opengl", true, "llvmpipe (LLVM 15.0.6, 256 bits)"},
         "opengl on llvmpipe (LLVM 15.0.6, 256 bits) (software rasteriser)"},
        {{"opengl", true, "softpipe"}, "opengl on softpipe (software rasteriser)"},
        {{"opengles2", true, "Software Rasterizer"}, "opengles2 on Software Rasterizer (software rasteriser)"},
        {{"opengl", true, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"},
         "opengl on Mesa Intel(R) UHD Graphics 620 (KBL GT2) (hardware)"},
        {{"opengl", true, ""}, "opengl (hardware)"},
        {{"software", false, ""}, "software (software)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.renderer.text(), c.expected);
    }
}

} // namespace
