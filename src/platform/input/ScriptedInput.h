#pragma once

#include "platform/input/InputSource.h"

#include <map>

// Pointer events given in advance per frame, or pushed for the next frame; for tests and
// the automatic player.
class ScriptedInput : public InputSource {
public:
    // Delivers event in the given frame (frames count from 0).
    void at(std::uint64_t frame, PointerEvent event);
    // Delivers event in the next frame collected.
    void push(PointerEvent event);
    // A press and release at one point, in one frame.
    void tap(std::uint64_t frame, Vector2 position);
    void collect(std::uint64_t frame, std::vector<PointerEvent>& events) override;

private:
    std::multimap<std::uint64_t, PointerEvent> scheduled;
    std::vector<PointerEvent> next;
};
