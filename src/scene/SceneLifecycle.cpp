/*
 * Saves when the application goes away and, after it returns, counts down to one idle-income
 * check. Focus and pause signals lead to the same pause() and resume(), so one return may arrive
 * twice. resume() arms the counter and notes the model's last time stamp; showCollectVC(), called
 * once a frame, does the check when the counter runs out.
 */
#include "scene/SceneLifecycle.h"

#include "model/Brain.h"
#include "persistence/SaveData.h"
#include "platform/Log.h"
#include "scene/SceneUi.h"
#include "services/AdvertisingState.h"

#include <algorithm>
#include <utility>

namespace {

const char* trueOrFalse(bool value) { return value ? "True" : "False"; }

} // namespace

SceneLifecycle::SceneLifecycle(SaveData& saveData) : saveData(saveData) {}

void SceneLifecycle::onFocus(bool hasFocus) {
    Log::write(std::string("startup: focus: ") + trueOrFalse(hasFocus));
    if (hasFocus) {
        Log::write("startup: resuming:");
        resume();
    } else {
        Log::write("startup: pausing:");
        pause();
    }
}

void SceneLifecycle::onPause(bool paused) {
    Log::write(std::string("startup: paused: ") + trueOrFalse(paused));
    if (paused) {
        pause();
    } else {
        resume();
    }
}

void SceneLifecycle::onExit() {
    appExited = true;
    Brain::world().appDidExit();
    saveData.Save();
    // The application may end as soon as this returns.
    saveData.waitUntilWritten();
}

void SceneLifecycle::pause() {
    ++pauseCount;
    saveData.Save();
}

void SceneLifecycle::resume() {
    // A second signal for the same return keeps the first stamp.
    if (!absentSince) {
        absentSince = Brain::world().lastTimeStamp();
    }
    // From -1, one signal gives 1 and the next call does the check; two signals give 3 and the
    // third call does it.
    shouldShowCollect += 2;
    Log::write("startup: resume:" + std::to_string(shouldShowCollect));
}

void SceneLifecycle::showCollectVC() {
    if (shouldShowCollect < 0) {
        return;
    }
    Log::write("startup: showCollectVC:" + std::to_string(shouldShowCollect));
    shouldShowCollect -= 1;
    if (shouldShowCollect > 0) {
        return;
    }
    shouldShowCollect = -1;
    // Cleared even when the check is skipped below, so the next return notes a fresh stamp.
    const std::optional<std::int32_t> since = std::exchange(absentSince, std::nullopt);
    bool& pausedByVideo = AdvertisingState::current().AppWasPausedByVideo;
    // An absence caused by a video earns no check; the flag is used up, so it excuses one check
    // only.
    if (pausedByVideo) {
        Log::write("startup:  return 1");
        pausedByVideo = false;
        return;
    }
    if (since) {
        // Taking the earlier stamp restores the full absence if the model has moved its own
        // forward meanwhile; this must come before didResumeFromIdle().
        Brain::world().setLastTimeStamp(std::min(*since, Brain::world().lastTimeStamp()));
    }
    if (Brain::world().didResumeFromIdle()) {
        Log::write("startup:  showOverlay");
        SceneUi::current().showCollectOverlay();
    }
    Log::write("startup:  return 2");
}
