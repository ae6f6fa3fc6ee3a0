/*
 * Pins how a count of seconds away becomes a label: one unit below an hour, two from there on,
 * remainders cut rather than rounded, and a negative count shown as zero.
 */
#include "model/AwayTime.h"

#include <gtest/gtest.h>

namespace {

TEST(AwayTime, SaysTheAbsenceInItsTwoLargestUnits) {
    const struct {
        std::int64_t seconds;
        const char* label;
    } cases[] = {
        {46, "Away 46 s"},
        {60, "Away 1 min"},
        {59 * 60 + 59, "Away 59 min"},
        {3600, "Away 1 h 0 min"},
        {3 * 3600 + 12 * 60 + 30, "Away 3 h 12 min"},
        {86399, "Away 23 h 59 min"},
        {86400, "Away 1 d 0 h"},
        {3 * 86400 + 5 * 3600 + 59 * 60, "Away 3 d 5 h"},
        {-5, "Away 0 s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AwayTime::label(c.seconds), c.label) << c.seconds;
    }
}

} // namespace
