#include "platform/render/RowCover.h"

#include <gtest/gtest.h>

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

std::vector<RowCover> rows(std::vector<RowCover> covers) {
    covers.resize(height);
    return covers;
}

class UncoveredAreas : public testing::TestWithParam<CoverCase> {};

TEST_P(UncoveredAreas, LeaveOpenWhatNoCoverHides) {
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

} // namespace
