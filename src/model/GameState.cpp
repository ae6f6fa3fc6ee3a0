#include "model/GameState.h"

#include "model/Utilities.h"

GameState::GameState() : lastTimeStamp(Utilities::timeSince1970()) {}
