/*
 * Builds the default record with the current or a given time stamp, and counts unlocked generators
 * without the last slot.
 */
#include "model/GameState.h"

#include "model/Utilities.h"

#include <algorithm>

GameState::GameState() : GameState(Utilities::timeSince1970()) {}

GameState::GameState(std::int32_t lastTimeStamp) : lastTimeStamp(lastTimeStamp) {}

int GameState::generatorsUnlocked() const {
    return static_cast<int>(
        std::count_if(ballLevel.begin(), ballLevel.end() - 1, [](std::int32_t level) { return level > 0; }));
}
