/*
 * Checks changedRows, which compares two lists of drawings and gives the runs of pixel rows where
 * they differ. Each case holds the lists before and after and the runs expected, and is run as a
 * test of its own.
 */
#include "platform/render/DrawingRows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Lets a failed comparison print its rows as a half-open range: 30 rows from 10 on read [10, 40).
std::ostream& operator<<(std::ostream& out, const PixelRows& rows) {
    return out << "[" << rows.first << ", " << rows.end() << ")";
}

namespace {

struct ChangeCase {
    const char* name;
    std::vector<DrawingRows> before;
    std::vector<DrawingRows> after;
    std::vector<PixelRows> changed;
};

// A panel behind everything, a cash read-out at the top and two cells lower down.
const DrawingRows panel{{0, 960}, 1};
// The first pair is the first row and the number of rows; the last number tells one look from
// another, so a new number in the same rows counts as a change.
const DrawingRows cash{{10, 30}, 2};
const DrawingRows cell{{400, 80}, 3};
const DrawingRows otherCell{{600, 80}, 4};

class ChangedRows : public testing::TestWithParam<ChangeCase> {};

TEST_P(ChangedRows, AreThoseTheDrawingsThatDifferReach) {
    EXPECT_EQ(changedRows(GetParam().before, GetParam().after), GetParam().changed);
}

// A moved drawing marks both its old and new rows. Moved from 400 to 420, the runs 400 to 480 and
// 420 to 500 overlap and become one of 100 rows; moved to 700, they stay two.
INSTANTIATE_TEST_SUITE_P(
    Drawings, ChangedRows,
    testing::Values(
        ChangeCase{"NoneWhenTheSame", {panel, cash, cell}, {panel, cash, cell}, {}},
        ChangeCase{"ANewTextInPlace", {panel, cash, cell}, {panel, {{10, 30}, 9}, cell}, {{10, 30}}},
        ChangeCase{"AMovedCellWhereItWasAndWhereItIs",
                   {panel, cash, cell},
                   {panel, cash, {{700, 80}, 3}},
                   {{400, 80}, {700, 80}}},
        ChangeCase{"RunsCloseTogetherJoined", {panel, cell}, {panel, {{420, 80}, 3}}, {{400, 100}}},
        ChangeCase{"ADrawingAddedInTheMiddleShiftsNothingElse",
                   {panel, cash, cell, otherCell},
                   {panel, cash, {{200, 20}, 7}, cell, otherCell},
                   {{200, 20}}},
        ChangeCase{"ADrawingTakenAway", {panel, cash, cell, otherCell}, {panel, cash, otherCell}, {{400, 80}}},
        ChangeCase{"TheBackChangedIsEverything", {panel, cash}, {{{0, 960}, 5}, cash}, {{0, 960}}},
        ChangeCase{"ARepeatedDrawingAddedAtTheEnd", {panel, cell}, {panel, cell, cell}, {{400, 80}}},
        ChangeCase{"FromNothing", {}, {panel}, {{0, 960}}}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

} // namespace
