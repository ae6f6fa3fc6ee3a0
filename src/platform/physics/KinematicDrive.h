#pragma once

#include "platform/math/Vector2.h"

class b2Body;

// Sets a kinematic body moving and turning so that it reaches the pose (position, angle in
// radians) at the end of a step of seconds. The solver moves a body at most 2 units and turns it
// at most a quarter turn in a step: the part of a move beyond that is a jump, so that the body
// still arrives on time. Answers whether the body jumped.
bool driveKinematic(b2Body& body, Vector2 position, float angle, double seconds);
