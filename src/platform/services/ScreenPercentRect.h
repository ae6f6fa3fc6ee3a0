#pragma once

// A region of the screen in percent of its width and height, from the top-left corner.
struct ScreenPercentRect {
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};
