#pragma once

#include "model/GameState.h"

#include <optional>

class SaveData;

// Writes to the log each change of what the player owns: the levels, the bank with its pending
// top-up, gold, boosts and achievements (not the cash, which moves every frame). Told after each
// frame is shown, so that a run killed at any moment says what it had shown, to hold its save
// against.
class EconomyTrace {
public:
    explicit EconomyTrace(const SaveData& saveData) : saveData(saveData) {}

    // A frame ending at gameTime has been shown.
    void afterFrameShown(double gameTime);

private:
    const SaveData& saveData;
    std::optional<GameState> lastWritten;
};
