#pragma once

#include "platform/scene/Component.h"

// Marks the exit graphic of the factory in the scene content; it does nothing itself.
class ExitPipe : public Component {};
