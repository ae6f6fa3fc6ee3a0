#pragma once

// Space kept free inside a rectangle's edges, in whole canvas units.
struct Insets {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    friend bool operator==(const Insets&, const Insets&) = default;
};
