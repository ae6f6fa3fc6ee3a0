/*
 * Turns taps and drags into pointer events queued on the scripted input. tap() sends nothing
 * unless reach() finds that a raycast at the object's centre lands on it, while drag() takes its
 * points as given and spreads its events over coming frames.
 */
#include "platform/ui/Finger.h"

#include "platform/input/ScriptedInput.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

std::optional<Vector2> Finger::reach(const GameObject& object) const {
    const auto* rect = object.getComponent<RectTransform>();
    if (!rect || object.isDestroyed() || !object.activeInHierarchy()) {
        return std::nullopt;
    }
    const Rect area = rect->screenRect();
    const Vector2 centre = (area.min + area.max) * 0.5f;
    const Graphic* hit = scene.ui().raycast(centre);
    // A hit on a child counts as well, so a button is reached through the label on top of it.
    for (const GameObject* at = hit ? &hit->gameObject() : nullptr; at; at = at->parent()) {
        if (at == &object) {
            return centre;
        }
    }
    return std::nullopt;
}

bool Finger::tap(const GameObject& object) {
    const std::optional<Vector2> at = reach(object);
    if (!at) {
        return false;
    }
    pointer.push({PointerEvent::Kind::Down, *at});
    pointer.push({PointerEvent::Kind::Up, *at});
    return true;
}

int Finger::drag(Vector2 from, Vector2 to, int moveFrames, int holdFrames) {
    // With frame 10 current, 3 move frames and 2 hold frames, the press falls on frame 11, the
    // moves on 12 to 14 and the release on 17, which gives 7 frames.
    const std::uint64_t next = scene.time().frameCount() + 1;
    const int moves = std::max(1, moveFrames);
    pointer.at(next, {PointerEvent::Kind::Down, from});
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        pointer.at(next + static_cast<std::uint64_t>(i), {PointerEvent::Kind::Move, from + (to - from) * t});
    }
    const int last = moves + std::max(0, holdFrames) + 1;
    pointer.at(next + static_cast<std::uint64_t>(last), {PointerEvent::Kind::Up, to});
    return last + 1;
}
