#pragma once

#include "platform/services/LeaderboardService.h"

// The leaderboard service in use until one is configured: every sign-in fails at once and
// nothing is kept.
class NoLeaderboard : public LeaderboardService {
public:
    void initialise() override {}
    void activate() override {}
    void authenticate(std::function<void(bool success)> done) override {
        if (done) {
            done(false);
        }
    }
    bool isAuthenticated() const override { return false; }
    void showLeaderboard() override {}
    void reportScore(std::int64_t, const std::string&, std::function<void(bool success)> done) override {
        if (done) {
            done(false);
        }
    }
};
