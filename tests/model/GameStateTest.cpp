/*
 * Checks the values a new GameState starts with, the conversion of clock time to a 32-bit count of
 * seconds, and the limit put on money values. The fixture runs a session on a manual clock, so the
 * record's time stamp and Utilities::timeSince1970 give results known in advance. The clamp test
 * calls a plain function and needs no session.
 */
#include "model/GameState.h"
#include "model/Utilities.h"
#include "session/GameSession.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

class ClockedTest : public ::testing::Test {
protected:
    // Declared before session, whose initialiser reads this pointer, because members are built in
    // declaration order. The .75 makes truncation visible: lastTimeStamp must read 1700000000.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(1700000000.75);
    GameSession session{{.clock = clock}};
};

TEST_F(ClockedTest, AFreshRecordHoldsTheStartingValuesAndTheConstructionTime) {
    const GameState state;
    EXPECT_EQ(state.bank, 200.0);
    EXPECT_EQ(state.lifetimeBank, 200.0);
    EXPECT_EQ(state.cash, 0.0);
    EXPECT_EQ(state.gold, 0.0);
    EXPECT_EQ(state.globalMultiplier, 1.0f);
    for (int level : {state.gravityLevel, state.periodLevel, state.speedLevel_Hammer, state.heightLevel_Hammer,
                      state.speedLevel_Grinder, state.teethSizeLevel_Grinder, state.teethCountLevel_Grinder,
                      state.sizeLevel_Grinder}) {
        EXPECT_EQ(level, 1);
    }
    for (int level : state.ballLevel) {
        EXPECT_EQ(level, 0);
    }
    EXPECT_EQ(state.ballLevel.size(), 13u);
    EXPECT_EQ(state.prestigeLevel, 0);
    EXPECT_EQ(state.easterEggIndex, 0);
    EXPECT_EQ(state.savegameVersion, 0);
    EXPECT_FALSE(state.noAdsPurchased);
    EXPECT_EQ(state.lastTimeStamp, 1700000000);
}

TEST_F(ClockedTest, TimeStampsTruncateTowardZeroAndHoldAtTheEndOfTheirRange) {
    clock->set(1234.999);
    EXPECT_EQ(Utilities::timeSince1970(), 1234);
    // Rounding down would give -6 here, while truncation gives -5.
    clock->set(-5.5);
    EXPECT_EQ(Utilities::timeSince1970(), -5);
    // 4.0e9 lies above the int32 maximum of 2147483647, so the result stops there instead of
    // wrapping.
    clock->set(4.0e9);
    EXPECT_EQ(Utilities::timeSince1970(), std::numeric_limits<std::int32_t>::max());
}

TEST(Utilities, ClampDoubleHoldsMoneyAtTheLargestFiniteDouble) {
    constexpr double largest = std::numeric_limits<double>::max();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // NaN becomes the largest double just as positive infinity does, but negative infinity passes
    // through unchanged.
    const struct {
        double input;
        double expected;
    } cases[] = {
        {infinity, largest},
        {std::numeric_limits<double>::quiet_NaN(), largest},
        {largest, largest},
        {-infinity, -infinity},
        {200.0, 200.0},
        {-3.5, -3.5},
        {std::nextafter(largest, 0.0), std::nextafter(largest, 0.0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utilities::clampDouble(c.input), c.expected) << c.input;
    }
}

} // namespace
