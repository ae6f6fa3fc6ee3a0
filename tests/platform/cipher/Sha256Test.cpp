/*
 * Hashes two short messages with Sha256 and compares the digests, written out as hexadecimal text,
 * with the published ones.
 */
#include "platform/cipher/Sha256.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

std::string hexOf(const std::array<std::uint8_t, 32>& digest) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : digest) {
        // The high half of the byte goes first, as in the expected text: 0xba gives "b" and then
        // "a".
        text += hex[byte >> 4];
        text += hex[byte & 0xF];
    }
    return text;
}

TEST(Sha256, GivesTheStandardDigests) {
    const struct {
        std::string_view message;
        std::string_view digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    };
    for (const auto& [message, digest] : cases) {
        const std::vector<std::uint8_t> bytes(message.begin(), message.end());
        EXPECT_EQ(hexOf(Sha256::of(bytes)), digest) << '"' << message << '"';
    }
}

} // namespace
