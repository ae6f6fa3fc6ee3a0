/*
 * Starts the leaderboard service and routes sign-in, score reports and the ranking screen through
 * it. Two stored keys carry the sign-in history between runs: the constructor reads them to decide
 * on an automatic attempt, and the answer to any attempt updates the second.
 */
#include "services/LeaderBoardManager.h"

#include "platform/Log.h"
#include "platform/Platform.h"
#include "services/AdvertisingState.h"
#include "services/Deployment.h"
#include "services/ServicesUi.h"

#include <cstdint>

LeaderBoardManager::LeaderBoardManager() {
    LeaderboardService& service = Platform::leaderboard();
    service.initialise();
    service.activate();
    if (!shouldSignInAutomatically()) {
        return;
    }
    // Stored before the request goes out, so an attempt that is never answered still counts as
    // made.
    Platform::preferences().setInt(everAttemptedSignIn, 1);
    SignIn();
}

bool LeaderBoardManager::shouldSignInAutomatically() {
    const KeyValueStore& keys = Platform::preferences();
    // With both keys 0 (a first run) this is true; attempted 1 and succeeded 0 gives false;
    // attempted 1 and succeeded 1 gives true again.
    return keys.getInt(everAttemptedSignIn, 0) == 0 || keys.getInt(everSuccessfullySignedIn, 0) == 1;
}

void LeaderBoardManager::SignIn() {
    // The callback captures nothing, so it does not depend on this component still being alive.
    Platform::leaderboard().authenticate([](bool success) {
        // The answer may come after the game has gone.
        if (!AdvertisingState::exists()) {
            return;
        }
        // Comes before the success check so that a failed sign-in redraws the settings tab too.
        ServicesUi::current().forceRefreshSettingsTab();
        if (!success) {
            Log::write("LeaderBoard:Didn't Sign In");
            return;
        }
        Log::write("LeaderBoard:Signed In");
        Platform::preferences().setInt(everSuccessfullySignedIn, 1);
    });
}

bool LeaderBoardManager::LoggedIn() { return Platform::leaderboard().isAuthenticated(); }

void LeaderBoardManager::ShowLeaderBoardOrSignIn() {
    if (LoggedIn()) {
        Platform::leaderboard().showLeaderboard();
    } else {
        // Only starts the sign-in; its callback does not open the ranking, which takes another
        // call once signed in.
        SignIn();
    }
}

void LeaderBoardManager::SaveHighScore(int score) {
    if (!LoggedIn()) {
        return;
    }
    Platform::leaderboard().reportScore(static_cast<std::int64_t>(score), Deployment::leaderboardId(), [](bool) {});
}
