#pragma once

#include "platform/DelayedCallQueue.h"
#include "platform/input/InputSource.h"
#include "platform/input/PointerFilter.h"
#include "platform/loop/MainThreadQueue.h"

#include <cstdint>

class Scene;

// Drives a scene frame by frame. Each frame: queued calls and notifications, input (less what
// the pointer filter takes), starts, the user interface's presses, drags and clicks, the
// physics steps the accumulated time allows (capped), taps on the world, update, timed tasks,
// delayed calls, the user interface's layout pass, removal of destroyed objects. While the
// window is hidden the loop wakes less often, the frames stay as long, and the layout pass
// waits until the window shows again or the pointer is used. Everything runs on the calling
// thread.
class FrameLoop {
public:
    static constexpr double headlessFrameSeconds = 1.0 / 60.0;

    // delayedCalls is advanced in game time once per frame.
    FrameLoop(Scene& scene, DelayedCallQueue& delayedCalls);
    // The same, draining calls from a queue made before the loop (where services that
    // outlive it post their callbacks).
    FrameLoop(Scene& scene, DelayedCallQueue& delayedCalls, MainThreadQueue& queue);

    // Where pointer events come from; none means the pointer never moves.
    void setInputSource(InputSource* source) { input = source; }
    // What sees the pointer before the scene; none lets every event through.
    void setPointerFilter(PointerFilter* filter) { pointerFilter = filter; }
    MainThreadQueue& mainThread() { return *queue; }

    // Runs one frame after realSeconds of real time; while hidden, the frames of the target rate
    // that fit in it (capped), so that the game plays as it would shown.
    void frame(double realSeconds);
    // Runs frames of a fixed length one after another, as fast as possible; the same
    // frames and seed give the same game.
    void step(int frames, double frameSeconds = headlessFrameSeconds);
    int physicsStepsLastFrame() const { return stepsLastFrame; }

    // Whether the window is hidden or minimised (a run without a window never is).
    void setHidden(bool hide) { hidden = hide; }
    // Times a second the real-time loop calls frame: the target rate, or fewer while hidden.
    double framesPerSecond() const;

    // Application notifications, delivered to every component at the start of the next frame.
    void notifyPause(bool paused);
    void notifyFocus(bool focused);
    // Asks the loop to end; the runner sees quitRequested() and calls quit().
    void requestQuit() { quitWanted = true; }
    bool quitRequested() const { return quitWanted; }
    // Tells every component the application quits; only the first call does anything.
    void quit();

private:
    void runFrame(double realSeconds);
    void runHiddenFrames(double realSeconds);
    void advanceTime(double realSeconds);
    void runPhysics();
    // A layout pass, unless the window is hidden; one skipped is made up before the pointer is
    // next handled where that can matter.
    void layOut();
    void catchUpLayout();

    Scene& scene;
    DelayedCallQueue& delayedCalls;
    InputSource* input = nullptr;
    PointerFilter* pointerFilter = nullptr;
    MainThreadQueue ownQueue;
    MainThreadQueue* queue = &ownQueue;
    std::vector<PointerEvent> events;
    double accumulator = 0.0;
    int stepsLastFrame = 0;
    bool hidden = false;
    bool layoutSkipped = false;
    bool quitWanted = false;
    bool quitSent = false;
};
