#pragma once

#include "model/GameState.h"

#include <cstdint>

// Owner of the live game record and of the save file it is written to.
class SaveData {
public:
    static constexpr std::int32_t saveGameCurrentVersion = 1;
    // The live record that every model component reads and writes.
    static GameState gameState;
};
