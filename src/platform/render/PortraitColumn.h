#pragma once

// The part of a frame the game is shown in: the whole of a portrait frame; in a frame wider
// than high, a column in the middle with the shape of a tall phone (9 wide to 16 high), the
// sides left to the backdrop.
struct PortraitColumn {
    static constexpr float widthToHeight = 9.0f / 16.0f;

    int left = 0;
    int width = 0;
    int height = 0;

    static PortraitColumn of(int frameWidth, int frameHeight);
};
