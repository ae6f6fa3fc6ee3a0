#include "platform/math/Pose2.h"

#include <cmath>

Pose2 Pose2::fromAffine(const Affine2& m) {
    Pose2 pose;
    pose.position = {m.tx, m.ty};
    // The local y axis (c, d) is R(angle) * (0, sy) with sy >= 0.
    const float sy = std::hypot(m.c, m.d);
    pose.angleRadians = sy > 0.0f ? std::atan2(-m.c, m.d) : std::atan2(m.b, m.a);
    const float cs = std::cos(pose.angleRadians), sn = std::sin(pose.angleRadians);
    pose.scale = {m.a * cs + m.b * sn, sy};
    return pose;
}
