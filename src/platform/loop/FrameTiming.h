#pragma once

// How the frame loop paces frames and physics.
struct FrameTiming {
    // Frames per second the real-time loop aims for.
    double targetFrameRate = 60.0;
    // Times a second it wakes while the window is hidden or minimised; each wake-up plays the
    // time since the last one as the frames the target rate would have run.
    double hiddenFrameRate = 1.0;
    // Frames the window draws per second at most while it has the focus (0: every frame), and
    // while it has not.
    double drawnFramesPerSecond = 0.0;
    double unfocusedDrawnFramesPerSecond = 30.0;
    // Whether the window waits for the display's refresh.
    bool vSync = false;
    // Seconds of game time per physics step.
    double fixedStep = 0.02;
    // Catch-up cap: a frame runs at most this many physics steps, and its game time advances
    // by at most as much, however long the frame really took. A wake-up while hidden plays at
    // most its own period and this much on top.
    int maxStepsPerFrame = 10;
};
