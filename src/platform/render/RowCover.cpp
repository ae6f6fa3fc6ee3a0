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

namespace {

// The pieces of an area left around a hole: above, below, and beside it on each side.
void addOutside(const PixelArea& area, const PixelArea& hole, std::vector<PixelArea>& pieces) {
    const int left = std::max(area.x, hole.x), right = std::min(area.x + area.width, hole.x + hole.width);
    const int top = std::max(area.y, hole.y), bottom = std::min(area.y + area.height, hole.y + hole.height);
    if (left >= right || top >= bottom) {
        pieces.push_back(area);
        return;
    }
    const auto add = [&](int x, int y, int width, int height) {
        if (width > 0 && height > 0) {
            pieces.push_back({x, y, width, height});
        }
    };
    add(area.x, area.y, area.width, top - area.y);
    add(area.x, bottom, area.width, area.y + area.height - bottom);
    add(area.x, top, left - area.x, bottom - top);
    add(right, top, area.x + area.width - right, bottom - top);
}

} // namespace

std::vector<PixelArea> areasOutside(const std::vector<PixelArea>& areas, const std::vector<PixelArea>& holes) {
    std::vector<PixelArea> left = areas;
    for (const PixelArea& hole : holes) {
        std::vector<PixelArea> pieces;
        for (const PixelArea& area : left) {
            addOutside(area, hole, pieces);
        }
        left = std::move(pieces);
    }
    return left;
}
