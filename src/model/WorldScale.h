#pragma once

// Scale of the factory shared by the model's gravity formula and the scene.
struct WorldScale {
    // The factory's width in world units; the camera always shows exactly this width.
    static constexpr float gameWidth = 32.0f;
    static constexpr float gravityMultiplierRelativeToViewWidth = 0.003f;
};
