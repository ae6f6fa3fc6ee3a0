#pragma once

#include "platform/Scheduler.h"
#include "platform/loop/MainThreadQueue.h"
#include "platform/services/LeaderboardService.h"
#include "platform/services/LeaderboardSettings.h"

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

// A leaderboard service kept on this machine: each leaderboard keeps every player's best
// score in a JSON file, rewritten whole on each new best. A damaged file is set aside (kept
// beside it with ".damaged" added) and the service starts empty.
class LocalLeaderboard : public LeaderboardService {
public:
    struct Entry {
        std::string player;
        std::int64_t score;
    };

    LocalLeaderboard(LeaderboardSettings settings, std::filesystem::path scoresFile, Scheduler& timers,
                     MainThreadQueue& mainThread);
    // Timers and queued calls hold on to the service, so it stays where it was made.
    LocalLeaderboard(const LocalLeaderboard&) = delete;
    LocalLeaderboard& operator=(const LocalLeaderboard&) = delete;

    void initialise() override { initialised = true; }
    void activate() override { active = true; }
    void authenticate(std::function<void(bool success)> done) override;
    bool isAuthenticated() const override { return authenticated; }
    void showLeaderboard() override;
    void reportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool success)> done) override;

    // The ranking screen's content: best first.
    std::vector<Entry> ranking(const std::string& leaderboardId) const;
    bool isShowingLeaderboard() const { return showing; }
    void closeLeaderboard() { showing = false; }

private:
    void load();
    bool save() const;
    void finish(std::function<void(bool)> done, bool success);

    LeaderboardSettings settings;
    std::filesystem::path file;
    Scheduler& timers;
    MainThreadQueue& mainThread;
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
    std::map<std::string, std::map<std::string, std::int64_t>> boards;
    bool initialised = false;
    bool active = false;
    bool authenticated = false;
    bool signingIn = false;
    bool showing = false;
};
