/*
 * Checks two steps of working out which parts of a frame still need drawing. uncoveredAreas turns
 * the covered span of each row into rectangles left open, and areasOutside cuts holes out of a
 * list of rectangles. The first is checked against exact lists, order included, and the second by
 * counting pieces pixel by pixel, so its way of cutting is free.
 */
#include "platform/render/RowCover.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

constexpr int width = 100;
constexpr int height = 10;

struct CoverCase {
    const char* name;
    // The cover of each row; rows left out are not covered.
    std::vector<RowCover> covers;
    std::vector<PixelArea> open;
};

// Fills up to the full height with default covers, which stand for open rows. The case NoneKnown
// passes its empty list without this, to try a frame with no rows known at all.
std::vector<RowCover> rows(std::vector<RowCover> covers) {
    covers.resize(height);
    return covers;
}

class UncoveredAreas : public testing::TestWithParam<CoverCase> {};

TEST_P(UncoveredAreas, LeaveOpenWhatNoCoverHides) {
    // The cases lie on both sides of the last argument, 4: gaps of up to 3 pixels stay beside a
    // band, while a gap of 40 opens the whole row.
    EXPECT_EQ(uncoveredAreas(GetParam().covers, width, height, 4), GetParam().open);
}

INSTANTIATE_TEST_SUITE_P(
    Covers, UncoveredAreas,
    testing::Values(
        CoverCase{"NoneKnown", {}, {{0, 0, width, height}}},
        CoverCase{"NothingCovered", rows({}), {{0, 0, width, height}}},
        CoverCase{"ABandFromSideToSide",
                  rows({{}, {}, {}, {0, width}, {0, width}, {0, width}}),
                  {{0, 0, width, 3}, {0, 6, width, 4}}},
        // A panel with rounded corners: its rows are open beside it as far as its narrowest row.
        CoverCase{"ABandWithRaggedEdges",
                  rows({{}, {3, 97}, {1, 99}, {0, width}, {0, width}, {2, 98}, {}, {}, {}, {}}),
                  {{0, 0, width, 1}, {0, 1, 3, 5}, {97, 1, 3, 5}, {0, 6, width, 4}}},
        CoverCase{"ARowOpenFarOnOneSideCountsAsOpen",
                  rows({{0, width}, {0, 60}, {0, width}, {}, {}, {}, {}, {}, {}, {}}),
                  {{0, 1, width, 1}, {0, 3, width, 7}}}),
    [](const testing::TestParamInfo<CoverCase>& info) { return std::string(info.param.name); });

// Every pixel of the areas is in exactly one piece left when none of the holes holds it.
TEST(AreasOutside, LeaveEachPixelOutsideTheHolesOnce) {
    const std::vector<PixelArea> areas{{0, 0, 100, 10}, {0, 20, 100, 30}};
    // One hole lies inside an area, one cuts an area across its full width, one runs past the
    // right edge and overlaps the second, and one touches nothing.
    const std::vector<PixelArea> holes{{10, 2, 20, 5}, {0, 25, 100, 10}, {90, 0, 40, 60}, {200, 200, 5, 5}};
    const std::vector<PixelArea> left = areasOutside(areas, holes);
    const auto holds = [](const PixelArea& a, int x, int y) {
        return x >= a.x && x < a.x + a.width && y >= a.y && y < a.y + a.height;
    };
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 100; ++x) {
            const bool inArea = std::ranges::any_of(areas, [&](const PixelArea& a) { return holds(a, x, y); });
            const bool inHole = std::ranges::any_of(holes, [&](const PixelArea& a) { return holds(a, x, y); });
            const auto pieces = std::ranges::count_if(left, [&](const PixelArea& a) { return holds(a, x, y); });
            // Exactly one, so overlapping pieces fail as well as gaps. Rows 10 to 19 and 50 to 59
            // lie in no area and must have no piece.
            EXPECT_EQ(pieces, inArea && !inHole ? 1 : 0) << x << ", " << y;
        }
    }
    EXPECT_EQ(areasOutside(areas, {}), areas);
}

} // namespace
