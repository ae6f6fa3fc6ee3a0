/*
 * Converts whole buffers to and from base64 text, one call each, with nothing kept between calls.
 */
#include "platform/cipher/Base64.h"

#include <nettle/base64.h>

std::string Base64::encode(std::span<const std::uint8_t> bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), bytes.data());
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::decode(std::string_view text) {
    std::vector<std::uint8_t> bytes(BASE64_DECODE_LENGTH(text.size()));
    base64_decode_ctx context;
    base64_decode_init(&context);
    std::size_t length = bytes.size();
    if (!base64_decode_update(&context, &length, bytes.data(), text.size(), text.data()) ||
        !base64_decode_final(&context)) {
        return std::nullopt;
    }
    // The buffer was sized by an upper bound; length now holds the count really written, so "TQ=="
    // goes from 3 bytes to 1.
    bytes.resize(length);
    return bytes;
}
