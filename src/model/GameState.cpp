#include "model/GameState.h"

#include "model/Utilities.h"

GameState::GameState() : GameState(Utilities::timeSince1970()) {}

GameState::GameState(std::int32_t lastTimeStamp) : lastTimeStamp(lastTimeStamp) {}
