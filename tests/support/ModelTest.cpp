#include "support/ModelTest.h"

#include "platform/Platform.h"

#include <algorithm>

void ModelTest::SetUp() {
    Platform::reset();
    clock = std::make_shared<ManualClock>(startTime);
    preferences = std::make_shared<MemoryKeyValueStore>();
    random = std::make_shared<ScriptedRandom>();
    analytics = std::make_shared<RecordingAnalytics>();
    hooks = std::make_shared<RecordingHooks>();
    Platform::setClock(clock);
    Platform::setPreferences(preferences);
    Platform::setRandom(random);
    Platform::setAnalytics(analytics);
    ModelHooks::install(hooks);
    SaveData::gameState = GameState{};
    Brain::resetModel();
    brain.start();
    bankTimer = std::make_unique<BankTimer>();
}

void ModelTest::TearDown() {
    bankTimer.reset();
    Brain::resetModel();
    SaveData::gameState = GameState{};
    ModelHooks::install(nullptr);
    Platform::reset();
}

void ModelTest::runTicks(double seconds) { Platform::delayedCalls().advance(seconds); }

bool ModelTest::logged(const std::string& line) const {
    return std::find(log.lines.begin(), log.lines.end(), line) != log.lines.end();
}
