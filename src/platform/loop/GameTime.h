#pragma once

#include <cstdint>

// The clocks of the frame loop, in seconds. Inside a physics step the frame delta reads as
// the fixed step, so code shared by both phases sees the time it advances by.
class GameTime {
public:
    // Game time at the start of the current frame (of the current step inside a physics step).
    double time() const { return inFixedStep ? fixedTime_ : time_; }
    // Game time this frame advances by; the fixed step inside a physics step.
    double deltaTime() const { return inFixedStep ? fixedDeltaTime_ : deltaTime_; }
    // Real time since the previous frame, before the cap that bounds catch-up.
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    double fixedDeltaTime() const { return fixedDeltaTime_; }
    std::uint64_t frameCount() const { return frameCount_; }
    std::uint64_t physicsStepCount() const { return physicsSteps; }
    bool isInFixedStep() const { return inFixedStep; }

private:
    friend class FrameLoop;
    friend class Scene;

    double time_ = 0.0;
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    double fixedDeltaTime_ = 0.02;
    std::uint64_t frameCount_ = 0;
    std::uint64_t physicsSteps = 0;
    bool inFixedStep = false;
};
