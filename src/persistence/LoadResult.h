#pragma once

#include "model/GameState.h"

#include <optional>
#include <string>

// A record read from save data, or no record and why the data is unreadable.
struct LoadResult {
    std::optional<GameState> gameState;
    std::string error;
};
