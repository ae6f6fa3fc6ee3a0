#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The platform's leaderboard service: a signed-in player reports scores to leaderboards
// by identifier and can open the ranking screen. Completions arrive on the main thread
// between frames.
class LeaderboardService {
public:
    virtual ~LeaderboardService() = default;

    // Builds the default client configuration and starts the service with it.
    virtual void initialise() = 0;
    // Makes the service the platform's active social provider.
    virtual void activate() = 0;
    virtual void authenticate(std::function<void(bool success)> done) = 0;
    virtual bool isAuthenticated() const = 0;
    virtual void showLeaderboard() = 0;
    virtual void reportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool success)> done) = 0;
};
