#pragma once

#include "platform/math/Affine2.h"
#include "platform/math/Vector2.h"

// The pose of a rigid frame with a signed scale: rotation first undone, then scale.
struct Pose2 {
    Vector2 position;
    float angleRadians = 0.0f;
    // Scale along the frame's own axes; a negative x means the frame is mirrored.
    Vector2 scale{1.0f, 1.0f};
    // Splits a map without shear into rotation and signed scale; mirroring goes to x.
    static Pose2 fromAffine(const Affine2& m);
};
