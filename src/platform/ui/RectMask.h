#pragma once

#include "platform/scene/Component.h"

// Clips what its object and everything under it draw, and the presses they take, to the
// object's rectangle (its screen bounds).
class RectMask : public Component {};
