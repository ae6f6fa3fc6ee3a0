#pragma once

#include <array>
#include <cstdint>
#include <span>

// The SHA-256 digest of bytes.
class Sha256 {
public:
    static std::array<std::uint8_t, 32> of(std::span<const std::uint8_t> bytes);
};
