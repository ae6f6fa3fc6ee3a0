/*
 * Holds events until collect hands them over: pushed ones first, then those scheduled up to the
 * given frame, each delivered once.
 */
#include "platform/input/ScriptedInput.h"

void ScriptedInput::at(std::uint64_t frame, PointerEvent event) { scheduled.emplace(frame, event); }

void ScriptedInput::push(PointerEvent event) { next.push_back(event); }

void ScriptedInput::tap(std::uint64_t frame, Vector2 position) {
    // A multimap keeps equal keys in insertion order, so the press comes out before the release.
    at(frame, {PointerEvent::Kind::Down, position});
    at(frame, {PointerEvent::Kind::Up, position});
}

void ScriptedInput::collect(std::uint64_t frame, std::vector<PointerEvent>& events) {
    events.insert(events.end(), next.begin(), next.end());
    next.clear();
    // Events scheduled for frames already past are delivered now rather than lost.
    auto end = scheduled.upper_bound(frame);
    for (auto it = scheduled.begin(); it != end; ++it) {
        events.push_back(it->second);
    }
    scheduled.erase(scheduled.begin(), end);
}
