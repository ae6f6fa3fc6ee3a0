#pragma once

#include "platform/input/InputSource.h"

// The events of two sources, the first's before the second's; either may be absent.
class MergedInput : public InputSource {
public:
    MergedInput(InputSource* first, InputSource* second) : first(first), second(second) {}

    void collect(std::uint64_t frame, std::vector<PointerEvent>& events) override {
        if (first) {
            first->collect(frame, events);
        }
        if (second) {
            second->collect(frame, events);
        }
    }

private:
    InputSource* first;
    InputSource* second;
};
