#include "persistence/SaveData.h"

GameState SaveData::gameState;
