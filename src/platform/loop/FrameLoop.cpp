#include "platform/loop/FrameLoop.h"

#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace {

// Guards the step count against rounding when frames are exact fractions of a step.
constexpr double stepTolerance = 1e-9;

} // namespace

FrameLoop::FrameLoop(Scene& scene, DelayedCallQueue& delayedCalls) : scene(scene), delayedCalls(delayedCalls) {}

FrameLoop::FrameLoop(Scene& scene, DelayedCallQueue& delayedCalls, MainThreadQueue& queue)
    : scene(scene), delayedCalls(delayedCalls), queue(&queue) {}

void FrameLoop::frame(double realSeconds) {
    if (hidden) {
        runHiddenFrames(realSeconds);
    } else {
        runFrame(realSeconds);
    }
}

// The game's rules count in frames (a spawner's next ball is due a period after the frame that
// dropped the last one), so frames longer than the shown ones would change what it earns.
void FrameLoop::runHiddenFrames(double realSeconds) {
    const FrameTiming& timing = scene.timing();
    const double cap = 1.0 / framesPerSecond() + timing.fixedStep * timing.maxStepsPerFrame;
    const double real = std::max(0.0, std::min(realSeconds, cap));
    const double frames = std::max(1.0, std::ceil(real * timing.targetFrameRate - stepTolerance));
    for (int i = 0; i < static_cast<int>(frames) && !quitWanted; ++i) {
        runFrame(real / frames);
    }
}

void FrameLoop::runFrame(double realSeconds) {
    queue->drain();
    events.clear();
    if (input) {
        input->collect(scene.time_.frameCount_, events);
    }
    if (pointerFilter) {
        pointerFilter->filter(events, scene.screenSize());
    }
    scene.input().beginFrame(events);
    advanceTime(realSeconds);
    scene.startPending();
    catchUpLayout();
    scene.ui().handlePointer();
    runPhysics();
    scene.startPending();
    scene.dispatchTap();
    scene.startPending();
    scene.update();
    scene.tasks().resume(scene.time());
    delayedCalls.advance(scene.time_.deltaTime_);
    layOut();
    scene.flushDestroyed();
    ++scene.time_.frameCount_;
}

void FrameLoop::step(int frames, double frameSeconds) {
    for (int i = 0; i < frames && !quitWanted; ++i) {
        frame(frameSeconds);
    }
}

void FrameLoop::advanceTime(double realSeconds) {
    const FrameTiming& timing = scene.timing();
    GameTime& time = scene.time_;
    const double real = std::max(0.0, realSeconds);
    const double delta = std::min(real, timing.fixedStep * timing.maxStepsPerFrame);
    time.unscaledDeltaTime_ = real;
    time.unscaledTime_ += real;
    time.deltaTime_ = delta;
    time.time_ += delta;
    accumulator += delta;
}

void FrameLoop::runPhysics() {
    const FrameTiming& timing = scene.timing();
    stepsLastFrame = 0;
    while (accumulator + stepTolerance >= timing.fixedStep && stepsLastFrame < timing.maxStepsPerFrame) {
        scene.fixedStep(timing.fixedStep);
        accumulator -= timing.fixedStep;
        ++stepsLastFrame;
    }
    // What the cap left over is dropped rather than carried into a spiral of catch-up.
    accumulator = std::clamp(accumulator, 0.0, timing.fixedStep);
}

double FrameLoop::framesPerSecond() const {
    const FrameTiming& timing = scene.timing();
    return hidden ? std::min(timing.hiddenFrameRate, timing.targetFrameRate) : timing.targetFrameRate;
}

void FrameLoop::layOut() {
    layoutSkipped = hidden;
    if (!hidden) {
        scene.ui().layout();
    }
}

// The pointer is handled on the rectangles the last pass placed: a frame that shows the window
// again, or that brings pointer events while it is hidden (a scripted player), places them first.
void FrameLoop::catchUpLayout() {
    if (layoutSkipped && (!hidden || !events.empty())) {
        scene.ui().layout();
        layoutSkipped = false;
    }
}

void FrameLoop::notifyPause(bool paused) {
    queue->post([this, paused] { scene.sendApplicationPause(paused); });
}

void FrameLoop::notifyFocus(bool focused) {
    queue->post([this, focused] { scene.sendApplicationFocus(focused); });
}

void FrameLoop::quit() {
    if (quitSent) {
        return;
    }
    quitSent = true;
    queue->drain();
    scene.sendApplicationQuit();
    scene.flushDestroyed();
}
