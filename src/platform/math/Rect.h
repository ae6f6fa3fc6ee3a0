#pragma once

#include "platform/math/Vector2.h"

#include <algorithm>

// An axis-aligned rectangle given by its lower-left and upper-right corners.
struct Rect {
    Vector2 min;
    Vector2 max;

    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vector2 center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    Vector2 size() const { return {width(), height()}; }
    bool contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Whether the two share a point, edges included.
    bool overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    // The smallest rectangle holding both.
    Rect united(const Rect& other) const {
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }
    static Rect around(Vector2 point) { return {point, point}; }
    // Grows the rectangle to hold point.
    void include(Vector2 point) {
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
};
