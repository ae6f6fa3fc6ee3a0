/*
 * Checks that a queue fed with elapsed seconds runs its calls once, by due time rather than by
 * order of adding, and that a running call may add another.
 */
#include "platform/DelayedCallQueue.h"

#include <gtest/gtest.h>

#include <vector>

TEST(DelayedCallQueue, RunsCallsOnceWhenDueInOrderOfDueTime) {
    DelayedCallQueue queue;
    std::vector<int> ran;
    queue.callAfter(0.5, [&] { ran.push_back(2); });
    queue.callAfter(0.1, [&] { ran.push_back(1); });
    queue.advance(0.09);
    EXPECT_TRUE(ran.empty());
    // The total is now 0.59, past both due times, so one advance runs both.
    queue.advance(0.5);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    queue.advance(10);
    EXPECT_EQ(ran.size(), 2u);
    EXPECT_EQ(queue.pending(), 0u);
}

TEST(DelayedCallQueue, ACallScheduledFromACallWaitsForItsOwnDelay) {
    DelayedCallQueue queue;
    int ticks = 0;
    std::function<void()> tick = [&] {
        ++ticks;
        queue.callAfter(0.04, tick);
    };
    queue.callAfter(0.04, tick);
    // The call added inside the first tick is due no sooner than 0.08, so this advance must not
    // run it too.
    queue.advance(0.041);
    EXPECT_EQ(ticks, 1);
    queue.advance(0.04);
    EXPECT_EQ(ticks, 2);
}
