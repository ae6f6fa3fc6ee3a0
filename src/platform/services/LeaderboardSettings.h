#pragma once

#include <string>

// How the local leaderboard service behaves.
struct LeaderboardSettings {
    // Whether a sign-in succeeds, or the player cancels it.
    bool signInSucceeds = true;
    // Game seconds a sign-in takes.
    double signInSeconds = 1.0;
    // The name the local player's scores are kept under.
    std::string playerName = "Player";
};
