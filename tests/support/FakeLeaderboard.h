/*
 * Answers leaderboard calls from plain fields that the test sets and reads. Callbacks run inside
 * the call itself, so their effects are visible as soon as it returns.
 */
#pragma once

#include "platform/services/LeaderboardService.h"

#include <vector>

// A leaderboard service whose sign-ins succeed or fail as the test says, answering at once.
class FakeLeaderboard : public LeaderboardService {
public:
    void initialise() override { initialised = true; }
    void activate() override { active = true; }
    void authenticate(std::function<void(bool success)> done) override {
        ++signIns;
        // A success lasts: once authenticated, a later attempt reports true even when
        // signInSucceeds is false.
        authenticated = authenticated || signInSucceeds;
        // Calling an empty std::function would throw, so a caller may pass none.
        if (done) {
            done(authenticated);
        }
    }
    bool isAuthenticated() const override { return authenticated; }
    void showLeaderboard() override { ++screensShown; }
    // Accepts scores even when not authenticated, so holding them back is left to the caller.
    // Every score is kept, but only the latest id.
    void reportScore(std::int64_t score, const std::string& id, std::function<void(bool success)> done) override {
        scores.push_back(score);
        leaderboardId = id;
        if (done) {
            done(true);
        }
    }

    bool signInSucceeds = true;
    bool initialised = false;
    bool active = false;
    bool authenticated = false;
    int signIns = 0;
    int screensShown = 0;
    std::vector<std::int64_t> scores;
    std::string leaderboardId;
};
