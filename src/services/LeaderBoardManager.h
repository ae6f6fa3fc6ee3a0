#pragma once

#include "model/PreferenceKeys.h"
#include "platform/scene/Component.h"

#include <string>

// Connects the game to the leaderboard service: signs the player in when it is created
// (unless an earlier automatic attempt never succeeded), reports the score and opens the
// ranking screen.
class LeaderBoardManager : public Component {
public:
    static constexpr const char* everAttemptedSignIn = PreferenceKeys::everAttemptedSignIn;
    static constexpr const char* everSuccessfullySignedIn = PreferenceKeys::everSuccessfullySignedIn;

    // Starts the service and, by the rule of the two keys, an automatic sign-in.
    LeaderBoardManager();

    // Whether the stored keys allow an automatic sign-in at start-up.
    static bool shouldSignInAutomatically();
    static void SignIn();
    static bool LoggedIn();
    static void ShowLeaderBoardOrSignIn();
    // Reports score to the deployment's leaderboard while signed in.
    static void SaveHighScore(int score);
};
