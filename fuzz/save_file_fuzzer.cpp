// Decrypts and reads arbitrary save file content.
#include "persistence/SaveData.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const SaveData saveData;
    (void)saveData.decode({data, size});
    return 0;
}
