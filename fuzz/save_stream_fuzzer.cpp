// Encrypts arbitrary stream bytes and decrypts and reads them back, so that mutations reach the
// record reader; a record it accepts must write and read back to the same record, and once made
// sound it must hold no field outside its range.
#include "persistence/SaveData.h"
#include "persistence/SaveFieldRanges.h"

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
        constexpr std::int32_t now = 1'700'000'000;
        GameState sound = *read.gameState;
        SaveFieldRanges::makeSound(sound, now);
        if (!SaveFieldRanges::problems(sound, now).empty()) {
            __builtin_trap();
        }
    }
    return 0;
}
