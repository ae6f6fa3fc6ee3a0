#pragma once

// How much smaller than the frame the software renderer draws the world: a large window would
// cost it several times the pixels of the 540 x 960 the game is laid out for, so there the
// world is drawn at the frame's size divided by a whole number and stretched up once.
struct WorldRenderScale {
    static constexpr int baseWidth = 540;
    static constexpr int baseHeight = 960;

    // The whole number the world's size is divided by in a column of this size: the nearest
    // whole multiple of the base size that the column holds, at least 1.
    static int divisorFor(int columnWidth, int columnHeight);
};
