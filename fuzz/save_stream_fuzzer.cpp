// Encrypts arbitrary stream bytes and decrypts and reads them back, so that mutations reach the
// record reader; a record it accepts must write and read back to the same record.
#include "persistence/SaveData.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const SaveData saveData;
    const LoadResult read = saveData.decode(saveData.des.encrypt({data, size}));
    if (read.gameState) {
        const std::vector<std::uint8_t> written = saveData.encode(*read.gameState);
        const LoadResult again = saveData.decode(written);
        if (!again.gameState || saveData.encode(*again.gameState) != written) {
            __builtin_trap();
        }
    }
    return 0;
}
