#include "platform/render/DrawingRows.h"

#include <algorithm>
#include <utility>

namespace {

void addRowsOf(std::vector<PixelRows>& rows, const std::vector<DrawingRows>& drawings, std::size_t from,
               std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        if (drawings[i].rows.count > 0) {
            rows.push_back(drawings[i].rows);
        }
    }
}

} // namespace

// A row none of the drawings in the middle reaches sees the same drawings in the same order on
// both sides: those of the common start, then those of the common end.
std::vector<PixelRows> changedRows(const std::vector<DrawingRows>& before, const std::vector<DrawingRows>& after,
                                   int gap) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t start = 0;
    while (start < shorter && before[start] == after[start]) {
        ++start;
    }
    std::size_t end = 0;
    while (end < shorter - start && before[before.size() - 1 - end] == after[after.size() - 1 - end]) {
        ++end;
    }
    std::vector<PixelRows> rows;
    addRowsOf(rows, before, start, before.size() - end);
    addRowsOf(rows, after, start, after.size() - end);
    return joinedRows(std::move(rows), gap);
}
