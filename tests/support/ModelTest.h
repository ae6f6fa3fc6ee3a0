#pragma once

#include "model/BankTimer.h"
#include "model/Brain.h"
#include "model/Utilities.h"
#include "platform/MemoryKeyValueStore.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingHooks.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A fresh model at a known time with recording services: a new record, a started Brain,
// a bank timer, and hooks, analytics and log lines the test can inspect.
class ModelTest : public ::testing::Test {
protected:
    static constexpr double startTime = 1800000000.0;

    void SetUp() override;
    void TearDown() override;

    // Runs the bank animation's delayed ticks for the given game seconds.
    void runTicks(double seconds);
    // Unlocks (or levels) generator tag to level.
    void setLevel(int tag, int level) { Brain::sourceArray[static_cast<std::size_t>(tag)]->ballLevel() = level; }
    bool logged(const std::string& line) const;

    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<MemoryKeyValueStore> preferences;
    std::shared_ptr<ScriptedRandom> random;
    std::shared_ptr<RecordingAnalytics> analytics;
    std::shared_ptr<RecordingHooks> hooks;
    std::unique_ptr<BankTimer> bankTimer;
    LogCapture log;
    Brain brain;
};
