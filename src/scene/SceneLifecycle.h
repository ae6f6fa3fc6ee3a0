#pragma once

#include <cstdint>
#include <optional>

class SaveData;

// The factory's part in the application's life: saves on the way into the background and
// at exit, and the idle-income check after a return to the foreground.
class SceneLifecycle {
public:
    explicit SceneLifecycle(SaveData& saveData);

    void onFocus(bool hasFocus);
    void onPause(bool paused);
    void onExit();
    void pause();
    void resume();
    // Once per frame: the idle-income check, a few frames after a return.
    void showCollectVC();

    // How many times the game has gone into the background (or lost focus) this run.
    long long pauses() const { return pauseCount; }

    // Frames until the idle-income check; -1 when none is pending.
    int shouldShowCollect = -1;
    bool appExited = false;

private:
    SaveData& saveData;
    long long pauseCount = 0;
    // The last moment the game was known to run, taken when a return arms the check, so that a
    // model step in the frames before the check cannot shorten the absence.
    std::optional<std::int32_t> absentSince;
};
