#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// DES in CBC mode with PKCS#7 padding, with a fixed key and initialisation vector.
class DesCipher {
public:
    static constexpr std::size_t blockSize = 8;
    using Block = std::array<std::uint8_t, blockSize>;

    struct Decrypted {
        std::optional<std::vector<std::uint8_t>> plain;
        std::string error;
    };

    DesCipher(const Block& key, const Block& iv);

    // The padded ciphertext: always one to eight bytes longer than plain, a whole number of blocks.
    std::vector<std::uint8_t> encrypt(std::span<const std::uint8_t> plain) const;
    // The plaintext, or why cipher is not the encryption of one under this key.
    Decrypted decrypt(std::span<const std::uint8_t> cipher) const;

private:
    Block key;
    Block iv;
};
