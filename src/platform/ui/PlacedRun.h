#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/TextRun.h"

// A run of text at its place in a laid-out block: topLeft is measured from the block's
// upper-left corner, x to the right and y downwards, in canvas units.
struct PlacedRun {
    TextRun run;
    Vector2 topLeft;
    float width = 0.0f;
};
