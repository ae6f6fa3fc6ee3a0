#pragma once

#include <cstdint>

// Writes rectangles of ARGB8888 pixels with straight alpha over 32-bit pixels (ARGB8888 or
// XRGB8888) in memory, bit for bit as SDL's software blitter does on x86-64, four pixels a step.
class PixelBlend {
public:
    // Blends each pixel over the one under it: a colour channel becomes (s * a >> 8) + (d * (255 - a) >> 8),
    // the top byte (s_a * 255 >> 8) + (d_a * (255 - a) >> 8); a fully transparent pixel leaves the
    // one under it, an opaque one replaces it. Strides are in pixels.
    static void blend(const std::uint32_t* from, int fromStride, std::uint32_t* to, int toStride, int width,
                      int height);
    // Copies the pixels, keeping of each only the bits in kept (0x00ffffff for a target without alpha).
    static void copy(const std::uint32_t* from, int fromStride, std::uint32_t* to, int toStride, int width,
                     int height, std::uint32_t kept);
};
