/*
 * Starts the model on top of the fixture's session, with the hooks installed first so that calls
 * made while Brain starts are recorded too.
 */
#include "support/ModelTest.h"


#include "platform/Platform.h"

#include <algorithm>

void ModelTest::SetUp() {
    ModelHooks::install(hooks);
    brain.start();
    bankTimer = std::make_unique<BankTimer>();
}

void ModelTest::TearDown() {
    bankTimer.reset();
}

void ModelTest::runTicks(double seconds) { Platform::delayedCalls().advance(seconds); }

bool ModelTest::logged(const std::string& line) const {
    // Compares whole lines; a part of one does not match.
    return std::find(log.lines.begin(), log.lines.end(), line) != log.lines.end();
}
