#pragma once

#include "platform/input/PointerEvent.h"

#include <cstdint>
#include <vector>

// Where pointer events come from: the window, or a script.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends the events that arrived for the given frame, in the order they happened.
    virtual void collect(std::uint64_t frame, std::vector<PointerEvent>& events) = 0;
};
