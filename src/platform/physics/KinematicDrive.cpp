/*
 * Splits a kinematic move into an immediate jump and a remainder the solver can cover in one step,
 * then sets velocities for that remainder. The seconds must not be zero, as they are divided by.
 */
#include "platform/physics/KinematicDrive.h"

#include <box2d/box2d.h>

#include <cmath>

namespace {

constexpr float reach = b2_maxTranslation * 0.99f;
constexpr float turnReach = b2_maxRotation * 0.99f;

} // namespace

bool driveKinematic(b2Body& body, Vector2 position, float angle, double seconds) {
    const b2Vec2 to{position.x, position.y};
    b2Vec2 from = body.GetPosition();
    float facing = body.GetAngle();
    const b2Vec2 move = to - from;
    const float distance = move.Length();
    // The remainder picks the shorter way round: from 170 to -170 degrees is a turn of +20.
    float turn = std::remainder(angle - facing, 2.0f * b2_pi);
    bool jumps = false;
    if (distance > reach) {
        // A move of 5 with a reach of 1.98 jumps 3.02 and leaves 1.98 to slide.
        from += (1.0f - reach / distance) * move;
        jumps = true;
    }
    if (std::fabs(turn) > turnReach) {
        const float slide = std::copysign(turnReach, turn);
        facing += turn - slide;
        turn = slide;
        jumps = true;
    }
    if (jumps) {
        body.SetTransform(from, facing);
    }
    const float inverse = static_cast<float>(1.0 / seconds);
    body.SetLinearVelocity(inverse * (to - from));
    body.SetAngularVelocity(inverse * turn);
    return jumps;
}
