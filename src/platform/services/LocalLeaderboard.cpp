/*
 * Keeps the best scores in memory and copies them to a JSON file, which is read once at
 * construction. Signing in needs initialise() and activate() first and takes a timer's delay;
 * reporting a score or opening the ranking needs a completed sign-in. Results go back through
 * finish(), which queues the callback so that it does not run inside the request.
 */
#include "platform/services/LocalLeaderboard.h"

#include "platform/AtomicFile.h"

#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

LocalLeaderboard::LocalLeaderboard(LeaderboardSettings settings, std::filesystem::path scoresFile, Scheduler& timers,
                                   MainThreadQueue& mainThread)
    : settings(std::move(settings)), file(std::move(scoresFile)), timers(timers), mainThread(mainThread) {
    load();
}

void LocalLeaderboard::load() {
    std::ifstream in(file);
    if (!in) {
        return;
    }
    try {
        const nlohmann::json saved = nlohmann::json::parse(in);
        boards = saved.at("leaderboards").get<decltype(boards)>();
    } catch (const nlohmann::json::exception& e) {
        // Closed first, because some platforms refuse to rename a file that is still open.
        in.close();
        Log::notice("LeaderBoard: " + file.string() + " is damaged (" + e.what() + ")");
        AtomicFile::setAside(file);
        boards.clear();
    }
}

bool LocalLeaderboard::save() const {
    const std::string text = nlohmann::json{{"leaderboards", boards}}.dump(2) + "\n";
    const AtomicFile::Result written = AtomicFile::writeText(file, text);
    if (!written.ok()) {
        Log::notice("LeaderBoard: could not write " + file.string() + " (" + written.error + ")");
    }
    return written.ok();
}

void LocalLeaderboard::finish(std::function<void(bool)> done, bool success) {
    // The weak pointer expires together with the service, so a callback still queued at that time
    // is dropped.
    std::weak_ptr<int> alive = lifetime;
    mainThread.post([alive, done = std::move(done), success] {
        if (!alive.expired() && done) {
            done(success);
        }
    });
}

void LocalLeaderboard::authenticate(std::function<void(bool success)> done) {
    // Without both start-up calls, or during a running sign-in, no timer is started and the answer
    // is the present state.
    if (!initialised || !active || signingIn) {
        finish(std::move(done), authenticated);
        return;
    }
    signingIn = true;
    std::weak_ptr<int> alive = lifetime;
    timers.callAfter(settings.signInSeconds, [this, alive, done = std::move(done)]() mutable {
        if (alive.expired()) {
            return;
        }
        signingIn = false;
        // Once signed in, the player stays so, whatever a later attempt brings.
        authenticated = authenticated || settings.signInSucceeds;
        finish(std::move(done), authenticated);
    });
}

void LocalLeaderboard::showLeaderboard() {
    if (!authenticated) {
        return;
    }
    showing = true;
    Log::write("LeaderBoard: showing the ranking screen");
}

void LocalLeaderboard::reportScore(std::int64_t score, const std::string& leaderboardId,
                                   std::function<void(bool success)> done) {
    if (!authenticated) {
        finish(std::move(done), false);
        return;
    }
    auto& best = boards[leaderboardId];
    // emplace() leaves an existing entry alone and returns it. With 500 stored, 400 or another 500
    // writes nothing and still reports success, while 600 replaces it and is saved. A player's
    // first score is saved whatever its value.
    auto [entry, added] = best.emplace(settings.playerName, score);
    bool stored = true;
    if (added || score > entry->second) {
        entry->second = score;
        stored = save();
        if (!stored) {
            Log::notice("LeaderBoard: cannot write " + file.string());
        }
    }
    finish(std::move(done), stored);
}

std::vector<LocalLeaderboard::Entry> LocalLeaderboard::ranking(const std::string& leaderboardId) const {
    std::vector<Entry> entries;
    auto board = boards.find(leaderboardId);
    if (board != boards.end()) {
        for (const auto& [player, score] : board->second) {
            entries.push_back({player, score});
        }
    }
    // Equal scores keep the map's order, which is by player name.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.score > b.score; });
    return entries;
}
