#pragma once

#include "platform/math/Vector2.h"

#include <optional>

class GameObject;
class Scene;
class ScriptedInput;

// Presses the user interface the way a finger does: through pointer events of a scripted
// source that the frame loop reads, so the presses go the same way as the player's. Events
// sent in one frame arrive at the start of the next.
class Finger {
public:
    Finger(Scene& scene, ScriptedInput& pointer) : scene(scene), pointer(pointer) {}

    // The centre of the object's rectangle on the screen, in pixels, when a press there reaches
    // the object (it shows and nothing covers it); none otherwise.
    std::optional<Vector2> reach(const GameObject& object) const;
    // A press and release on the object in the next frame; false, and nothing sent, when it
    // cannot be reached.
    bool tap(const GameObject& object);
    // A press at from, a move to to over moveFrames frames, held still holdFrames frames so the
    // content does not glide on, then the release; gives the frames it takes in all.
    int drag(Vector2 from, Vector2 to, int moveFrames, int holdFrames);

private:
    Scene& scene;
    ScriptedInput& pointer;
};
