#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// A bounds-checked little-endian cursor over a save stream; reading past the end throws StreamError.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes(bytes) {}

    std::uint8_t byte();
    std::int32_t int32();
    std::uint32_t bits32();
    std::uint64_t bits64();
    // A string prefixed by its byte count as a 7-bit variable-length integer; views the input.
    std::string_view string();

    bool atEnd() const { return position == bytes.size(); }
    std::size_t offset() const { return position; }

private:
    std::span<const std::uint8_t> take(std::size_t count);

    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};
