/*
 * Hashes a complete buffer in one call with a fresh context, so calls share no state.
 */
#include "platform/cipher/Sha256.h"

#include <nettle/sha2.h>

std::array<std::uint8_t, 32> Sha256::of(std::span<const std::uint8_t> bytes) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), bytes.data());
    std::array<std::uint8_t, 32> digest{};
    sha256_digest(&context, digest.size(), digest.data());
    return digest;
}
