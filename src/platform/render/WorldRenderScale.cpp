/*
 * Compares the column with the base size on each side and rounds the smaller ratio to a whole
 * divisor.
 */
#include "platform/render/WorldRenderScale.h"

#include <algorithm>
#include <cmath>

int WorldRenderScale::divisorFor(int columnWidth, int columnHeight) {
    const double multiple = std::min(static_cast<double>(columnWidth) / baseWidth,
                                     static_cast<double>(columnHeight) / baseHeight);
    // Halves round up: 810 x 1440 is 1.5 times the base and gives 2. Below half the base the
    // result would be 0, so it is raised to 1.
    return std::max(1, static_cast<int>(std::lround(multiple)));
}
