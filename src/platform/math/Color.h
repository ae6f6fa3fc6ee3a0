/*
 * Stores a colour as four floats, opaque white by default; converting from bytes maps 255 to
 * exactly 1 and 51 to 0.2.
 */
#pragma once

#include <cstdint>

// An RGBA colour with channels from 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color fromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    friend constexpr bool operator==(Color, Color) = default;
};
