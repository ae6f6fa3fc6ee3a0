#pragma once

#include "model/GameEvent.h"
#include "platform/math/Vector3.h"

#include <optional>

// Hears what happens in the game, where in the factory it happened when it happened at a place.
class GameEventListener {
public:
    virtual void happened(GameEvent event, std::optional<Vector3> at) = 0;

protected:
    ~GameEventListener() = default;
};
