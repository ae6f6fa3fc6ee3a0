#pragma once

#include "persistence/LoadResult.h"

#include <cstdint>
#include <span>

// Reads a binary record stream whose root object is a GameState of the game's library. Any
// conforming layout of that record is accepted: members in any order (matched by name), any ids,
// member types given in the class record or with each value, the levels array inline, before or
// after the record. Anything else (another class or library, other member names or types, a
// levels array that is not 13 Int32, extra objects, truncation, trailing bytes) is an error.
class NrbfReader {
public:
    static LoadResult read(std::span<const std::uint8_t> stream);
};
