#pragma once

#include "platform/services/LeaderboardSettings.h"

// Leaderboard settings under which a sign-in succeeds at the next delayed call.
inline LeaderboardSettings instantSignIn() {
    LeaderboardSettings s;
    s.signInSeconds = 0.0;
    return s;
}
