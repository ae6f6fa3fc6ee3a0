/*
 * Feeds the gate a made-up clock and picture fingerprints and checks which frames get drawn. A
 * frame is drawn when mayDraw allows it, by visibility and rate, and differs then finds its
 * fingerprint new. The gate carries state from call to call, so each test starts with its own and
 * the order of calls matters.
 */
#include "platform/render/RedrawGate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr double frame = 1.0 / 60.0;

// Runs 60 Hz frames through the gate, each with its fingerprint, all visible; gives which drew.
std::vector<bool> drawn(RedrawGate& gate, double framesPerSecond, const std::vector<std::uint64_t>& fingerprints) {
    std::vector<bool> result;
    for (std::size_t i = 0; i < fingerprints.size(); ++i) {
        const double now = static_cast<double>(i) * frame;
        // A frame refused by mayDraw never reaches differs. With 1, 2, 2, 2 at 30 a second the
        // second frame is held back, and the third still counts as new against the 1 drawn first.
        result.push_back(gate.mayDraw(true, framesPerSecond, now) && gate.differs(fingerprints[i], now));
    }
    return result;
}

TEST(RedrawGate, DrawsTheFirstFrameAndThenOnlyFramesThatShowSomethingNew) {
    RedrawGate gate;
    // The last 1 is drawn again because it is compared with the 2 before it, not with every
    // picture shown so far.
    EXPECT_EQ(drawn(gate, 0.0, {1, 1, 1, 2, 2, 1}), (std::vector<bool>{true, false, false, true, false, true}));
}

TEST(RedrawGate, AtARateLimitDrawsEverySecondFrameOfA60HzLoopAndMissesNoChange) {
    struct Case {
        const char* what;
        double rate;
        std::vector<std::uint64_t> fingerprints;
        std::vector<bool> drawn;
    };
    const std::vector<Case> cases{
        {"every frame changes, 30 a second", 30.0, {1, 2, 3, 4, 5, 6}, {true, false, true, false, true, false}},
        {"a change held back shows at the next frame allowed", 30.0, {1, 2, 2, 2}, {true, false, true, false}},
        {"no limit", 0.0, {1, 2, 3, 4}, {true, true, true, true}},
        {"60 a second", 60.0, {1, 2, 3, 4}, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        RedrawGate gate;
        EXPECT_EQ(drawn(gate, c.rate, c.fingerprints), c.drawn) << c.what;
    }
}

TEST(RedrawGate, DrawsNothingWhileHiddenAndDrawsAgainOnceSeenOrDamaged) {
    RedrawGate gate;
    ASSERT_TRUE(gate.mayDraw(true, 0.0, 0.0) && gate.differs(7, 0.0));
    EXPECT_FALSE(gate.mayDraw(false, 0.0, 1.0));
    // The same picture as before it was hidden: the window has to show it again.
    EXPECT_TRUE(gate.mayDraw(true, 0.0, 2.0));
    EXPECT_TRUE(gate.differs(7, 2.0));
    EXPECT_FALSE(gate.differs(7, 3.0));
    gate.pictureLost();
    EXPECT_TRUE(gate.differs(7, 4.0));
}

} // namespace
