#pragma once

#include "model/GameState.h"

#include <cstdint>
#include <vector>

// Writes a GameState as a binary record stream: header, library, the record with its members'
// names, types and values, the generator levels as an array of primitives, message end.
class NrbfWriter {
public:
    static constexpr std::int32_t recordId = 1;
    static constexpr std::int32_t libraryId = 2;
    static constexpr std::int32_t levelsId = 3;

    static std::vector<std::uint8_t> write(const GameState& state);
};
