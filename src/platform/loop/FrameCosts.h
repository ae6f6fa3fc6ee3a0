#pragma once

#include "platform/loop/FrameTimeStats.h"

#include <optional>

// Wall-clock costs of a run's frames: the whole frame, and of it the drawing and the showing
// of the drawn picture (which may wait on the display); and how long the process took to
// finish its first frame.
struct FrameCosts {
    FrameTimeStats whole;
    FrameTimeStats drawing;
    FrameTimeStats presenting;
    std::optional<double> secondsToFirstFrame;
};
