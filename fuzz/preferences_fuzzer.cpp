// Parses arbitrary preference file text; values it accepts must format and parse back unchanged.
#include "platform/KeyValueText.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const KeyValueText::Parsed parsed = KeyValueText::parse({reinterpret_cast<const char*>(data), size});
    if (parsed.values && KeyValueText::parse(KeyValueText::format(*parsed.values)).values != parsed.values) {
        __builtin_trap();
    }
    return 0;
}
