#pragma once

// A component that takes part in the layout passes of the canvas it is under: while its
// object is active and it is enabled and started, onLayoutPass runs at the start of every
// pass, before the rectangles are resolved.
class LayoutPassListener {
public:
    virtual void onLayoutPass() = 0;

protected:
    ~LayoutPassListener() = default;
};
