#pragma once

#include "platform/math/Vector2.h"

class Input;

// The tap speed-up: rapid taps on one spot raise the factory's speed up to twice, and it
// falls back once the taps stop.
class WorldSpeed {
public:
    static constexpr float tapFactor = 1.13f;
    static constexpr float maximumSpeed = 2.0f;
    static constexpr float tapWindow = 0.3f;

    // Slows down by one step at most every 0.1 s once no tap has counted for a second.
    void adjustWorldSpeed(float currentTime);
    // Counts a tap of this frame that lands near the one that opened the tap window.
    void adjustWorldSpeedTap(const Input& input, Vector2 screenSize, float gameTime, float currentTime);

    // 1 to 2: multiplies the hammers' and the teeth's speed.
    float speedOfWorld = 1.0f;
    float lastTimeTapped = 0.0f;
    float lastTimeSpeedSlowedDown = 0.0f;
    float lastClickTime = 0.0f;
    Vector2 lastClickPos;
};
