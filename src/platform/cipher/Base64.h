#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Base64 text of bytes (the standard alphabet, padded), for saves carried as text.
class Base64 {
public:
    static std::string encode(std::span<const std::uint8_t> bytes);
    // The bytes of text, or none when it is not base64.
    static std::optional<std::vector<std::uint8_t>> decode(std::string_view text);
};
