#pragma once

#include "platform/loop/FrameTimeStats.h"

// Wall-clock costs of a run's frames: the whole frame, and of it the drawing and the showing
// of the drawn picture (which may wait on the display).
struct FrameCosts {
    FrameTimeStats whole;
    FrameTimeStats drawing;
    FrameTimeStats presenting;
};
