/*
 * Encrypts and decrypts whole buffers, starting every call from the same key and initialisation
 * vector, so equal input gives equal output. Encryption pads first, then runs the cipher in place.
 * Decryption checks the length, runs the cipher into a new buffer, then checks and strips the
 * padding.
 */
#include "platform/cipher/DesCipher.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

namespace {

// Nettle's CBC functions pass the cipher context as an untyped pointer, so this adapter restores
// its type.
void encryptBlocks(const void* context, std::size_t length, std::uint8_t* out, const std::uint8_t* in) {
    des_encrypt(static_cast<const des_ctx*>(context), length, out, in);
}

void decryptBlocks(const void* context, std::size_t length, std::uint8_t* out, const std::uint8_t* in) {
    des_decrypt(static_cast<const des_ctx*>(context), length, out, in);
}

des_ctx keyed(const DesCipher::Block& key) {
    des_ctx context;
    // Weak keys are reported but still set; the key is a fixed setting, so any key is taken as it is.
    des_set_key(&context, key.data());
    return context;
}

} // namespace

DesCipher::DesCipher(const Block& key, const Block& iv) : key(key), iv(iv) {}

std::vector<std::uint8_t> DesCipher::encrypt(std::span<const std::uint8_t> plain) const {
    // 5 bytes get 3 of padding and 8 bytes get 8, so there is always a last byte that tells the
    // length.
    const std::size_t padding = blockSize - plain.size() % blockSize;
    std::vector<std::uint8_t> data(plain.begin(), plain.end());
    data.insert(data.end(), padding, static_cast<std::uint8_t>(padding));
    const des_ctx context = keyed(key);
    // CBC overwrites this block as it goes; the copy keeps iv unchanged for the next call.
    Block chain = iv;
    cbc_encrypt(&context, encryptBlocks, blockSize, chain.data(), data.size(), data.data(), data.data());
    return data;
}

DesCipher::Decrypted DesCipher::decrypt(std::span<const std::uint8_t> cipher) const {
    if (cipher.empty() || cipher.size() % blockSize != 0) {
        return {std::nullopt, "The encrypted data is " + std::to_string(cipher.size()) +
                                  " bytes long, not a whole non-zero number of cipher blocks"};
    }
    std::vector<std::uint8_t> data(cipher.size());
    const des_ctx context = keyed(key);
    Block chain = iv;
    cbc_decrypt(&context, decryptBlocks, blockSize, chain.data(), data.size(), data.data(), cipher.data());
    const std::uint8_t padding = data.back();
    // The range is checked first, since a larger count could index before the start of data.
    bool padded = padding >= 1 && padding <= blockSize;
    for (std::size_t index = 0; padded && index < padding; ++index) {
        padded = data[data.size() - 1 - index] == padding;
    }
    if (!padded) {
        return {std::nullopt, "The decrypted data has invalid padding (wrong key or damaged data)"};
    }
    data.resize(data.size() - padding);
    return {std::move(data), {}};
}
