/*
 * Turns the index of each child into a column and row, then into a position measured from the
 * upper-left corner. arrange() gathers the children, asks cellsAlongStartAxis() how many go in a
 * line and writes anchors, size and position to each. Children that are inactive, destroyed or
 * without a RectTransform take no cell, so later ones close the gap.
 */
#include "platform/ui/GridLayout.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

std::vector<RectTransform*> activeChildRects(const GameObject& object) {
    std::vector<RectTransform*> cells;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject& child = object.child(i);
        if (child.activeSelf() && !child.isDestroyed()) {
            if (auto* rect = child.getComponent<RectTransform>()) {
                cells.push_back(rect);
            }
        }
    }
    return cells;
}

int fitting(float space, float cell, float spacing) {
    // The last cell needs no spacing after it, so one spacing is added to the space: 320 units
    // with cells of 100 and spacing 10 give 330 / 110 = 3. The small extra keeps rounding from
    // dropping a cell that just fits.
    const float step = cell + spacing;
    return step > 0.0f ? static_cast<int>(std::floor((space + spacing + 0.001f) / step)) : 1;
}

} // namespace

void GridLayout::setConstraint(Constraint constraint, int count) {
    constraint_ = constraint;
    constraintCount_ = std::max(1, count);
}

int GridLayout::cellsAlongStartAxis(const RectTransform& own, int n) const {
    const bool rowsFirst = startAxis_ == Axis::Horizontal;
    const int lines = constraintCount_;
    switch (constraint_) {
    case Constraint::FixedColumnCount:
        // Division rounded up: 7 children in 3 columns, filled downwards, give (7 + 2) / 3 = 3
        // cells per column.
        return rowsFirst ? lines : (n + lines - 1) / lines;
    case Constraint::FixedRowCount:
        return rowsFirst ? (n + lines - 1) / lines : lines;
    case Constraint::Flexible:
        break;
    }
    const Rect area = own.rect();
    const int across = fitting(area.width() - padding_.left - padding_.right, cellSize_.x, spacing_.x);
    const int down = fitting(area.height() - padding_.top - padding_.bottom, cellSize_.y, spacing_.y);
    // A rectangle smaller than one cell still gets one per line, which also keeps the divisions in
    // arrange() away from zero.
    return std::max(1, rowsFirst ? across : down);
}

void GridLayout::arrange(const RectTransform& own) const {
    const std::vector<RectTransform*> cells = activeChildRects(gameObject());
    const int n = static_cast<int>(cells.size());
    const int perLine = std::max(1, cellsAlongStartAxis(own, n));
    const bool rowsFirst = startAxis_ == Axis::Horizontal;
    for (int i = 0; i < n; ++i) {
        // With 3 per line, index 5 lands in column 2, row 1 along rows, or in column 1, row 2 down
        // columns.
        const int column = rowsFirst ? i % perLine : i / perLine;
        const int row = rowsFirst ? i / perLine : i % perLine;
        RectTransform& cell = *cells[static_cast<std::size_t>(i)];
        const Vector2 pivot = cell.pivot();
        const float left = static_cast<float>(padding_.left) + static_cast<float>(column) * (cellSize_.x + spacing_.x);
        const float top = static_cast<float>(padding_.top) + static_cast<float>(row) * (cellSize_.y + spacing_.y);
        // With both anchors on one point, the size delta is the cell's whole size. The position is
        // that of the pivot, with y negative downwards: a centred pivot in column 1, row 0, with
        // cells of 100, spacing 10 and no padding, sits at (160, -50).
        cell.setAnchorMin({0.0f, 1.0f});
        cell.setAnchorMax({0.0f, 1.0f});
        cell.setSizeDelta(cellSize_);
        cell.setAnchoredPosition({left + pivot.x * cellSize_.x, -(top + (1.0f - pivot.y) * cellSize_.y)});
    }
}
