#pragma once

#include "model/BankTimer.h"
#include "model/Brain.h"
#include "model/Utilities.h"
#include "platform/MemoryKeyValueStore.h"
#include "support/FakeAdvertising.h"
#include "support/FakeLeaderboard.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingHooks.h"
#include "session/GameSession.h"
#include "support/ScriptedRandom.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A fresh game session at a known time with recording and fake services: a new record, a started Brain,
// a bank timer, and hooks, analytics and log lines the test can inspect.
class ModelTest : public ::testing::Test {
protected:
    static constexpr double startTime = 1800000000.0;

    void SetUp() override;
    void TearDown() override;

    // Runs the bank animation's delayed ticks for the given game seconds.
    void runTicks(double seconds);
    // Unlocks (or levels) generator tag to level.
    void setLevel(int tag, int level) { Brain::sourceArray()[static_cast<std::size_t>(tag)]->setBallLevel(level); }
    bool logged(const std::string& line) const;

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(startTime);
    std::shared_ptr<MemoryKeyValueStore> preferences = std::make_shared<MemoryKeyValueStore>();
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingHooks> hooks = std::make_shared<RecordingHooks>();
    std::shared_ptr<FakeAdvertising> advertising = std::make_shared<FakeAdvertising>();
    std::shared_ptr<FakeLeaderboard> leaderboard = std::make_shared<FakeLeaderboard>();
    // The data folder of the session, empty to begin with.
    TemporaryDirectory data;
    GameSession session{{.clock = clock,
                         .preferences = preferences,
                         .random = random,
                         .analytics = analytics,
                         .advertising = advertising,
                         .leaderboard = leaderboard,
                         .dataDirectory = data.path()}};
    std::unique_ptr<BankTimer> bankTimer;
    LogCapture log;
    Brain brain;
};
