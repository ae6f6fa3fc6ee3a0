/*
 * Decodes numbers and strings from a byte span, front to back. Each read goes through take, the
 * one place that checks the bounds and moves the position.
 */
#include "persistence/ByteReader.h"

#include "persistence/StreamError.h"

#include <string>

namespace {

template <typename Unsigned> Unsigned littleEndian(std::span<const std::uint8_t> bytes) {
    Unsigned value = 0;
    // Goes from the last byte to the first, so the first ends up lowest: 10 27 00 00 (hex) gives
    // 0x2710, or 10000.
    for (std::size_t index = bytes.size(); index-- > 0;) {
        value = static_cast<Unsigned>(value << 8) | bytes[index];
    }
    return value;
}

} // namespace

std::span<const std::uint8_t> ByteReader::take(std::size_t count) {
    // Subtracting cannot wrap, as position never passes the size, whereas position + count could.
    if (count > bytes.size() - position) {
        throw StreamError("The save stream ends early: " + std::to_string(count) + " bytes needed at offset " +
                          std::to_string(position) + " of " + std::to_string(bytes.size()));
    }
    const auto taken = bytes.subspan(position, count);
    position += count;
    return taken;
}

std::uint8_t ByteReader::byte() { return take(1)[0]; }

std::int32_t ByteReader::int32() { return static_cast<std::int32_t>(bits32()); }

std::uint32_t ByteReader::bits32() { return littleEndian<std::uint32_t>(take(4)); }

std::uint64_t ByteReader::bits64() { return littleEndian<std::uint64_t>(take(8)); }

std::string_view ByteReader::string() {
    const std::size_t start = position;
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        const std::uint8_t part = byte();
        // The fifth byte may add only three bits to the 28 before it, which caps the length at 31
        // bits. A continuation bit here also exceeds 0x07, so the loop ends by the fifth byte.
        if (shift == 28 && part > 0x07) {
            throw StreamError("Bad string length at offset " + std::to_string(start));
        }
        // Low groups come first: AC 02 (hex) gives 44 + (2 << 7) = 300.
        length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
        if ((part & 0x80) == 0) {
            break;
        }
    }
    const auto text = take(length);
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}
