/*
 * Takes a portrait or square frame whole and centres a 9:16 column in a wider one: 1920 x 1080
 * gives width 608 and left 656.
 */
#include "platform/render/PortraitColumn.h"

#include <algorithm>
#include <cmath>

PortraitColumn PortraitColumn::of(int frameWidth, int frameHeight) {
    if (frameWidth <= frameHeight) {
        return {0, frameWidth, frameHeight};
    }
    const int width = std::clamp(static_cast<int>(std::lround(frameHeight * widthToHeight)), 1, frameWidth);
    return {(frameWidth - width) / 2, width, frameHeight};
}
