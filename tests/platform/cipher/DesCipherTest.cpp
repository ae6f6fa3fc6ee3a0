/*
 * Checks DesCipher against a known result, by round trips over lengths around the block size, and
 * with input that decrypt has to refuse. A refusal shows as a Decrypted without plain bytes.
 */
#include "platform/cipher/DesCipher.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Takes a literal of exactly eight characters, as another length does not compile; the closing
// null is left out.
DesCipher::Block block(const char (&text)[9]) {
    DesCipher::Block bytes{};
    std::copy(text, text + 8, bytes.begin());
    return bytes;
}

std::string hex(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    char digits[3];
    for (const std::uint8_t byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", byte);
        text += digits;
    }
    return text;
}

const DesCipher cipher(block("tulip_qz"), block("tulip_qz"));

} // namespace

TEST(DesCipher, MatchesTheReferenceVector) {
    const std::string plain = "tulip_qz";
    // Eight bytes fill a block, yet sixteen come out: a whole block of padding follows.
    EXPECT_EQ(hex(cipher.encrypt({reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size()})),
              "d560d350e15a2149de9ec8127d141732");
}

TEST(DesCipher, PadsToTheNextWholeBlockAndDecryptsBack) {
    for (std::size_t length = 0; length <= 17; ++length) {
        std::vector<std::uint8_t> plain(length);
        for (std::size_t index = 0; index < length; ++index) {
            plain[index] = static_cast<std::uint8_t>(index * 37 + 5);
        }
        const std::vector<std::uint8_t> encrypted = cipher.encrypt(plain);
        // There is at least one byte of padding: 7 bytes give 8, 8 give 16 and 17 give 24.
        EXPECT_EQ(encrypted.size(), (length / 8 + 1) * 8) << length;
        const DesCipher::Decrypted decrypted = cipher.decrypt(encrypted);
        ASSERT_TRUE(decrypted.plain) << decrypted.error;
        EXPECT_EQ(*decrypted.plain, plain);
    }
}

TEST(DesCipher, RejectsDataThatIsNotAnEncryptionUnderItsKey) {
    const std::vector<std::uint8_t> plain(24, 0x41);
    const std::vector<std::uint8_t> encrypted = cipher.encrypt(plain);
    const DesCipher otherKey(block("tulip_qy"), block("tulip_qz"));

    EXPECT_FALSE(cipher.decrypt({}).plain);
    // The 24 bytes encrypt to 32, so 31 cuts the last block short.
    EXPECT_FALSE(cipher.decrypt({encrypted.data(), 31}).plain);
    EXPECT_FALSE(otherKey.decrypt(encrypted).plain);
}
