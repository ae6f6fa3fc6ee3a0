#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/ui/Insets.h"

class RectTransform;

// Places the active children of its object in a grid of equal cells, from the upper-left
// corner inwards of the padding: along rows first (horizontal start axis) or down columns
// first (vertical). Each layout pass sets the children's anchors, sizes and positions.
class GridLayout : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    // Flexible fits as many cells along the start axis as the rectangle holds; the fixed
    // constraints fix the number of columns or rows to constraintCount.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cellSize_; }
    void setCellSize(Vector2 size) { cellSize_ = size; }
    Vector2 spacing() const { return spacing_; }
    void setSpacing(Vector2 spacing) { spacing_ = spacing; }
    Insets padding() const { return padding_; }
    void setPadding(Insets padding) { padding_ = padding; }
    Axis startAxis() const { return startAxis_; }
    void setStartAxis(Axis axis) { startAxis_ = axis; }
    Constraint constraint() const { return constraint_; }
    int constraintCount() const { return constraintCount_; }
    // count below 1 counts as 1.
    void setConstraint(Constraint constraint, int count);

    // Lays the children out in the rectangle of own, which belongs to this object.
    void arrange(const RectTransform& own) const;

private:
    // Cells per row (horizontal start axis) or per column (vertical) for n children.
    int cellsAlongStartAxis(const RectTransform& own, int n) const;

    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{};
    Insets padding_{};
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 1;
};
