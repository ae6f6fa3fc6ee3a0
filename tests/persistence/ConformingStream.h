#pragma once

#include "model/GameState.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Builds binary record streams of a GameState independently of the game's writer: the layout the
// save format fixes by default, and any other conforming (or deliberately broken) layout by option.
struct ConformingStream {
    enum class LevelsPlace { AfterRecord, BeforeRecord, Inline };

    // Member positions in the stream, as indices into the save order; all 61 once by default.
    std::vector<std::size_t> order = saveOrder();
    std::int32_t rootId = 1;
    std::int32_t headerId = -1;
    std::int32_t majorVersion = 1;
    std::int32_t recordId = 1;
    std::int32_t libraryId = 2;
    std::int32_t levelsId = 3;
    std::optional<std::int32_t> levelsReference; // the member reference, levelsId when unset
    std::optional<std::int32_t> recordLibraryId; // the library the record names, libraryId when unset
    bool typesInRecord = true;                   // member types in the class record, else with each value
    LevelsPlace levelsPlace = LevelsPlace::AfterRecord;
    bool levelsAsBinaryArray = false;
    bool levelsNull = false;
    bool extraLibraries = false; // unrelated library declarations before the record and before the levels
    std::string className = "GameState";
    std::string libraryName = "PelletworksGame";
    std::map<std::size_t, std::string> renamed;       // save-order index -> name written
    std::map<std::size_t, std::uint8_t> binaryTypes;   // save-order index -> binary type written
    std::map<std::size_t, std::uint8_t> primitiveTypes; // save-order index -> primitive type written
    std::optional<std::uint8_t> noAdsByte;
    int levelCount = 13;
    std::uint8_t levelElementType = 8;
    std::vector<std::uint8_t> beforeEnd; // raw records before the message end
    std::vector<std::uint8_t> trailing;  // raw bytes after it

    std::vector<std::uint8_t> build(const GameState& state) const;

    static std::vector<std::size_t> saveOrder();
    // The 61 member names of the save format, in save order.
    static const std::vector<std::string>& names();
};
