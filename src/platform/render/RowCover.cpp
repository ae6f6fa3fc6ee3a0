#include "platform/render/RowCover.h"

#include <algorithm>

namespace {

// Adds the open parts beside cover over rows [first, first + count) of a picture width wide.
void addOpenBeside(std::vector<PixelArea>& open, RowCover cover, int first, int count, int width) {
    if (cover.width() == 0) {
        open.push_back({0, first, width, count});
        return;
    }
    if (cover.left > 0) {
        open.push_back({0, first, cover.left, count});
    }
    if (cover.right < width) {
        open.push_back({cover.right, first, width - cover.right, count});
    }
}

// Whether two areas can be one: the same columns, the second right under the first.
bool joins(const PixelArea& upper, const PixelArea& lower) {
    return upper.x == lower.x && upper.width == lower.width && upper.y + upper.height == lower.y;
}

// The cover as the grouping counts it: none when it leaves more than slack columns open on a side.
RowCover counted(RowCover cover, int width, int slack) {
    return cover.left <= slack && cover.right >= width - slack ? cover : RowCover{};
}

} // namespace

std::vector<PixelArea> uncoveredAreas(const std::vector<RowCover>& covers, int width, int height, int slack) {
    std::vector<PixelArea> open;
    if (covers.size() != static_cast<std::size_t>(height)) {
        open.push_back({0, 0, width, height});
        return open;
    }
    int row = 0;
    while (row < height) {
        RowCover run = counted(covers[static_cast<std::size_t>(row)], width, slack);
        int end = row + 1;
        for (; end < height; ++end) {
            const RowCover next = counted(covers[static_cast<std::size_t>(end)], width, slack);
            if ((run.width() == 0) != (next.width() == 0)) {
                break;
            }
            run = {std::max(run.left, next.left), std::min(run.right, next.right)};
        }
        std::vector<PixelArea> beside;
        addOpenBeside(beside, run, row, end - row, width);
        for (const PixelArea& area : beside) {
            const auto above = std::ranges::find_if(open, [&](const PixelArea& kept) { return joins(kept, area); });
            if (above != open.end()) {
                above->height += area.height;
            } else {
                open.push_back(area);
            }
        }
        row = end;
    }
    return open;
}
