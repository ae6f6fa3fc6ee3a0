/*
 * Sorts the runs by first row, so that one pass can either join each to the last joined run or
 * start a new one.
 */
#include "platform/render/PixelRows.h"

#include <algorithm>

std::vector<PixelRows> joinedRows(std::vector<PixelRows> rows, int gap) {
    std::ranges::sort(rows, {}, &PixelRows::first);
    std::vector<PixelRows> joined;
    for (const PixelRows& run : rows) {
        if (!joined.empty() && run.first <= joined.back().end() + gap) {
            // A run lying inside the last one must not shorten it, hence the larger end.
            joined.back().count = std::max(joined.back().end(), run.end()) - joined.back().first;
        } else {
            joined.push_back(run);
        }
    }
    return joined;
}
